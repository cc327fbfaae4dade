// The page-bound part of the library in Node, with stand-ins for the program's natives, the
// browser's storage and the timers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sayfa } from './ov_yukle.mjs';

// A window whose timers advance only when the test says so.
function pencere({ yerel }) {
  let simdi = 0, sira = 0;
  const zamanlayicilar = new Map();
  const yazilanlar = [];
  const depo = new Map();
  const w = {
    setTimeout: (f, ms) => { zamanlayicilar.set(++sira, { f, t: simdi + ms }); return sira; },
    clearTimeout: (id) => zamanlayicilar.delete(id),
    localStorage: { getItem: (k) => (depo.has(k) ? depo.get(k) : null), setItem: (k, v) => depo.set(k, v) },
  };
  if (yerel) {
    w.ovVeri = (ad) => Promise.resolve(depo.get('dosya:' + ad) || '');
    w.ovVeriYaz = (ad, metin) => { yazilanlar.push([simdi, ad, metin]); depo.set('dosya:' + ad, metin); return Promise.resolve(true); };
    w.ovDisaKaydet = (ad) => Promise.resolve('/belgeler/' + ad);
    w.ovErpCek = (kod) => Promise.resolve(kod === 'bozuk' ? '<html>' : '{"ok":true,"urunler":[]}');
  }
  const ctx = sayfa(w);
  return {
    ctx, OV: ctx.OV, depo, yazilanlar,
    ilerle(ms) {
      const hedef = simdi + ms;
      for (;;) {
        const sonraki = [...zamanlayicilar.entries()].sort((a, b) => a[1].t - b[1].t)[0];
        if (!sonraki || sonraki[1].t > hedef) break;
        zamanlayicilar.delete(sonraki[0]);
        simdi = sonraki[1].t;
        sonraki[1].f();
      }
      simdi = hedef;
    },
  };
}

test('three quick writes 100 ms apart become one write 350 ms after the last', async () => {
  const p = pencere({ yerel: true });
  assert.equal(p.ctx.__msKabuk, true);
  assert.equal(p.OV.yerelMi, true);
  const urunler = [{ ad: 'a' }];
  assert.equal(await p.OV.yaz('urunler', urunler), true);
  p.ilerle(100);
  await p.OV.yaz('urunler', urunler);
  p.ilerle(100);
  urunler.push({ ad: 'b' });
  await p.OV.yaz('urunler', urunler);
  urunler.push({ ad: 'c' });  // the value is written as it is when the write runs
  p.ilerle(349);
  assert.deepEqual(p.yazilanlar, []);
  p.ilerle(1);
  assert.deepEqual(p.yazilanlar, [[550, 'urunler', '[{"ad":"a"},{"ad":"b"},{"ad":"c"}]']]);
});

test('an immediate write supersedes the pending one and gives the native result', async () => {
  const p = pencere({ yerel: true });
  await p.OV.yaz('etiket-ayar', { a: 1 });
  p.ilerle(100);
  assert.equal(await p.OV.yaz('etiket-ayar', { a: 2 }, true), true);
  p.ilerle(1000);
  assert.deepEqual(p.yazilanlar, [[100, 'etiket-ayar', '{"a":2}']]);
  assert.deepEqual(JSON.parse(JSON.stringify(await p.OV.oku('etiket-ayar'))), { a: 2 });
  assert.equal(await p.OV.oku('yok'), null);
  p.depo.set('dosya:bozuk', '{oops');
  assert.equal(await p.OV.oku('bozuk'), null);
});

test('plain browser: local storage, no ERP', async () => {
  const p = pencere({ yerel: false });
  assert.equal(p.OV.yerelMi, false);
  await p.OV.yaz('urunler', [1, 2], true);
  assert.equal(p.depo.get('ov.urunler'), '[1,2]');
  assert.deepEqual(JSON.parse(JSON.stringify(await p.OV.oku('urunler'))), [1, 2]);
  assert.equal(await p.OV.oku('yok'), null);
  assert.deepEqual(JSON.parse(JSON.stringify(await p.OV.erpCek('QZT-1'))), { ok: false, mesaj: 'VELİS eşitlemesi yalnızca Windows programında çalışır.' });
});

test('program window: export and ERP answers', async () => {
  const p = pencere({ yerel: true });
  assert.equal(await p.OV.disaKaydet('liste.csv', 'a'), '/belgeler/liste.csv');
  assert.deepEqual(JSON.parse(JSON.stringify(await p.OV.erpCek('QZT'))), { ok: true, urunler: [] });
  assert.deepEqual(JSON.parse(JSON.stringify(await p.OV.erpCek('bozuk'))), { ok: false, mesaj: 'Yanıt okunamadı.' });
});
