// RAFLİN's printing: every template through the browser's print call and into a PDF of the
// template's sheet size; printed products lose their "new price" mark.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tarayiciAc } from './tarayici.mjs';
import { raflinAc, belgeBekle, bildirimler, metin } from './yerel_sayfa.mjs';

// Records what the page had ready for the printer at each print call.
const BASKI_GOZCUSU = `window.__baskilar = [];
  window.print = function () {
    window.__baskilar.push({
      sayfa: document.querySelectorAll('#baski .sayfa').length,
      etiket: document.querySelectorAll('#baski .et').length,
      cer: document.querySelectorAll('#baski .et.cer').length,
      stil: (document.getElementById('sayfaStil') || {}).textContent,
    });
  };`;

const URUNLER = [
  { id: 'a', ad: 'Çay Rize Turist 1000 g', barkod: '8690000000005', fiyat: 189.9, eski: 0, birim: 'g', miktar: 1000, raf: 'A-12', adet: 2, basildi: 5, fiyatTarih: 9 },
  { id: 'b', ad: 'Şeker Küp 750 g', barkod: '8690000000012', fiyat: 64.5, eski: 72, birim: 'g', miktar: 750, adet: 1, basildi: 5, fiyatTarih: 9 },
  { id: 'c', ad: 'Kalem', barkod: 'K-1', fiyat: 12, eski: 0, birim: 'adet', adet: 1, basildi: 9, fiyatTarih: 5 },
];

// Page sizes (mm) and count of a PDF made by Chromium.
function pdfSayfalari(pdf) {
  const s = pdf.toString('latin1');
  return [...s.matchAll(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/g)].map((m) => [+m[1] * 25.4 / 72, +m[2] * 25.4 / 72]);
}

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

test('each of the nine templates prints true-size pages of its sheet', async () => {
  const r = await raflinAc(tarayici, { belgeler: { urunler: URUNLER }, baslangic: BASKI_GOZCUSU });
  const { sayfa } = r;
  try {
    await sayfa.click('.gez[data-bolum=yazdir]');
    assert.equal(await sayfa.isChecked('input[name=kaynak][value=degisen]'), true);  // nothing selected, some changed
    await sayfa.check('input[name=kaynak][value=hepsi]');
    const sablonlar = await sayfa.$$eval('#sablon option', (e) => e.map((o) => [o.value, o.textContent]));
    assert.deepEqual(sablonlar.map((s) => s[1]), ['A4 · 3×8 (70×37 mm) — 24 etiket', 'A4 · 3×7 (70×42,3 mm) — 21 etiket',
      'A4 · 4×10 (52,5×29,7 mm) — 40 etiket', 'A4 · 2×5 büyük raf etiketi (105×59,4 mm)', 'A4 · Raf şeridi 3×10 (70×29,7 mm)',
      'Termal rulo · 58×40 mm', 'Termal rulo · 50×30 mm', 'Termal rulo · 40×30 mm', 'Termal rulo · 100×50 mm (raf)']);
    const boyut = { 'a4-3x8': [210, 297], 'a4-3x7': [210, 297], 'a4-4x10': [210, 297], 'a4-2x5': [210, 297], 'a4-raf': [210, 297],
      't-58x40': [58, 40], 't-50x30': [50, 30], 't-40x30': [40, 30], 't-100x50': [100, 50] };
    for (const [k] of sablonlar) {
      await sayfa.selectOption('#sablon', k);
      const termal = k.startsWith('t-');
      assert.equal(await metin(sayfa, '#ozet'), `3 ürün · 4 etiket · ${termal ? 4 : 1} sayfa`, k);
      const once = await sayfa.evaluate(() => window.__baskilar.length);
      await sayfa.click('#bYazdir');
      await sayfa.waitForFunction((n) => window.__baskilar.length > n, once);
      const [w, h] = boyut[k];
      assert.deepEqual(await sayfa.evaluate(() => window.__baskilar.at(-1)),
        { sayfa: termal ? 4 : 1, etiket: 4, cer: 0, stil: `@page { size: ${w}mm ${h}mm; margin: 0; }` }, k);
      const pdf = pdfSayfalari(await sayfa.pdf({ preferCSSPageSize: true, printBackground: true }));
      assert.equal(pdf.length, termal ? 4 : 1, `${k} PDF pages`);
      for (const [pw, ph] of pdf) {
        assert.ok(Math.abs(pw - w) <= 0.5 && Math.abs(ph - h) <= 0.5, `${k}: ${pw}×${ph} mm`);
      }
      assert.equal((await bildirimler(sayfa)).at(-1), '4 etiket yazdırmaya gönderildi.');
    }
    assert.ok(await sayfa.$$eval('#onizleme .et.cer', (e) => e.length) > 0);   // the preview keeps its cut lines
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});

test('printing "Fiyatı değişenler" clears the red count; skip and the empty source', async () => {
  const r = await raflinAc(tarayici, { belgeler: { urunler: URUNLER, 'etiket-ayar': { sablon: 'a4-3x8', gMagaza: true, magaza: 'Yıldız Market' } }, baslangic: BASKI_GOZCUSU });
  const { sayfa } = r;
  try {
    assert.equal(await metin(sayfa, '#rDegisen'), '2');
    await sayfa.keyboard.press('Control+p');                  // first Ctrl+P opens the section
    assert.equal(await sayfa.isVisible('#yazdir'), true);
    assert.equal(await sayfa.isChecked('input[name=kaynak][value=degisen]'), true);
    assert.equal(await metin(sayfa, '#ozet'), '2 ürün · 3 etiket · 1 sayfa');
    await sayfa.fill('#atla', '22');                          // 22 blank cells, labels run onto a second sheet
    assert.equal(await metin(sayfa, '#ozet'), '2 ürün · 3 etiket · 2 sayfa');
    assert.deepEqual(await sayfa.$$eval('#onizleme .sayfa', (s) => s.map((x) => x.querySelectorAll('.et').length)), [2, 1]);
    assert.match(await sayfa.$eval('#onizleme .et', (e) => e.getAttribute('style')), /left:70mm;top:259\.875mm/);
    assert.match(await metin(sayfa, '#onizleme .et .ds'), /^Yıldız Market\d\d\.\d\d\.\d{4}$/);
    await sayfa.keyboard.press('Control+p');                  // the second prints
    await sayfa.waitForFunction(() => window.__baskilar.length === 1);
    assert.equal((await bildirimler(sayfa)).at(-1), '3 etiket yazdırmaya gönderildi.');
    assert.equal(await sayfa.isHidden('#rDegisen'), true);
    assert.equal(await metin(sayfa, '#rDegisen'), '0');
    assert.equal(await sayfa.isChecked('input[name=kaynak][value=degisen]'), true);
    assert.equal(await metin(sayfa, '#onizleme .bos b'), 'Basılacak etiket yok');
    assert.equal(await metin(sayfa, '#ozet'), '0 ürün · 0 etiket · 0 sayfa');
    const d = await belgeBekle(r.p, 'urunler', (x) => x[0].basildi > 9);
    assert.equal(d[1].basildi, d[0].basildi);
    assert.equal(d[2].basildi, 9);                           // not printed, untouched
    await sayfa.click('#bYazdir');
    assert.equal((await bildirimler(sayfa)).at(-1), 'Basılacak etiket yok.');
    assert.equal(await sayfa.evaluate(() => window.__baskilar.length), 1);
    const ayar = await belgeBekle(r.p, 'etiket-ayar', (a) => a.gCer === true);
    assert.equal(ayar.atla, undefined);                      // the skip count is not stored
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});
