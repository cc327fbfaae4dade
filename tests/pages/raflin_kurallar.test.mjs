// RAFLİN's rules without a page: filters, counters, product and import rules, bulk prices,
// cells and pages, label contents.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { raflinKurallari } from './ov_yukle.mjs';

const { OV, RAF } = raflinKurallari();
const duz = (x) => JSON.parse(JSON.stringify(x));
// A known clock and id source: the rule functions take both.
const ortam = (simdi) => { let n = 0; return OV.ortam(simdi, () => `k${++n}`); };
// The same records, one by one (the rules' arrays come from another realm: compared by element).
const ayniKayitlar = (a, b) => assert.ok(a.length === b.length && [...a].every((x, i) => x === b[i]), 'not the same records');

const URUNLER = () => [
  { id: 'a', ad: 'Çay Rize', barkod: '8690000000005', fiyat: 50, eski: 0, raf: 'A-1', kategori: 'İçecek', basildi: 5, fiyatTarih: 4 },
  { id: 'b', ad: 'IĞDIR Kayısısı', barkod: '', fiyat: 80, eski: 100, raf: 'B-2', kategori: 'Kuru meyve', basildi: 5, fiyatTarih: 9 },
  { id: 'c', ad: 'Kalem', barkod: '12345', fiyat: 12, eski: 12, kategori: 'Kırtasiye' },
  { id: 'd', ad: 'Defter', barkod: 'ŞK-6', fiyat: 20, basildi: 9, fiyatTarih: 1, kategori: 'Kırtasiye' },
];

test('filters, search text and counters', () => {
  const U = URUNLER(), secili = { c: 1 };
  const ids = (f) => RAF.suz(U, { kategori: '', filtre: '', ara: '', ...f }, secili).map((u) => u.id).join('');
  for (const [f, beklenen] of [
    [{}, 'abcd'],
    [{ filtre: 'degisen' }, 'bc'],       // never printed, or priced after printing
    [{ filtre: 'indirim' }, 'b'],        // former price above the price
    [{ filtre: 'secili' }, 'c'],
    [{ filtre: 'barkodsuz' }, 'bd'],     // none, or one no symbology can carry (Code 128 "12345" is fine)
    [{ kategori: 'Kırtasiye' }, 'cd'],
    [{ kategori: 'Kırtasiye', filtre: 'degisen' }, 'c'],
    [{ ara: '  ığdır ' }, 'b'],          // Turkish lower case both ways
    [{ ara: 'KAYISI' }, 'b'],            // "KAYISI" → "kayısı" by the Turkish rules
    [{ ara: 'kayisi' }, 'b'],            // typed without Turkish letters: both sides folded
    [{ ara: 'IGDIR' }, 'b'],
    [{ ara: 'kayısı' }, 'b'],
    [{ ara: '869000' }, 'a'],            // barcode
    [{ ara: 'b-2 kuru' }, 'b'],          // shelf and category joined by a space
    [{ ara: 'kırtasiye', filtre: 'secili' }, 'c'],
  ]) assert.equal(ids(f), beklenen, JSON.stringify(f));
  assert.deepEqual(duz(RAF.sayaclar(U, secili)), { urun: 4, degisen: 2, indirim: 1, secili: 1 });
  assert.deepEqual(duz(RAF.kategoriler(U)), ['İçecek', 'Kırtasiye', 'Kuru meyve']);
  // Letter case aside (Turkish rules) one category, in its most common spelling; the filter takes all.
  const K = ['bakliyat', 'Bakliyat', 'BAKLİYAT', 'Bakliyat', 'içecek', 'İÇECEK'].map((kategori, i) => ({ id: 'k' + i, ad: 'x', kategori }));
  assert.deepEqual(duz(RAF.kategoriler(K)), ['Bakliyat', 'içecek']);
  assert.equal(RAF.suz(K, { kategori: 'Bakliyat' }, {}).length, 4);
  assert.equal(RAF.suz(K, { kategori: 'içecek' }, {}).length, 2);
  // Counters kept up to date per change agree with a recount; a change they cannot follow asks for one.
  const L = ['İçecek', 'içecek', 'Kırtasiye', '', 'Kırtasiye'].map((kategori, i) => ({ id: 'p' + i, ad: 'x', fiyat: 10, eski: 0, basildi: 9, fiyatTarih: 5, kategori }));
  const durum = (s) => ({ urun: s.urun, degisen: s.degisen, indirim: s.indirim, kategoriler: duz(RAF.kategoriAdlari(s.yazim)) });
  for (const [ne, degistir, izlenir] of [
    ['price after printing', (u) => { u.fiyatTarih = 20; }, true],
    ['discount', (u) => { u.eski = 15; }, true],
    ['printed', (u) => { u.basildi = 30; }, true],
    ['to another spelling in use', (u) => { u.kategori = 'içecek'; }, true],
    ['a category name that is new', (u) => { u.kategori = 'Fırın'; }, false],
    ['the last of a name', (u) => { u.kategori = 'İçecek'; }, false],  // p1 was the only 'içecek'
  ]) {
    const U2 = L.map((u) => ({ ...u })), s = RAF.sayimKur(U2);
    const u = ne === 'the last of a name' ? U2[1] : U2[2];
    degistir(u);
    assert.equal(RAF.sayimGuncelle(s, U2, [u]), izlenir, ne);
    if (izlenir) assert.deepEqual(durum(s), durum(RAF.sayimKur(U2)), ne);
  }
  const U3 = L.map((u) => ({ ...u })), s3 = RAF.sayimKur(U3);
  assert.equal(RAF.sayimGuncelle(s3, U3, [{ id: 'yok' }]), false, 'unknown id');
  assert.equal(RAF.sayimGuncelle(s3, U3.slice(1), []), false, 'another list');
  U3.push({ id: 'p9', ad: 'y' });
  assert.equal(RAF.sayimGuncelle(s3, U3, []), false, 'longer list');
  // A rule's new list, made from the counted one, is followed where the caller names the earlier list.
  const U5 = L.map((u) => ({ ...u })), s5 = RAF.sayimKur(U5), r5 = RAF.adetle(U5, U5[2], '3');
  const indirimde = RAF.urunKaydet(U5, U5[2], { ad: 'x', fiyat: '10', eski: '15' }, ortam(40));
  assert.equal(RAF.sayimGuncelle(s5, r5.urunler, [r5.urun]), false, 'a new list not named');
  assert.equal(RAF.sayimGuncelle(s5, indirimde.urunler, [indirimde.urun], U5), true, 'a new list made from the counted one');
  assert.deepEqual(durum(s5), durum(RAF.sayimKur(indirimde.urunler)));
  assert.equal(s5.liste, indirimde.urunler);
  const U4 = [{ id: 'a', ad: 'x' }, { id: 'a', ad: 'y' }];
  assert.equal(RAF.sayimGuncelle(RAF.sayimKur(U4), U4, []), false, 'repeated id');
  assert.equal(RAF.sinirSatiri(601), 'İlk 600 ürün gösteriliyor — aramayı daraltın (601 sonuç).');
  assert.deepEqual(['7', '0', '150', 'x', '', '3,8'].map(RAF.adetOku), [7, 1, 99, 1, 1, 3]);
});

test('product dialog: information line, validation, duplicate barcode, EAN completion', () => {
  for (const [g, beklenen] of [
    [['869000000000', '', '', 'adet'], 'EAN13 barkod geçerli (kontrol hanesiyle: 8690000000005)'],
    [['8690000000005', '45', '500', 'g'], 'EAN13 barkod geçerli · Birim fiyat: ₺90,00 / kg'],
    [['9638507', '', '', 'adet'], 'EAN8 barkod geçerli (kontrol hanesiyle: 96385074)'],
    [['ABC-1', '', '', 'adet'], 'Code128 barkod'],
    [['şeker', '', '', 'adet'], 'Barkod okunamadı'],
    [['', '10', '2', 'lt'], 'Birim fiyat: ₺5,00 / lt'],
    [['', '', '', 'adet'], ''],
  ]) assert.equal(RAF.bilgiSatiri(...g), beklenen);

  const U = URUNLER(), once = duz(U);
  for (const g of [{ ad: ' ', fiyat: '5' }, { ad: 'Su', fiyat: '0' }, { ad: 'Su', fiyat: 'abc' }])
    assert.deepEqual(duz(RAF.urunKaydet(U, null, g, ortam(1))), { hata: 'Ürün adı ve fiyat zorunlu.' });
  assert.deepEqual(duz(RAF.urunKaydet(U, null, { ad: 'Su', fiyat: '5', barkod: '869 0000 000005' }, ortam(1))),
    { hata: 'Bu barkod zaten kayıtlı: Çay Rize' });
  assert.deepEqual(duz(RAF.urunKaydet(U, null, { ad: 'Su', fiyat: '5', barkod: '869000000000' }, ortam(1))),
    { hata: 'Bu barkod zaten kayıtlı: Çay Rize' });    // completed before the comparison

  const yeni = RAF.urunKaydet(U, null, { ad: ' Su 5 lt ', fiyat: '1.234,50', eski: '', barkod: '869000000001', birim: 'lt', miktar: '5', kategori: ' Su ' }, ortam(77));
  assert.equal(yeni.yeni, true);
  ayniKayitlar(yeni.urunler, [yeni.urun, ...U]);   // new products go to the front
  assert.deepEqual(duz(yeni.urun), { id: 'k1', adet: 1, eklendi: 77, fiyatTarih: 77, barkod: '8690000000012', ad: 'Su 5 lt', fiyat: 1234.5, eski: 0,
    miktar: 5, birim: 'lt', mensei: '', raf: '', kategori: 'Su', fiyatGecmisi: [[77, 1234.5]] });

  // Editing keeps its own barcode; the price time moves only with the price or the former price.
  const cay = U.find((u) => u.id === 'a');
  let r = RAF.urunKaydet(U, cay, { ad: 'Çay', fiyat: '50', barkod: '8690000000005' }, ortam(88));
  assert.deepEqual([r.urun.ad, r.urun.fiyatTarih, r.urunler.indexOf(r.urun), r.urunler.length], ['Çay', 4, 0, 4]);
  r = RAF.urunKaydet(r.urunler, r.urun, { ad: 'Çay', fiyat: '50', eski: '60', barkod: '8690000000005' }, ortam(99));
  assert.equal(r.urun.fiyatTarih, 99);
  assert.deepEqual(duz(U), once);                       // the given list and products are not changed

  // The label count and the print mark: new records, by id where the list was replaced.
  const adet = RAF.adetle(U, { ...U[1] }, '150');
  assert.deepEqual([adet.urun.adet, adet.urunler[1] === adet.urun, adet.urunler[0] === U[0], U[1].adet], [99, true, true, undefined]);
  assert.equal(RAF.adetle(U, { id: 'yok' }, '3'), null);
  const basilan = RAF.basildiIsaretle(U, [{ ...U[2] }, U[3]], 123);
  assert.deepEqual(duz(basilan.map((u) => u.basildi)), [5, 5, 123, 123]);
  assert.deepEqual([basilan[0] === U[0], U[2].basildi], [true, undefined]);

  // The list was replaced while the dialog was open (a merge with another window's write): the
  // edit takes the place of the list's record of the same id, on top of what that record holds now.
  const birlesmis = duz(U);
  birlesmis[0].fiyatGecmisi = [[2, 45], [4, 50]];
  r = RAF.urunKaydet(birlesmis, cay, { ad: 'Çay Rize', fiyat: '55', barkod: '8690000000005' }, ortam(100));
  assert.deepEqual(duz([r.yeni, r.urunler.length, r.urunler[0].fiyat, r.urunler[0].fiyatGecmisi]), [false, 4, 55, [[2, 45], [4, 50], [100, 55]]]);
  // ...and where the list no longer has it, what was typed is kept at the front.
  r = RAF.urunKaydet(birlesmis.slice(1), cay, { ad: 'Çay Rize', fiyat: '55', barkod: '8690000000005' }, ortam(100));
  assert.deepEqual([r.yeni, r.urunler.length, r.urunler[0].id, r.urunler[0].fiyat], [false, 4, 'a', 55]);
});

test('import: preview counts, updates by barcode, new products, skipped rows', () => {
  const U = [
    { id: 'a', ad: 'Çay', barkod: '111', fiyat: 50, eski: 0, birim: 'kg', miktar: 1, raf: 'A', kategori: 'İçecek', fiyatTarih: 1 },
    { id: 'b', ad: 'Şeker', barkod: '222', fiyat: 30, eski: 0, birim: 'adet', fiyatTarih: 1 },
  ];
  const okunan = OV.iceAktarimOku([
    'Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Raf;Kategori',
    '111;Çay Filiz;;;adet;;;Sıcak içecek',    // no price: only the non-empty texts; "adet" keeps the unit
    '222;;32,50;;;;;',                         // price change
    '333;Un;40;;kg;5;;',                       // new
    '333;Un 5 kg;41;;;;;',                     // same barcode again in the file: named, not taken
    ';Simit;0;;;;;',                           // a zero price: named, not taken
    ';Poğaça;;;;;;',                           // new without a price: named at the preview and the import
  ].join('\n'));
  const satirlar = okunan.satirlar;
  assert.deepEqual(duz(okunan.reddedilen), [{ satir: 5, neden: 'aynı barkod dosyada 4. satırda da var (333)' },
    { satir: 6, neden: 'fiyat 0 (sıfır ya da eksi fiyat aktarılmaz)' }]);
  const o = RAF.iceAktarOnizleme(U, satirlar);
  assert.deepEqual([o.satir, o.yeni, o.guncelleme, o.ilk.ad], [4, 1, 2, 'Çay Filiz']);
  assert.deepEqual(duz(o.reddedilen), [{ satir: 7, neden: 'listede olmayan ürün için fiyat yok' }]);

  const once = duz(U);
  const s = RAF.iceAktar(U, satirlar, 'Türkiye', ortam(500)), Y = s.urunler;
  assert.deepEqual(duz(U), once);                       // the given list and products are not changed
  assert.deepEqual([s.eklenen, s.guncellenen, duz(s.reddedilen)], [1, 1, [{ satir: 7, neden: 'listede olmayan ürün için fiyat yok' }]]);
  assert.deepEqual(duz(Y[0]), { id: 'a', ad: 'Çay Filiz', barkod: '111', fiyat: 50, eski: 0, birim: 'kg', miktar: 1, raf: 'A', kategori: 'Sıcak içecek', fiyatTarih: 1 });
  assert.deepEqual([Y[1].fiyat, Y[1].fiyatTarih], [32.5, 500]);
  assert.equal(Y.length, 3);
  assert.deepEqual([Y[2].id, Y[2].ad, Y[2].fiyat, Y[2].birim, Y[2].miktar, Y[2].mensei, Y[2].adet, Y[2].eklendi, Y[2].fiyatTarih],
    ['k1', 'Un', 40, 'kg', 5, 'Türkiye', 1, 500, 500]);
  // A later row of a barcode made by an earlier row of the same import updates that product.
  const iki = RAF.iceAktar([], [{ satir: 2, barkod: '9', ad: 'Un', fiyat: 40 }, { satir: 3, barkod: '9', ad: 'Un 5 kg', fiyat: 41 }], '', ortam(500));
  assert.deepEqual([iki.eklenen, iki.urunler.length, iki.urunler[0].ad, iki.urunler[0].fiyat], [1, 1, 'Un 5 kg', 41]);
  assert.equal(RAF.disaDosyaAdi(Date.UTC(2026, 11, 16, 23, 30)), 'urunler-2026-12-16.csv');
});

test('bulk price: operations and every rounding rule', () => {
  const h = (fiyat, eski, islem, d, yuv = '') => duz(RAF.topluHesapla({ fiyat, eski }, islem, d, yuv));
  assert.deepEqual(h(11, 0, 'yuzde', 10), { fiyat: 12.1, eski: 0 });
  assert.deepEqual(h(11, 0, 'yuzde', 10, '0.9'), { fiyat: 12.9, eski: 0 });        // 12.10 → 12.90
  assert.deepEqual(h(12.95, 0, 'tutar', 0, '0.9'), { fiyat: 12.9, eski: 0 });      // 12.95 → 12.90
  assert.deepEqual(h(20, 25, 'yuzdeAz', '12,5'), { fiyat: 17.5, eski: 25 });
  assert.deepEqual(h(50, 0, 'indirim', 20), { fiyat: 40, eski: 50 });
  assert.deepEqual(h(40, 50, 'indirim', 10), { fiyat: 45, eski: 50 });             // from the former price: no stacking
  assert.deepEqual(h(40, 50, 'indirimBitir', 99), { fiyat: 50, eski: 0 });
  assert.deepEqual(h(40, 0, 'indirimBitir', 0), { fiyat: 40, eski: 0 });
  for (const [x, yuv, beklenen] of [
    [12.344, '', 12.34], [12.345, '', 12.35], [1.005, '', 1.01],
    [12.24, '0.5', 12], [12.25, '0.5', 12.5], [12.74, '0.5', 12.5], [12.75, '0.5', 13],
    [12.49, '1', 12], [12.5, '1', 13],
    [12.1, '0.9', 12.9], [12.95, '0.9', 12.9], [13, '0.9', 13.9],
    [12.01, '0.99', 12.99], [12.99, '0.99', 12.99], [13, '0.99', 13.99],
  ]) assert.equal(RAF.yuvarla(x, yuv), beklenen, `${x} ${yuv}`);

  // topluUygula(list, selection, …) → the new list, the changed products and those not lowered.
  const uygula = (U, islem, d, yuv, simdi) => {
    const once = duz(U), r = RAF.topluUygula(U, Object.fromEntries(U.map((u) => [u.id, 1])), islem, d, yuv, simdi);
    assert.deepEqual(duz(U), once);                     // the given list and products are not changed
    return r;
  };
  let r = uygula([{ id: 'a', fiyat: 50, eski: 0 }], 'indirim', 20, '', 7);
  assert.deepEqual(duz(r.degisen), [{ id: 'a', fiyat: 40, eski: 50, fiyatTarih: 7, fiyatGecmisi: [[0, 50], [7, 40]] }]);
  const a = r.urunler[0];
  // A discount never raises or keeps a price: 10% of the former 50 would be 45 > 40, and ",90"
  // rounding makes 2% off 12,50 into 12,90. Both stay as they are and are named.
  const kucuk = { id: 'k', ad: 'Kalem', fiyat: 12.5, eski: 0, fiyatTarih: 3 };
  r = uygula([a, kucuk], 'indirim', 10, '0.9', 8);
  assert.deepEqual([r.degisen.length, r.urunler[0] === a, r.urunler[1].fiyat], [1, true, 11.9]);   // 11,25 → 11,90: lower, applied
  r = uygula([a, kucuk], 'indirim', 2, '0.9', 8);
  assert.deepEqual([r.degisen.length, duz(r.dusmeyen)], [0, ['adsız ürün', 'Kalem']]);
  ayniKayitlar(r.urunler, [a, kucuk]);
  assert.equal(RAF.dusmeyenMetni(['A', 'B', 'C', 'D', 'E', 'F', 'G']), 'Fiyatı düşmeyeceği için indirim uygulanmadı: A, B, C, D, E ve 2 ürün daha.');
  r = uygula([a], 'indirimBitir', 0, '', 8);
  assert.deepEqual(duz(r.urunler[0]), { id: 'a', fiyat: 50, eski: 0, fiyatTarih: 8, fiyatGecmisi: [[0, 50], [7, 40], [8, 50]] });
  const on = { id: 'o', fiyat: 10, eski: 0, fiyatTarih: 3 };
  for (const [islem, d] of [['tutar', 0], ['yuzdeAz', 100]]) {   // unchanged: no new price time; 0 is never a price
    r = uygula([on], islem, d, '', 9);
    assert.deepEqual([r.degisen.length, r.urunler[0] === on], [0, true]);
  }
  // Only the selection changes.
  r = RAF.topluUygula([a, on], { o: 1 }, 'tutar', 1, '', 9);
  assert.deepEqual([r.urunler[0] === a, r.urunler[1].fiyat, duz(r.degisen.map((u) => u.id))], [true, 11, ['o']]);
});

test('label sources, skip, cell positions, pages and summary', () => {
  const U = [
    { id: 'a', ad: 'A', fiyat: 1, adet: 3, basildi: 9, fiyatTarih: 1 },
    { id: 'b', ad: 'B', fiyat: 1, eski: 2, basildi: 1, fiyatTarih: 5 },
    { id: 'c', ad: 'C', fiyat: 1 },
  ];
  const k = (kaynak, secili = {}) => { const r = RAF.etiketKaynagi(U, kaynak, secili); return [r.urunler.map((u) => u.id).join(''), r.etiketler.map((u) => u.id).join('')]; };
  assert.deepEqual(k('secili', { a: 1, c: 1 }), ['ac', 'aaac']);
  assert.deepEqual(k('degisen'), ['bc', 'bc']);
  assert.deepEqual(k('indirim'), ['b', 'b']);
  assert.deepEqual(k('hepsi'), ['abc', 'aaabc']);
  assert.equal(RAF.ozet(1, 3, 1), '1 ürün · 3 etiket · 1 sayfa');
  assert.equal(RAF.ozet(0, 0, 1), '0 ürün · 0 etiket · 0 sayfa');

  const a4 = RAF.sablonBul('a4-3x8');
  const h = RAF.hucreler(a4, '5', 3);
  assert.equal(h.sayfa, 1);
  assert.deepEqual(duz(h.yer.map((y) => [y.j, y.x, y.y])), [[5, 140, 37.125], [6, 0, 74.25], [7, 70, 74.25]]);
  for (const [sablon, atla, beklenen] of [['a4-3x8', '30', 23], ['a4-3x8', 'x', 0], ['a4-3x8', '-4', 0], ['t-58x40', '5', 0], ['a4-2x5', '9', 9]])
    assert.equal(RAF.atlaSiniri(RAF.sablonBul(sablon), atla), beklenen, `${sablon} ${atla}`);
  assert.deepEqual([RAF.hucreler(a4, 23, 2).sayfa, RAF.hucreler(a4, 0, 24).sayfa, RAF.hucreler(a4, 0, 25).sayfa, RAF.hucreler(a4, 0, 0).sayfa], [2, 1, 2, 1]);
  const termal = RAF.hucreler(RAF.sablonBul('t-50x30'), 7, 3);
  assert.deepEqual(duz([termal.sayfa, ...termal.yer.map((y) => `${y.sayfa}:${y.x},${y.y}`)]), [3, '0:0,0', '1:0,0', '2:0,0']);
  const a37 = RAF.hucreler(RAF.sablonBul('a4-3x7'), 0, 4);
  assert.deepEqual(duz(a37.yer[3]), { sayfa: 0, j: 3, x: 0, y: 42.75 });            // my = 0.45
  assert.equal(RAF.sablonBul('yok').k, 'a4-3x8');
  assert.deepEqual(duz(RAF.SABLON.map((s) => s.k)), ['a4-3x8', 'a4-3x7', 'a4-4x10', 'a4-2x5', 'a4-raf', 't-58x40', 't-50x30', 't-40x30', 't-100x50']);
});

test('label contents: price, discount, unit price, barcode text and bottom line thresholds', () => {
  const A = { ...duz(RAF.varsayilanAyar()), magaza: 'Yıldız <Market>', gRaf: true, gMensei: true };
  const u = { ad: 'Çay & Şeker', fiyat: 1234.5, eski: 1500, barkod: '8690000000005', birim: 'g', miktar: 500, raf: 'A-1', mensei: 'Rize' };
  const gun = new Date(2026, 11, 6).getTime();
  const et = (sablon, ek = {}, urun = u) => RAF.etiketHtml(urun, RAF.sablonBul(sablon), { ...A, ...ek }, gun, false);
  const html = et('a4-3x8');
  assert.match(html, /<span class="tl">1\.234<\/span><span class="kr">,50 ₺<\/span>/);
  assert.match(html, /İNDİRİM %18/);
  assert.match(html, /class="es">₺1\.500,00</);
  assert.match(html, /class="bf">₺2\.469,00 \/ kg</);
  assert.match(html, /Çay &amp; Şeker/);
  assert.match(html, /<span>Yıldız &lt;Market&gt;<\/span><span>Raf A-1<\/span><span>Menşe: Rize<\/span><span>06\.12\.2026<\/span>/);
  assert.match(html, /--h:37\.125mm;--p:2mm;--r:#e11d2e/);
  assert.doesNotMatch(et('a4-3x8', { gIndirim: false }), /İNDİRİM|class="es"/);
  assert.doesNotMatch(et('a4-3x8', { gBirim: false, gBarkod: false }), /\/ kg|<svg/);

  // Digits under the barcode wherever the label has room for them (not on the crowded 29.7 mm
  // discount label), bottom line from 28 mm; the shelf strip a compact one. Where the barcode goes.
  for (const [sablon, duzen, yazi, alt] of [['a4-3x8', 'sutun', true, true], ['a4-3x7', 'sutun', true, true], ['a4-2x5', 'sutun', true, true],
    ['t-58x40', 'satir', true, true], ['t-100x50', 'sutun', true, true], ['a4-4x10', 'satir', false, true], ['t-50x30', 'satir', true, true],
    ['t-40x30', 'satir', true, true], ['a4-raf', 'serit', true, true]]) {
    const h = et(sablon);
    assert.match(h, new RegExp(`data-duzen="${duzen}"`), `${sablon} layout`);
    assert.equal(/<text /.test(h), yazi, `${sablon} barcode text`);
    assert.equal(/class="ds"/.test(h), alt, `${sablon} bottom line`);
  }
  assert.match(et('a4-raf'), /class="et serit ind"/);
  // A code too long for the label at 0.25 mm modules is printed as text only.
  const uzun = et('t-40x30', {}, { ...u, barkod: 'RAFLIN-RAF-12/B' });
  assert.match(uzun, /data-duzen="yazi"/);
  assert.match(uzun, /class="bkyazi"[^>]*>RAFLIN-RAF-12\/B</);
  assert.doesNotMatch(uzun, /<svg/);
  // The price keeps 30% of the height where it fits and shrinks where it would reach the next column.
  const kisa = { ...u, eski: 0, fiyat: 9.5 };
  assert.equal(RAF.fiyatBoyu(9.5, 59.4 * 0.3, 60, RAF.olcer), 59.4 * 0.3);
  assert.ok(RAF.fiyatBoyu(12345.5, 12, 20, RAF.olcer) < 5);
  assert.doesNotMatch(et('a4-2x5', {}, kisa), /class="fy" style/);
  assert.match(et('t-40x30', {}, { ...u, fiyat: 1234.5 }), /class="fy" style="font-size:[0-5]\.\d+mm"/);
  // The printer's resolution: per template, thermal 203 and A4 600 unless chosen; odd stored values ignored.
  assert.deepEqual(duz(RAF.SABLON.map((x) => RAF.cozunurluk({}, x))), [600, 600, 600, 600, 600, 203, 203, 203, 203]);
  assert.deepEqual([RAF.cozunurluk({ cozunurluk: { 't-40x30': 300 } }, RAF.sablonBul('t-40x30')),
    RAF.cozunurluk({ cozunurluk: { 't-40x30': 250 } }, RAF.sablonBul('t-40x30')), RAF.cozunurluk({ cozunurluk: 'x' }, RAF.sablonBul('a4-3x8'))], [300, 203, 600]);
  const s = RAF.sayfalarHtml([u, u], RAF.sablonBul('t-40x30'), A, 0, gun, true);
  assert.equal(s.sayfa, 2);
  assert.equal((s.html.match(/class="sayfa" style="width:40mm;height:30mm"/g) || []).length, 2);
  assert.equal((s.html.match(/class="et ind cer"/g) || []).length, 2);
});

test('connection code and last synchronisation line', () => {
  for (const [k, beklenen] of [['  qzt-0123456789abcdef0123 ', 'QZT-0123456789ABCDEF0123'], ['QZT-0123456789ABCDEF012', ''],
    ['QZT-0123456789ABCDEF012G', ''], ['XZT-0123456789ABCDEF0123', ''], [null, '']])
    assert.equal(OV.erpKodu(k), beklenen, k);
  const son = new Date(2026, 11, 16, 9, 5).getTime();
  assert.equal(RAF.sonEsitleme({}), '');
  assert.equal(RAF.sonEsitleme({ son, firma: 'Yıldız A.Ş.', adet: 12 }), 'Son eşitleme: 16.12.2026 09:05 · Yıldız A.Ş. · 12 ürün');
  assert.equal(RAF.sonEsitleme({ son, adet: 0 }), 'Son eşitleme: 16.12.2026 09:05');
  const A = RAF.ayarKur({ sablon: 'a4-raf', gCer: false, fazla: 1 });
  assert.deepEqual([A.sablon, A.gCer, A.gBarkod, A.renk, A.bosluk, A.fazla], ['a4-raf', false, true, '#e11d2e', 2, 1]);
  assert.equal(RAF.ayarKur([1]).sablon, 'a4-3x8');
});
