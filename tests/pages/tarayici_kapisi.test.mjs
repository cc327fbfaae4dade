// The portable host's door under slow or many connections: eight connections that trickle their
// request a byte at a time without a token, and eight open event streams, leave page calls answered.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import net from 'node:net';
import http from 'node:http';
import { tarayiciAc } from './tarayici.mjs';
import { programBaslat } from './program.mjs';
import { belgeBekle } from './yerel_sayfa.mjs';

test('slow and idle connections do not stop page calls', async () => {
  const p = await programBaslat('raflin');
  const tarayici = await tarayiciAc();
  const url = new URL(p.adres);
  const soketler = [], akislar = [];
  try {
    // Eight connections sending a request a byte every 300 ms, with no token.
    const istek = `GET /yok/ HTTP/1.1\r\nHost: 127.0.0.1:${url.port}\r\n` + 'X-Dolgu: ' + 'a'.repeat(200) + '\r\n\r\n';
    const bagli = [];
    for (let i = 0; i < 8; i++) {
      const s = net.connect(Number(url.port), '127.0.0.1');
      bagli.push(new Promise((r) => s.once('connect', r)));
      s.on('error', () => {});
      let k = 0;
      const t = setInterval(() => { if (k < istek.length && !s.destroyed) s.write(istek[k++]); }, 300);
      s.on('close', () => clearInterval(t));
      soketler.push({ s, t });
    }
    // Eight event streams of the page (eight tabs).
    for (let i = 0; i < 8; i++) {
      bagli.push(new Promise((r) => {
        akislar.push(http.get({ host: '127.0.0.1', port: url.port, path: `${url.pathname}olaylar`, headers: { Host: url.host } }, (y) => { y.resume(); r(); }));
      }));
      akislar.at(-1).on('error', () => {});
    }
    await Promise.all(bagli);  // every slow connection and every stream is in place
    const sayfa = await tarayici.newPage();
    await sayfa.goto(p.adres);
    await sayfa.waitForSelector('body[data-hazir]');
    // A page call still gets its answer, several times over.
    for (let i = 0; i < 5; i++) assert.equal(typeof await sayfa.evaluate(() => window.ovSurum()), 'string');
  } finally {
    for (const { s, t } of soketler) { clearInterval(t); s.destroy(); }
    for (const a of akislar) a.destroy();
    await tarayici.close();
    await p.kapat();
  }
});

test('a large reply (a whole document) reaches the page whole and in order with the small ones', async () => {
  // about 3 MB of products, with every kind of character a name may hold
  const urunler = Array.from({ length: 12000 }, (_, i) => ({ id: `u${i}`, ad: `Ürün ${i} "tırnak" \\ ters \u2028 satır </script> ${'ş'.repeat(i % 7)}`, fiyat: i + 0.5 }));
  const p = await programBaslat('raflin', [], { belgeler: { urunler } });
  const tarayici = await tarayiciAc();
  try {
    const sayfa = await tarayici.newPage();
    await sayfa.goto(p.adres);
    await sayfa.waitForSelector('body[data-hazir]');
    const sonuc = await sayfa.evaluate(async () => {
      const sira = [];
      const buyuk = window.ovVeri('urunler').then((t) => { sira.push('buyuk'); return t; });
      const kucuk = window.ovSurum().then(() => sira.push('kucuk'));
      const surumlu = window.ovVeriSurumlu('urunler');
      const [t, , s] = await Promise.all([buyuk, kucuk, surumlu]);
      return { sira, uzunluk: t.length, ayni: s.split('\n').slice(2).join('\n') === t, liste: JSON.parse(t) };
    });
    assert.deepEqual(sonuc.sira, ['buyuk', 'kucuk']);
    assert.equal(sonuc.ayni, true);
    assert.ok(sonuc.uzunluk > 1e6, `${sonuc.uzunluk} characters`);
    assert.deepEqual(sonuc.liste, urunler);
  } finally {
    await tarayici.close();
    await p.kapat();
  }
});

test('a large list is written in pieces and arrives whole, with the changed product marked', async () => {
  const urunler = Array.from({ length: 6000 }, (_, i) => ({ id: `u${i}`, ad: `Ürün ${i} — 𝒜𝒷𝒸 "çift" \\ ${'ğ'.repeat(i % 5)}`, fiyat: i + 0.25, adet: 1 }));
  const p = await programBaslat('raflin', [], { belgeler: { urunler } });
  const tarayici = await tarayiciAc();
  try {
    const sayfa = await tarayici.newPage();
    // the pieces the page sends, counted in the page
    await sayfa.addInitScript(() => {
      window.__parcalar = [];
      const bekle = setInterval(() => {
        if (typeof window.ovVeriParca !== 'function') return;
        clearInterval(bekle);
        const o = window.ovVeriParca;
        window.ovVeriParca = function (oturum, parca, ilk) { window.__parcalar.push(parca.length); return o.call(this, oturum, parca, ilk); };
      }, 1);
    });
    await sayfa.goto(p.adres);
    await sayfa.waitForSelector('body[data-hazir]');
    await sayfa.evaluate(() => { RAFLIN.urunler[4321].adet = 7; RAFLIN.kaydet(); });
    const d = await belgeBekle(p, 'urunler', (x) => x[4321].adet === 7);
    assert.equal(d.length, 6000);
    assert.deepEqual(d.map(({ degisti, ...u }) => u), urunler.map((u, i) => (i === 4321 ? { ...u, adet: 7 } : u)));
    assert.deepEqual(d.filter((u) => u.degisti).map((u) => u.id), ['u4321']);
    const parcalar = await sayfa.evaluate(() => window.__parcalar);
    assert.ok(parcalar.length > 1, `${parcalar.length} pieces`);
    // a second write is measured from what the first wrote: only the newly changed product is marked
    const ilk = d[4321].degisti;
    await sayfa.evaluate(() => { RAFLIN.urunler[17].ad = 'Yeni ad "x"'; RAFLIN.kaydet(); });
    const d2 = await belgeBekle(p, 'urunler', (x) => x[17].ad === 'Yeni ad "x"');
    assert.deepEqual(d2.filter((u) => u.degisti).map((u) => [u.id, u.degisti === ilk]), [['u17', false], ['u4321', true]]);
  } finally {
    await tarayici.close();
    await p.kapat();
  }
});
