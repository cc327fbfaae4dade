// Labels as a store's printer makes them: every template printed to PDF, rendered at the
// printer's resolution without anti-aliasing, cut to pure black and white (a thermal head has no
// grey) and every label read by a real barcode reader (zbarimg). The DOM of the same print shows
// the rules behind it: modules of whole printer dots, quiet zones free of text, the price inside.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { raflinAc, belgeBekle } from './yerel_sayfa.mjs';
import { saf } from './ov_yukle.mjs';

const OV = saf();
const BASKI_GOZCUSU = 'window.__baski = 0; window.print = function () { window.__baski++; };';

// EAN-13 with every first digit, EAN-8, Code 128 of odd and even length and with letters, a
// long price on discount, unit prices.
const KODLAR = [];
// (first digits 0-9 with a second digit 4: 27-29 are the scale labels of weighed goods)
for (let d = 0; d < 10; d++) { const k = `${d}46900${d}1234${d}`; KODLAR.push(k + OV.eanKontrol(k)); }
KODLAR.push('96385074', '12345678901', '8690000000001', '1234567890', 'K-1');
const URUNLER = KODLAR.map((barkod, i) => ({
  id: `u${i}`, barkod, ad: i === 3 ? 'Zeytinyağı Sızma Soğuk Sıkım Cam Şişe 1 lt' : `Ürün ${i}`,
  fiyat: i === 1 ? 12345.5 : 49.9 + i, eski: i === 1 ? 13999 : i === 12 ? 75 : 0,
  birim: i % 3 ? 'g' : 'adet', miktar: i % 3 ? 750 : 0, adet: 1, basildi: 1, fiyatTarih: 2,
}));
const beklenen = (k) => {
  const c = OV.barkodCoz(k);
  return `${{ ean13: 'EAN-13', ean8: 'EAN-8', code128: 'CODE-128' }[c.tur]}:${c.yazi}`;
};

// PGM (P5, 8 bit) → {w, h, px}
function pgmOku(dosya) {
  const b = readFileSync(dosya);
  const baslik = [];
  let i = 0;
  while (baslik.length < 4) {
    while (/\s/.test(String.fromCharCode(b[i]))) i++;
    let s = '';
    while (!/\s/.test(String.fromCharCode(b[i]))) s += String.fromCharCode(b[i++]);
    baslik.push(s);
  }
  return { w: +baslik[1], h: +baslik[2], px: b.subarray(i + 1) };
}

// Cuts a rectangle (pixels) out of a page and writes it thresholded to pure black and white.
function kesVeYaz(r, x, y, w, h, dosya) {
  const out = Buffer.alloc(w * h);
  for (let j = 0; j < h; j++) for (let i = 0; i < w; i++) {
    const v = r.px[(y + j) * r.w + (x + i)];
    out[j * w + i] = v < 128 ? 0 : 255;
  }
  writeFileSync(dosya, Buffer.concat([Buffer.from(`P5\n${w} ${h}\n255\n`), out]));
}

// Every label of the print container: its page, place (mm), code and the geometry checks.
const OLCUM = () => {
  const sonuc = [];
  const kesisir = (a, b) => a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;
  document.querySelectorAll('#baski .sayfa').forEach((sayfa, si) => {
    sayfa.querySelectorAll('.et').forEach((et) => {
      const st = et.getAttribute('style');
      const x = +/left:([\d.]+)mm/.exec(st)[1], y = +/top:([\d.]+)mm/.exec(st)[1];
      const er = et.getBoundingClientRect(), svg = et.querySelector('svg.bk');
      const kutu = svg && svg.getBoundingClientRect();
      const metinler = [];
      const yuru = document.createTreeWalker(et, NodeFilter.SHOW_TEXT);
      for (let n = yuru.nextNode(); n; n = yuru.nextNode()) {
        if (n.parentElement.closest('svg') || !n.textContent.trim()) continue;
        const rg = document.createRange();
        rg.selectNodeContents(n);
        // what a clipping box (the name's two lines) hides is not printed
        const kirpan = [];
        for (let e = n.parentElement; e && e !== et; e = e.parentElement) if (getComputedStyle(e).overflow === 'hidden') kirpan.push(e.getBoundingClientRect());
        for (const r0 of rg.getClientRects()) {
          const r = { left: r0.left, right: r0.right, top: r0.top, bottom: r0.bottom };
          for (const k of kirpan) {
            r.left = Math.max(r.left, k.left); r.right = Math.min(r.right, k.right);
            r.top = Math.max(r.top, k.top); r.bottom = Math.min(r.bottom, k.bottom);
          }
          if (r.right > r.left && r.bottom > r.top) metinler.push({ t: n.textContent, r });
        }
      }
      const fy = document.createRange();
      fy.selectNodeContents(et.querySelector('.fy'));
      const fr = fy.getBoundingClientRect();
      sonuc.push({
        sayfa: si, x, y, duzen: et.dataset.duzen,
        modul: svg ? +svg.dataset.modul : 0,
        bkIcinde: !kutu || (kutu.left >= er.left - 0.5 && kutu.right <= er.right + 0.5 && kutu.bottom <= er.bottom + 0.5),
        ustuste: kutu ? metinler.filter((m) => kesisir(m.r, kutu)).map((m) => m.t) : [],
        fiyatIcinde: fr.left >= er.left - 0.5 && fr.right <= er.right + 0.5 && fr.top >= er.top - 0.5 && fr.bottom <= er.bottom + 0.5,
      });
    });
  });
  return sonuc;
};

let tarayici, klasor;
// OV_ETIKET_KLASOR keeps the rendered labels there, to look at them.
before(async () => { tarayici = await tarayiciAc(); klasor = process.env.OV_ETIKET_KLASOR || mkdtempSync(join(tmpdir(), 'ov-tarama-')); });
after(async () => { await tarayici?.close(); if (!process.env.OV_ETIKET_KLASOR) rmSync(klasor, { recursive: true, force: true }); });

// Prints the template at the given resolution (null: the template's default) and reads every label.
async function basVeOku(sayfa, sablon, dpi) {
  await sayfa.emulateMedia({ media: 'screen' });
  await sayfa.selectOption('#sablon', sablon);
  if (dpi) await sayfa.selectOption('#dpi', String(dpi));
  const cozunurluk = +(await sayfa.inputValue('#dpi'));
  const n = await sayfa.evaluate(() => window.__baski);
  await sayfa.click('#bYazdir');
  await sayfa.waitForFunction((x) => window.__baski > x, n);
  await sayfa.emulateMedia({ media: 'print' });
  const etiketler = await sayfa.evaluate(OLCUM);
  const pdf = join(klasor, 'b.pdf');
  writeFileSync(pdf, await sayfa.pdf({ preferCSSPageSize: true, printBackground: true }));
  const sayfalar = [];
  const okunan = [];
  for (const [i, et] of etiketler.entries()) {
    if (!sayfalar[et.sayfa]) {
      const kok = join(klasor, `s${et.sayfa}`);
      execFileSync('pdftoppm', ['-gray', '-aa', 'no', '-aaVector', 'no', '-r', String(cozunurluk), '-f', String(et.sayfa + 1),
        '-l', String(et.sayfa + 1), '-singlefile', pdf, kok]);
      sayfalar[et.sayfa] = pgmOku(`${kok}.pgm`);
    }
    const r = sayfalar[et.sayfa], px = (v) => Math.round(v / 25.4 * cozunurluk);
    const s = await sayfa.evaluate((k) => { const x = window.RAF.sablonBul(k); return [x.w, x.h]; }, sablon);
    const dosya = join(klasor, `${sablon}-${cozunurluk}-${i}.pgm`);
    kesVeYaz(r, px(et.x), px(et.y), Math.min(px(s[0]), r.w - px(et.x)), Math.min(px(s[1]), r.h - px(et.y)), dosya);
    let t = '';
    try { t = execFileSync('zbarimg', ['-q', dosya], { encoding: 'utf8' }).trim(); } catch { /* nothing read */ }
    okunan.push(t);
  }
  return { cozunurluk, etiketler, okunan };
}

test('every barcode on every template decodes from a 1-bit render at its printer resolution', async () => {
  const r = await raflinAc(tarayici, { belgeler: { urunler: URUNLER }, baslangic: BASKI_GOZCUSU });
  const { sayfa } = r;
  const ozet = [];
  try {
    await sayfa.click('.gez[data-bolum=yazdir]');
    await sayfa.check('input[name=kaynak][value=hepsi]');
    const sablonlar = await sayfa.$$eval('#sablon option', (e) => e.map((o) => o.value));
    const isler = sablonlar.map((k) => [k, null]).concat(sablonlar.filter((k) => k.startsWith('a4')).map((k) => [k, 203]));
    for (const [k, dpi] of isler) {
      const { cozunurluk, etiketler, okunan } = await basVeOku(sayfa, k, dpi);
      const ad = `${k} @${cozunurluk}`;
      assert.equal(cozunurluk, dpi || (k.startsWith('t-') ? 203 : 600), ad);
      assert.deepEqual(okunan, KODLAR.map(beklenen), ad);
      const nokta = 25.4 / cozunurluk;
      for (const [i, et] of etiketler.entries()) {
        const n = et.modul / nokta;
        assert.ok(Math.abs(n - Math.round(n)) < 1e-6 && et.modul >= 0.25 - 1e-9 && et.modul <= 0.66, `${ad} ${KODLAR[i]}: module ${et.modul} mm`);
        assert.deepEqual(et.ustuste, [], `${ad} ${KODLAR[i]}: text in the barcode's box`);
        assert.ok(et.bkIcinde, `${ad} ${KODLAR[i]}: barcode inside the label`);
        assert.ok(et.fiyatIcinde, `${ad} ${KODLAR[i]}: price inside the label`);
      }
      const moduller = [...new Set(etiketler.map((e) => e.modul))].sort();
      ozet.push(`${ad}: ${moduller.map((m) => `${m.toFixed(3)} mm = ${Math.round(m / nokta)} dots`).join(', ')}; ${[...new Set(etiketler.map((e) => e.duzen))].join('/')}`);
    }
    if (process.env.OV_ETIKET_OZET) console.log(ozet.join('\n'));
    // The chosen resolution is kept per template; the others keep their default.
    const ayar = await belgeBekle(r.p, 'etiket-ayar', (a) => a.cozunurluk?.['a4-raf'] === 203);
    assert.deepEqual(ayar.cozunurluk, { 'a4-3x8': 203, 'a4-3x7': 203, 'a4-4x10': 203, 'a4-2x5': 203, 'a4-raf': 203 });
    await sayfa.emulateMedia({ media: 'screen' });
    await sayfa.selectOption('#sablon', 't-50x30');
    assert.equal(await sayfa.inputValue('#dpi'), '203');
    await sayfa.selectOption('#sablon', 'a4-2x5');
    assert.equal(await sayfa.inputValue('#dpi'), '203');
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});
