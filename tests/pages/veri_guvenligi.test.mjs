// RAFLİN and TARVİK on one data folder, each through the portable host: edits of one program while
// the other is open are merged, not overwritten, and an edit made just before closing is on disk.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tarayiciAc } from './tarayici.mjs';
import { sayfaAc, belge, belgeBekle, bildirimler, urunUret } from './yerel_sayfa.mjs';

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(async () => { await tarayici?.close(); });

// Both programs open on the same seeded products.
async function ikisi(n = 3) {
  const r = await sayfaAc(tarayici, 'raflin', { belgeler: { urunler: urunUret(n) } });
  const k = await sayfaAc(tarayici, 'tarvik', { kok: r.p.kok });
  return { r, k, async kapat() { await k.kapat({ sakla: true }); await r.kapat(); } };
}
const bul = (d, id) => d.find((u) => u.id === id);
// The kiosk's quick fix and import as its own handlers do them: current list, change, write now.
const kioskDuzeltir = (k, yenile = true) => k.sayfa.evaluate((yenile) => (yenile ? TARVIK.listeyiYenile() : Promise.resolve()).then(() => {
  TARVIK.urunler[0].fiyat = 99;
  TARVIK.urunler[1].fiyat = 98;
  TARVIK.urunler.push({ id: 'n1', ad: 'Yeni', barkod: '', fiyat: 5, birim: 'adet' });
  return OV.yaz('urunler', TARVIK.urunler, true);
}), yenile);
const etiketAdedi = async (r, id, adet) => {
  await r.sayfa.fill(`tr[data-id="${id}"] .adet-g`, String(adet));
  await r.sayfa.press(`tr[data-id="${id}"] .adet-g`, 'Tab');
};

test('the kiosk fixes and imports while RAFLİN is open; RAFLİN then edits: nothing is lost', async () => {
  const { r, k, kapat } = await ikisi();
  await kioskDuzeltir(k);
  await belgeBekle(r.p, 'urunler', (d) => d.length === 4);
  await etiketAdedi(r, 'u3', 4);
  const d = await belgeBekle(r.p, 'urunler', (d) => bul(d, 'u3')?.adet === 4);
  assert.deepEqual(d.map((u) => [u.id, u.fiyat]), [['u1', 99], ['u2', 98], ['u3', 12], ['n1', 5]]);
  // RAFLİN shows the merged list.
  await r.sayfa.waitForSelector('tr[data-id="n1"]');
  assert.deepEqual(r.hatalar, []);
  await kapat();
});

test('RAFLİN edits first; the kiosk writes from its older copy: nothing is lost', async () => {
  const { r, k, kapat } = await ikisi();
  await etiketAdedi(r, 'u1', 2);
  await belgeBekle(r.p, 'urunler', (d) => bul(d, 'u1')?.adet === 2);
  await kioskDuzeltir(k, false);
  const d = await belgeBekle(r.p, 'urunler', (d) => d.length === 4);
  assert.deepEqual(d.map((u) => [u.id, u.fiyat, u.adet]), [['u1', 99, 2], ['u2', 98, 1], ['u3', 12, 1], ['n1', 5, undefined]]);
  await kapat();
});

test('two RAFLİN windows change one label count: the later stands and the other window is told', async () => {
  const r = await sayfaAc(tarayici, 'raflin', { belgeler: { urunler: urunUret(3) } });
  const r2 = await sayfaAc(tarayici, 'raflin', { kok: r.p.kok });
  await etiketAdedi(r, 'u1', 3);
  await belgeBekle(r.p, 'urunler', (d) => bul(d, 'u1')?.adet === 3);
  await etiketAdedi(r2, 'u1', 5);
  await belgeBekle(r.p, 'urunler', (d) => bul(d, 'u1')?.adet === 5);
  assert.deepEqual(await bildirimler(r2.sayfa), []);
  await etiketAdedi(r, 'u2', 6);
  const d = await belgeBekle(r.p, 'urunler', (d) => bul(d, 'u2')?.adet === 6);
  assert.equal(bul(d, 'u1').adet, 5);
  await r.sayfa.waitForFunction(() => document.querySelectorAll('#bildirim .bld').length > 0);
  assert.ok((await bildirimler(r.sayfa)).some((m) => m.includes('daha yeni bir değişiklik') && m.includes('1 üründe')), await bildirimler(r.sayfa));
  // The first window now shows the other window's count.
  assert.equal(await r.sayfa.$eval('tr[data-id="u1"] .adet-g', (e) => e.value), '5');
  await r2.kapat({ sakla: true });
  await r.kapat();
});

test('an edit followed at once by closing the tab, by ovKapat, or by the kiosk\'s close button is on disk', async () => {
  // RAFLİN: a label count, then the tab is closed before the deferred write.
  const r = await sayfaAc(tarayici, 'raflin', { belgeler: { urunler: urunUret(2) } });
  await etiketAdedi(r, 'u2', 7);
  await r.sayfa.close({ runBeforeUnload: true });
  await belgeBekle(r.p, 'urunler', (d) => bul(d, 'u2')?.adet === 7);
  await r.p.kapat({ sakla: true });

  // RAFLİN: a label count, then ovKapat.
  const r2 = await sayfaAc(tarayici, 'raflin', { kok: r.p.kok });
  await etiketAdedi(r2, 'u1', 8);
  await r2.sayfa.evaluate(() => { window.ovKapat(); });
  await r2.p.bitti;
  assert.equal(bul(belge(r2.p, 'urunler'), 'u1').adet, 8);
  await r2.sayfa.close();
  await r2.p.kapat({ sakla: true });

  // TARVİK: a store name typed in the settings, then "Programı kapat" (its question answered yes).
  const k = await sayfaAc(tarayici, 'tarvik', { kok: r.p.kok });
  await k.sayfa.evaluate(() => { TARVIK.ayar.ad = 'Köşe Market'; TARVIK.ayarYaz(); document.getElementById('yKapat').click(); });
  await k.p.bitti;
  assert.equal(belge(k.p, 'fiyat-ayar').ad, 'Köşe Market');
  assert.deepEqual(k.sorular, ['TARVİK kapatılsın mı?']);
  await k.sayfa.close();
  await k.p.kapat();
});
