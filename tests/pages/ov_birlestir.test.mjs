// Merging a document that another writer changed since this page read it: the pure rules, and
// the page library's write path against a store that refuses writes from an old revision.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { saf, sayfa } from './ov_yukle.mjs';

const OV = saf();
const duz = (x) => JSON.parse(JSON.stringify(x));

test('product list: per product, later change wins, additions kept, deletions respected', () => {
  const taban = [{ id: 'a', f: 1 }, { id: 'b', f: 1 }, { id: 'c', f: 1 }, { id: 'd', f: 1 }, { id: 'e', f: 1 }];
  const durumlar = [
    ['only ours changed', [{ id: 'a', f: 2, degisti: 5 }], [{ id: 'a', f: 1 }], [{ id: 'a', f: 2, degisti: 5 }], 0],
    ['only theirs changed', [{ id: 'a', f: 1 }], [{ id: 'a', f: 3, degisti: 5 }], [{ id: 'a', f: 3, degisti: 5 }], 0],
    ['both, theirs later', [{ id: 'a', f: 2, degisti: 5 }], [{ id: 'a', f: 3, degisti: 6 }], [{ id: 'a', f: 3, degisti: 6 }], 1],
    ['both, different fields', [{ id: 'a', f: 1, g: 2, degisti: 5 }], [{ id: 'a', f: 3, degisti: 6 }], [{ id: 'a', f: 3, degisti: 6, g: 2 }], 0],
    ['both, ours later', [{ id: 'a', f: 2, degisti: 7 }], [{ id: 'a', f: 3, degisti: 6 }], [{ id: 'a', f: 2, degisti: 7 }], 0],
    ['added by each side', [{ id: 'a', f: 1 }, { id: 'x' }], [{ id: 'a', f: 1 }, { id: 'y' }], [{ id: 'a', f: 1 }, { id: 'x' }, { id: 'y' }], 0],
    ['deleted by us, unchanged by them', [], [{ id: 'a', f: 1 }], [], 0],
    ['deleted by them, unchanged by us', [{ id: 'a', f: 1 }], [], [], 0],
    ['deleted by us, changed by them later', [], [{ id: 'a', f: 9, degisti: 200 }], [{ id: 'a', f: 9, degisti: 200 }], 1],
    ['deleted by us, changed by them earlier', [], [{ id: 'a', f: 9, degisti: 50 }], [], 0],
    ['deleted by them, changed by us', [{ id: 'a', f: 2, degisti: 5 }], [], [{ id: 'a', f: 2, degisti: 5 }], 0],
  ];
  for (const [ad, bizim, onlar, beklenen, kaybeden] of durumlar) {
    const t = taban.filter((u) => u.id === 'a');
    const r = OV.belgeBirlestir(t, bizim, onlar, 100);
    assert.deepEqual(duz(r.deger), beklenen, ad);
    assert.equal(r.kaybeden, kaybeden, ad);
  }
  // The kiosk fixed two prices and imported one; RAFLİN changed a label count meanwhile.
  const onlar = [{ id: 'a', f: 5, degisti: 10 }, { id: 'b', f: 6, degisti: 10 }, { id: 'c', f: 1 }, { id: 'd', f: 1 }, { id: 'e', f: 1 }, { id: 'n', f: 1 }];
  const bizim = [{ id: 'a', f: 1 }, { id: 'b', f: 1 }, { id: 'c', f: 1, adet: 3, degisti: 20 }, { id: 'd', f: 1 }, { id: 'e', f: 1 }];
  assert.deepEqual(duz(OV.belgeBirlestir(taban, bizim, onlar, 20).deger).map((u) => [u.id, u.f, u.adet]),
    [['a', 5, undefined], ['b', 6, undefined], ['c', 1, 3], ['d', 1, undefined], ['e', 1, undefined], ['n', 1, undefined]]);
});

test('settings and statistics merge per field; other values are ours', () => {
  const r = OV.belgeBirlestir({ a: 1, b: 1, c: 1, ic: { x: 1, y: 1 } }, { a: 2, b: 1, ic: { x: 2, y: 1 } }, { a: 1, b: 3, c: 1, d: 4, ic: { x: 1, y: 3 } }, 0);
  assert.deepEqual(duz(r.deger), { a: 2, b: 3, d: 4, ic: { x: 2, y: 3 } });  // c removed by us
  assert.deepEqual(duz(OV.belgeBirlestir(null, 'x', 'y', 0).deger), 'x');
  assert.deepEqual(duz(OV.belgeBirlestir([1], [1, 2], [3], 0).deger), [1, 2]);  // not a product list
});

test('changed products get their change time, unchanged ones keep theirs', () => {
  const r = OV.degisimleriIsaretle([{ id: 'a', f: 1, degisti: 3 }, { id: 'b', f: 1 }], [{ id: 'a', f: 1, degisti: 3 }, { id: 'b', f: 2 }, { id: 'c' }], 9);
  assert.deepEqual(duz(r), [{ id: 'a', f: 1, degisti: 3 }, { id: 'b', f: 2, degisti: 9 }, { id: 'c', degisti: 9 }]);
});

// A store with revisions, shared by two pages, as the program's store behaves.
function depo() {
  const belgeler = new Map(), yazilar = [];
  let sayac = 0;
  return {
    belgeler, yazilar,
    pencere(ad) {
      return {
        setTimeout: (f) => { f(); return 0; },
        clearTimeout: () => {},
        ovVeri: (b) => Promise.resolve(belgeler.get(b)?.metin || ''),
        ovVeriYaz: () => Promise.resolve(true),
        ovVeriSurumlu: (b) => Promise.resolve(belgeler.has(b) ? belgeler.get(b).rev + '\n\n' + belgeler.get(b).metin : '\n\n'),
        ovVeriYazSurumlu: (b, metin, temel) => {
          const simdiki = belgeler.has(b) ? belgeler.get(b).rev : '';
          if (simdiki !== temel) return Promise.resolve({ ok: false, cakisma: true, rev: simdiki });
          const rev = 'r' + ++sayac;
          belgeler.set(b, { rev, metin });
          yazilar.push([ad, b]);
          return Promise.resolve({ ok: true, rev });
        },
      };
    },
  };
}

test('a write from an older revision is merged, written again, and handed to the page', async () => {
  const d = depo();
  d.belgeler.set('urunler', { rev: 'r0', metin: '[{"id":"a","f":1},{"id":"b","f":1}]' });
  const raflin = sayfa(d.pencere('raflin')).OV, kiosk = sayfa(d.pencere('kiosk')).OV;
  const r = duz(await raflin.oku('urunler'));
  const k = duz(await kiosk.oku('urunler'));
  k[0].f = 7;
  k.push({ id: 'n', f: 1 });
  assert.equal(await kiosk.yaz('urunler', k, true), true);
  let gelen = null;
  raflin.birlesince('urunler', (v) => { gelen = duz(v); });
  r[1].adet = 2;
  assert.equal(await raflin.yaz('urunler', r, true), true);
  const son = JSON.parse(d.belgeler.get('urunler').metin).map((u) => [u.id, u.f, u.adet]);
  assert.deepEqual(son, [['a', 7, undefined], ['b', 1, 2], ['n', 1, undefined]]);
  assert.deepEqual(gelen.map((u) => u.id), ['a', 'b', 'n']);
  // Its next write starts from the merged revision: no conflict, nothing lost.
  gelen[2].f = 4;
  assert.equal(await raflin.yaz('urunler', gelen, true), true);
  assert.deepEqual(JSON.parse(d.belgeler.get('urunler').metin).map((u) => u.f), [7, 1, 4]);
});

test('pending deferred writes are made by bosalt', async () => {
  const d = depo();
  const w = d.pencere('p');
  let bekleyen = null;
  w.setTimeout = (f) => { bekleyen = f; return 1; };
  const OVp = sayfa(w).OV;
  await OVp.oku('etiket-ayar');
  await OVp.yaz('etiket-ayar', { a: 1 });
  assert.equal(d.belgeler.has('etiket-ayar'), false);
  await OVp.bosalt();
  assert.equal(d.belgeler.get('etiket-ayar').metin, '{"a":1}');
  assert.ok(bekleyen);
});

test('two pages, 300 seeded random edits from stale copies: every edit\'s effect is there', async () => {
  let tohum = 20261216;
  const zar = (n) => { tohum = (tohum * 1103515245 + 12345) % 2147483648; return tohum % n; };
  const d = depo();
  d.belgeler.set('urunler', { rev: 'r0', metin: JSON.stringify(Array.from({ length: 20 }, (_, i) => ({ id: 'p' + i, a: 0, b: 0 }))) });
  const sayfalar = ['a', 'b'].map((alan) => {
    const OVx = sayfa(d.pencere(alan)).OV;
    const s = { alan, OV: OVx, liste: null, son: {}, eklenen: [], silinen: [] };
    OVx.birlesince('urunler', (v) => { s.liste = v; });
    return s;
  });
  for (const s of sayfalar) s.liste = await s.OV.oku('urunler');
  for (let adim = 0; adim < 300; adim++) {
    const s = sayfalar[zar(2)], is = zar(10);
    if (is < 7) {  // change this page's own field of a shared product
      const id = 'p' + zar(20), u = s.liste.find((x) => x.id === id);
      u[s.alan] = adim;
      s.son[id] = adim;
    } else if (is < 9) {  // add a product
      const id = `${s.alan}-${adim}`;
      s.liste.push({ id, a: 0, b: 0 });
      s.eklenen.push(id);
    } else if (s.eklenen.length) {  // delete one of its own additions
      const id = s.eklenen.splice(zar(s.eklenen.length), 1)[0];
      s.liste = s.liste.filter((x) => x.id !== id);
      s.silinen.push(id);
    }
    assert.equal(await s.OV.yaz('urunler', s.liste, true), true);
  }
  const son = JSON.parse(d.belgeler.get('urunler').metin);
  const ids = new Set(son.map((u) => u.id));
  for (const s of sayfalar) {
    for (const [id, deger] of Object.entries(s.son)) assert.equal(son.find((u) => u.id === id)[s.alan], deger, `${s.alan} ${id}`);
    for (const id of s.eklenen) assert.ok(ids.has(id), `added ${id}`);
    for (const id of s.silinen) assert.ok(!ids.has(id), `deleted ${id}`);
  }
  assert.ok(d.yazilar.length >= 300);
});

test('a write that fails is tried again, then the user is told that the change is not saved', async () => {
  const d = depo();
  const w = d.pencere('p');
  let deneme = 0;
  w.ovVeriYazSurumlu = () => { deneme++; return Promise.resolve({ ok: false }); };
  const ctx = sayfa(w);
  const bildirilen = [];
  ctx.OV.bildir = (m, t) => bildirilen.push([m, t]);
  await ctx.OV.oku('etiket-ayar');
  assert.equal(await ctx.OV.yaz('etiket-ayar', { a: 1 }, true), false);
  assert.equal(deneme, 2);
  assert.equal(bildirilen.length, 1);
  assert.match(bildirilen[0][0], /^Değişiklik kaydedilemedi\./);
  assert.equal(bildirilen[0][1], 'h');
});
