// What the price-label rules ask of a label, in Node: the price history, the former price of a
// discount (the lowest of the days before it), domestic origins and the check before printing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { raflinKurallari } from './ov_yukle.mjs';

const { OV, RAF } = raflinKurallari();
const duz = (x) => JSON.parse(JSON.stringify(x));
const GUN = 864e5;
const T0 = new Date(2026, 10, 1, 10, 0).getTime();   // 1 November 2026, 10:00
const gun = (n, saat = 10) => T0 + n * GUN + (saat - 10) * 36e5;

// A product whose price went through the given [day, price] steps, the last one being today's.
function urun(adimlar, ek = {}) {
  let u = { ad: 'Çay', fiyat: 0, eski: 0, ...ek };
  for (const [t, f] of adimlar) u = OV.fiyatla(u, f, t);
  return u;
}

test('price history: written by every change, kept to its window, started for older products', () => {
  const u = urun([[gun(0), 50], [gun(10), 45]]);
  assert.deepEqual(duz(u.fiyatGecmisi), [[gun(0), 50], [gun(10), 45]]);
  assert.deepEqual([u.fiyat, u.fiyatTarih], [45, gun(10)]);
  // An older product without a history starts one at its price and that price's date.
  const eski = { fiyat: 20, fiyatTarih: gun(3) };
  assert.deepEqual(duz(OV.fiyatla(eski, 18, gun(5)).fiyatGecmisi), [[gun(3), 20], [gun(5), 18]]);
  assert.deepEqual(eski, { fiyat: 20, fiyatTarih: gun(3) });   // a new record: the given one is not changed
  // Old entries go, but the price in force when the window began stays.
  const uzun = urun([[gun(0), 10], [gun(1), 11], [gun(2), 12], [gun(200), 13]]);
  assert.deepEqual(duz(uzun.fiyatGecmisi), [[gun(2), 12], [gun(200), 13]]);
  // A writer that changed the price without the history (an older program) is caught up.
  assert.deepEqual(duz(OV.fiyatGecmisi({ fiyat: 9, fiyatTarih: gun(4), fiyatGecmisi: [[gun(1), 8]] })), [[gun(1), 8], [gun(4), 9]]);
  // Damaged entries are skipped one by one.
  assert.deepEqual(duz(OV.fiyatGecmisi({ fiyat: 9, fiyatGecmisi: [[gun(1), 8], 'x', [null, 3], [gun(2), -1], [gun(3), '9']] })),
    [[gun(1), 8], [gun(3), 9]]);
  assert.deepEqual(duz(OV.urunDuzelt({ id: 'a', fiyat: 5, fiyatGecmisi: 'bozuk' })), { id: 'a', fiyat: 5 });
});

test('the lowest former price of the 30 days before a discount', () => {
  for (const [ad, adimlar, gunler, beklenen] of [
    ['no earlier price', [[gun(0), 40]], 30, 0],
    ['one price before', [[gun(0), 50], [gun(40), 40]], 30, 50],
    ['lowest of several', [[gun(0), 50], [gun(20), 46], [gun(30), 48], [gun(40), 40]], 30, 46],
    // the 46 ended exactly 30 days before the discount: it was not in force in the window
    ['change exactly 30 days ago', [[gun(0), 46], [gun(10), 48], [gun(40), 40]], 30, 48],
    ['in force when the window began', [[gun(0), 46], [gun(11), 48], [gun(40), 40]], 30, 46],
    ['the window is a setting', [[gun(0), 46], [gun(20), 48], [gun(40), 40]], 14, 48],
    // a slip corrected the same day was never a shelf price; the day's last price counts
    ['several changes in one day', [[gun(0), 50], [gun(20, 9), 5], [gun(20, 9.1), 49], [gun(20, 18), 48], [gun(40), 40]], 30, 48],
    ['the replaced price counts even on the same day', [[gun(0), 50], [gun(40, 9), 47], [gun(40, 12), 40]], 30, 47],
    ['raised, then discounted', [[gun(0), 40], [gun(30), 60], [gun(35), 50]], 30, 40],
  ]) assert.equal(OV.enDusukOnceki(urun(adimlar), gunler), beklenen, ad);
});

test('a discount label shows the lowest former price, or no discount at all', () => {
  const A = RAF.ayarKur({});
  assert.equal(RAF.indirimGunu(A), 30);
  assert.deepEqual([RAF.indirimGunu({ indirimGun: '45' }), RAF.indirimGunu({ indirimGun: 0 }), RAF.indirimGunu({ indirimGun: 500 })], [45, 30, 90]);
  // typed former 60, lowest of the window 55: the label says 55
  const u = urun([[gun(0), 60], [gun(20), 55], [gun(30), 60], [gun(40), 45]], { eski: 60 });
  assert.equal(RAF.etiketEskisi(u, A), 55);
  const html = RAF.etiketHtml(u, RAF.sablonBul('a4-3x8'), A, gun(41), false);
  assert.match(html, /class="es"[^>]*>₺55,00</);
  assert.match(html, /İNDİRİM %18/);                       // 45 of 55
  // typed former lower than the window's lowest: the typed one stands
  assert.equal(RAF.etiketEskisi(urun([[gun(0), 60], [gun(40), 45]], { eski: 50 }), A), 50);
  // raised then "discounted" back above the old price: no discount label
  const sahte = urun([[gun(0), 40], [gun(30), 60], [gun(35), 50]], { eski: 60 });
  assert.equal(RAF.etiketEskisi(sahte, A), 0);
  assert.doesNotMatch(RAF.etiketHtml(sahte, RAF.sablonBul('a4-3x8'), A, gun(36), false), /İNDİRİM|class="es"/);
  assert.deepEqual(duz(RAF.denetim([sahte], A, RAF.sablonBul('a4-3x8'))).indirim, 1);
  // a product without a history keeps its typed former price
  assert.equal(RAF.etiketEskisi({ fiyat: 40, eski: 50 }, A), 50);
});

test('domestic origins, the logo and the label date', () => {
  for (const [m, yerli] of [['Türkiye', true], ['TÜRKİYE', true], ['türkiye', true], [' Turkiye ', true], ['Yerli', true], ['YERLİ ÜRETİM', true],
    ['Yerli  üretim', true], ['TR', true], ['Almanya', false], ['', false], [null, false], ['Türkiye (ithal ambalaj)', false]])
    assert.equal(RAF.yerliMi(m), yerli, String(m));
  const logo = { veri: 'data:image/svg+xml;base64,PHN2Zy8+', en: 300, boy: 150 };
  assert.equal(RAF.logoGecerli(logo), true);
  for (const kotu of [null, 'x', { veri: 'javascript:alert(1)', en: 1, boy: 1 }, { veri: 'data:text/html,<b>', en: 1, boy: 1 }, { ...logo, en: 0 }])
    assert.equal(RAF.logoGecerli(kotu), false, JSON.stringify(kotu));

  const A = RAF.ayarKur({ yerliLogo: logo });
  assert.equal(A.gMensei, true);                              // on by default now
  assert.equal(RAF.ayarKur({ gMensei: false }).gMensei, false); // a stored choice stays
  const yerli = { ad: 'Fındık', fiyat: 100, eski: 0, mensei: 'türkiye', fiyatTarih: new Date(2026, 10, 20).getTime(), birim: 'adet' };
  const ithal = { ...yerli, mensei: 'Almanya' };
  const bugun = new Date(2026, 11, 17).getTime();
  for (const s of RAF.SABLON) {
    const h1 = RAF.etiketHtml(yerli, s, A, bugun, false), h2 = RAF.etiketHtml(ithal, s, A, bugun, false);
    const altVar = s.raf || s.h >= 28;
    assert.match(h1, /<img class="logo" alt="Yerli Üretim" src="data:image\/svg\+xml;base64,PHN2Zy8\+" style="width:[\d.]+mm;height:[\d.]+mm"/, s.k);
    const [w, hh] = /width:([\d.]+)mm;height:([\d.]+)mm"><\/div>/.exec(h1).slice(1).map(Number);
    assert.ok(Math.abs(w / hh - 2) < 0.01, `${s.k}: logo keeps its proportions`);
    assert.doesNotMatch(h1, /Menşe/, s.k);
    if (altVar) {
      assert.match(h1, /<span>20\.11\.2026<\/span>/, `${s.k}: the date is the price's`);
      assert.match(h2, /<span>Menşe: Almanya<\/span>/, s.k);
    }
    assert.doesNotMatch(h2, /class="logo"/, s.k);
  }
  // today only where the product has no price date
  assert.match(RAF.etiketHtml({ ...ithal, fiyatTarih: 0 }, RAF.sablonBul('a4-3x8'), A, bugun, false), /<span>17\.12\.2026<\/span>/);
});

test('the check before printing counts what labels lack; the product filter finds them', () => {
  const A = RAF.ayarKur({});
  const U = [
    { id: 'a', ad: 'Tam', fiyat: 10, birim: 'g', miktar: 500, mensei: 'Türkiye', fiyatTarih: 5 },
    { id: 'b', ad: 'Miktarsız', fiyat: 10, birim: 'kg', miktar: 0, mensei: 'Türkiye', fiyatTarih: 5, adet: 3 },
    { id: 'c', ad: 'Menşesiz', fiyat: 10, birim: 'adet', fiyatTarih: 5 },
    { id: 'd', ad: 'Tarihsiz', fiyat: 10, birim: 'adet', mensei: 'İtalya' },
  ];
  const et = RAF.etiketKaynagi(U, 'hepsi', {}).etiketler;
  const d = duz(RAF.denetim(et, A, RAF.sablonBul('a4-3x8')));
  assert.deepEqual(d, { birim: 3, mensei: 1, tarih: 1, indirim: 0, barkod: 0 });
  assert.equal(RAF.denetimMetni(d), '3 etikette birim fiyat yok (miktar bilinmiyor) · 1 etikette menşe yok · 1 etikette fiyat tarihi yok');
  assert.equal(RAF.denetimMetni(duz(RAF.denetim(et.slice(0, 1), A, null))), '');
  assert.deepEqual(RAF.suz(U, { filtre: 'eksik', ayar: A }, {}).map((u) => u.id), ['b', 'c', 'd']);
  // switching a part off counts as lacking it
  assert.equal(duz(RAF.denetim(et.slice(0, 1), { ...A, gTarih: false }, null)).tarih, 1);
});

test('a weighed product: the shelf label shows the kilogram price and the item code, no made-up EAN-13', () => {
  const A = RAF.ayarKur({});
  const kod = '2801234000000';
  const tam = kod.slice(0, 12) + OV.eanKontrol(kod.slice(0, 12));
  for (const [u, ogeKodu] of [
    [{ ad: 'Dana Kıyma', barkod: tam, fiyat: 480, birim: 'kg', miktar: 1 }, '01234'],
    [{ ad: 'Zeytin', barkod: '4321', fiyat: 90, birim: 'g', miktar: 500 }, '4321'],
  ]) {
    for (const s of RAF.SABLON) {
      const h = RAF.etiketHtml(u, s, A, 0, false);
      assert.doesNotMatch(h, /<svg/, s.k);
      assert.match(h, new RegExp(`class="bkyazi"[^>]*>Ürün kodu: ${ogeKodu}<`), s.k);
      assert.match(h, /class="bf">₺(480,00|180,00) \/ kg</, s.k);
    }
  }
  // a product sold by the piece with a short code keeps its Code 128
  assert.match(RAF.etiketHtml({ ad: 'Kalem', barkod: '4321', fiyat: 5, birim: 'adet' }, RAF.sablonBul('a4-3x8'), A, 0, false), /<svg/);
  assert.equal(RAF.denetim([{ ad: 'Dana Kıyma', barkod: tam, fiyat: 480, birim: 'kg', miktar: 1 }], A, RAF.sablonBul('t-40x30')).barkod, 0);
});
