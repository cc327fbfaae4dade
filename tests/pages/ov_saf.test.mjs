// The page library's pure functions in Node: numbers, money, text, spreadsheet import, CSV, unit
// price, ERP merge, identifiers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { saf } from './ov_yukle.mjs';

const OV = saf();
const duz = (v) => JSON.parse(JSON.stringify(v));  // values from the other context, compared as data

test('sayi reads Turkish and English amounts', () => {
  const durumlar = [['1.234,50', 1234.5], ['₺ 1.234,50 TL', 1234.5], ['1,234.50', 1234.5], ['12,5', 12.5], ['1.234', 1.234],
    ['abc', 0], ['', 0], [7, 7], [null, 0], [undefined, 0], [NaN, 0], [Infinity, 0], ['1,234', 1234], ['12tl', 12],
    ['  45,90 ₺', 45.9], ['-3,5', -3.5], ['1.234.567,8', 1234567.8], ['12abc', 12], ['Infinity', 0]];
  for (const [g, b] of durumlar) assert.equal(OV.sayi(g), b, String(g));
});

test('para writes Turkish money', () => {
  const durumlar = [[1234.5, undefined, '₺1.234,50'], ['x', true, '0,00'], [0, undefined, '₺0,00'], [1.005, true, '1,01'],
    [1234567.891, true, '1.234.567,89'], ['12,5', undefined, '₺12,50'], [999.999, true, '1.000,00'], [-5.5, true, '-5,50']];
  for (const [g, i, b] of durumlar) assert.equal(OV.para(g, i), b, String(g));
});

test('esc, kucuk and kimlik', () => {
  assert.equal(OV.esc(`<a href="x">Tom & Jerry's</a>`), '&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;');
  assert.equal(OV.esc(null), '');
  assert.equal(OV.esc(0), '0');
  assert.equal(OV.kucuk('IĞDIR İZMİR'), 'ığdır izmir');
  assert.equal(OV.kucuk(null), '');
  const a = OV.kimlik(), b = OV.kimlik();
  assert.match(a, /^[0-9a-z]+$/);
  assert.equal(a.length, Date.now().toString(36).length + 5);
  assert.notEqual(a, b);
});

test('unit words', () => {
  const durumlar = [['Kilo', 'kg'], ['KG', 'kg'], ['kilogram', 'kg'], ['gr', 'g'], ['G', 'g'], ['gram', 'g'], ['grm', 'adet'],
    ['Litre', 'lt'], ['LT', 'lt'], ['l', 'lt'], ['ml', 'ml'], ['Mililitre', 'ml'], ['metre', 'm'], ['M', 'm'], ['koli', 'adet'], ['', 'adet']];
  for (const [g, b] of durumlar) assert.equal(OV.birimCoz(g), b, g);
});

test('spreadsheet reading: separator, quotes, BOM, empty rows', () => {
  assert.deepEqual(duz(OV.tabloOku('\uFEFFa;b,c;d\r\n1;"x;y";2\n\n ; \n3;"satır\nbir ""tırnak""";4\r')),
    [['a', 'b,c', 'd'], ['1', 'x;y', '2'], ['3', 'satır\nbir "tırnak"', '4']]);
  assert.deepEqual(duz(OV.tabloOku('a,b;c\tx\n1,2;3\t4')), [['a,b;c', 'x'], ['1,2;3', '4']]);  // tie: tab wins
  assert.deepEqual(duz(OV.tabloOku('a;b,c,d\n1;2,3,4')), [['a;b', 'c', 'd'], ['1;2', '3', '4']]);  // commas most frequent
  assert.deepEqual(duz(OV.tabloOku('tek')), [['tek']]);  // no separator: tab
  assert.deepEqual(duz(OV.tabloOku('a;b"c;d"e\n')), [['a', 'bc;de']]);  // a quote anywhere opens quoting
});

test('product import with header words, without header, scientific barcodes', () => {
  const kayit = (l) => duz(l).map(({ satir, ...u }) => u);
  const baslikli = OV.urunleriCoz('Barkod\tÜrün Adı\tSatış Fiyatı\tBirim\tMiktar\n8690000000012\tÇay\t₺1.234,50\tKilo\t1\n\tŞeker\t12,5\tgr\t500\n\t\t\t\t\n');
  assert.deepEqual(kayit(baslikli), [
    { barkod: '8690000000012', ad: 'Çay', fiyat: 1234.5, eski: 0, birim: 'kg', miktar: 1, mensei: '', raf: '', kategori: '' },
    { barkod: '', ad: 'Şeker', fiyat: 12.5, eski: 0, birim: 'g', miktar: 500, mensei: '', raf: '', kategori: '' },
  ]);
  assert.deepEqual(duz(baslikli).map((u) => u.satir), [2, 3]);
  const kelimeler = OV.urunleriCoz('STOK_ADI;KDV.DAHİL..FİYAT;Eski Fiyat;Menşei;Reyon;Stok Grubu;Barkod_No\nUn;45,90;49,90;Türkiye;A-3;Gıda;869 0000 000029');
  assert.deepEqual(kayit(kelimeler), [{ barkod: '8690000000029', ad: 'Un', fiyat: 45.9, eski: 49.9, birim: 'adet', miktar: 0, mensei: 'Türkiye', raf: 'A-3', kategori: 'Gıda' }]);
  const basliksiz = OV.iceAktarimOku('8,69E+12;Süt;32,75;35\n;;;\n;Yumurta;89;\n;;5;');
  assert.deepEqual(duz(basliksiz.satirlar).map((u) => [u.barkod, u.ad, u.fiyat, u.eski]), [['', 'Yumurta', 89, 0]]);
  assert.deepEqual(duz(basliksiz.reddedilen).map((r) => [r.satir, r.neden.slice(0, 40)]),
    [[1, 'barkod bilimsel gösterimde (8,69E+12): E'], [4, 'ürün adı ve barkod yok']]);
  assert.equal(basliksiz.eksik, true);   // no header: the columns are a guess the user can correct
  assert.deepEqual(duz(OV.urunleriCoz('')), []);
});

test('import of the spreadsheets shops really have: numbers, codes, headers, refused rows', () => {
  // Excel's thousands separator: "1.250" is 1250 where the column writes decimals with a comma or
  // has none; with no decimals anywhere the reading is shown to the user.
  for (const [hucreler, beklenen, belirsiz] of [
    [['1.250', '12,50', '3'], [1250, 12.5, 3], [false, false, false]],
    [['1.250', '12', '3'], [1250, 12, 3], [true, false, false]],
    [['1.250', '12.50'], [1.25, 12.5], [false, false]],
    [['1.234,50', '1.000'], [1234.5, 1000], [false, false]],
    [['?249,90', '₺ 12,00', '15 TL', '2.500.000'], [249.9, 12, 15, 2500000], [false, false, false, false]],
  ]) {
    const b = OV.sayiBicimi(hucreler);
    assert.deepEqual(hucreler.map((h) => OV.sayiOku(h, b).n), beklenen, hucreler.join(' '));
    assert.deepEqual(hucreler.map((h) => !!OV.sayiOku(h, b).belirsiz), belirsiz, hucreler.join(' '));
  }
  assert.equal(OV.sayiOku('abc', {}).okunamadi, true);
  // Codes Excel damaged: scientific notation refused, dropped leading zeros restored where the
  // check digit then holds, wrong check digits named.
  for (const [ham, barkod, red, not] of [
    ['8,69001E+12', '', /bilimsel/, null], ['8.69E12', '', /bilimsel/, null],
    ['36000291452', '0036000291452', null, /sıfırlar eklendi/], ['036000291452', '0036000291452', null, /sıfırlar eklendi/],
    ['869000000000', '869000000000', null, null],     // 12 digits that are not a UPC: the check digit is added later
    ['8690010000000', '8690010000000', null, /kontrol hanesi hatalı/], ['96385075', '96385075', null, /kontrol hanesi hatalı/],
    ['8690000000005', '8690000000005', null, null], ['K-1', 'K-1', null, null],
  ]) {
    const o = OV.barkodOku(ham);
    assert.equal(o.barkod, barkod, ham);
    if (red) assert.match(o.red, red, ham); else assert.equal(o.red, undefined, ham);
    if (not) assert.match(o.not, not, ham); else assert.equal(o.not, undefined, ham);
  }
  // Headers: Turkish ERP words, capitals, a currency in brackets; a stock code stands in for a barcode.
  for (const [baslik, alanlar] of [
    ['Ürün İsmi;Fiyat (TL);GTIN', { ad: 0, fiyat: 1, barkod: 2 }],
    ['STOK KODU;ÜRÜN ADI;PERAKENDE SATIŞ FİYATI', { barkod: 0, ad: 1, fiyat: 2 }],
    ['EAN;Stok Adı;KDV Dahil Satış Fiyatı;Ürün Grubu', { barkod: 0, ad: 1, fiyat: 2, kategori: 3 }],
  ]) assert.deepEqual(duz(OV.iceAktarimOku(baslik + '\n1;2;3;4').sutun), alanlar, baslik);
  // The file of the shop: every row that is not taken is named with its reason.
  const dosya = OV.iceAktarimOku([
    'Barkod;Ürün Adı;Fiyat (TL);Miktar;Birim',
    '8690000000005;Çay;1.250;1.000;g',
    '8,69001E+12;Süt;32,50;;',
    '36000291452;Kola;?249,90;;',
    '8690000000012;Şeker;;;',
    '8690000000029;Un;0,00;;',
    '8690000000005;Çay tekrar;12,00;;',
    ';;;;',
    'ABC;Kalem;abc;;',
  ].join('\r\n'));
  assert.deepEqual(duz(dosya.satirlar).map((u) => [u.satir, u.barkod, u.ad, u.fiyat, u.miktar]),
    [[2, '8690000000005', 'Çay', 1250, 1000], [4, '0036000291452', 'Kola', 249.9, 0], [5, '8690000000012', 'Şeker', 0, 0]]);
  assert.deepEqual(duz(dosya.reddedilen).map((r) => [r.satir, r.neden.split(' (')[0].split(':')[0]]),
    [[3, 'barkod bilimsel gösterimde'], [6, 'fiyat 0,00'], [7, 'aynı barkod dosyada 2. satırda da var'], [9, 'fiyat okunamadı']]);
  // 1.250 is thousands beside 32,50 without a word; 1.000 g has nothing beside it: shown; the restored zeros
  assert.deepEqual(duz(dosya.notlar).map((r) => r.neden.slice(0, 24)), ['Miktar “1.000” binlik ay', 'baştaki sıfırlar eklendi']);
  // Columns chosen by the user where the headers are not recognised.
  const el = OV.iceAktarimOku('A;B;C\nÇay;869;12,5');
  assert.equal(el.eksik, true);
  const secilen = OV.iceAktarimOku('A;B;C\nÇay;869;12,5', { baslikli: true, sutun: { ad: 0, barkod: 1, fiyat: 2 } });
  assert.deepEqual(duz(secilen.satirlar).map((u) => [u.ad, u.barkod, u.fiyat]), [['Çay', '869', 12.5]]);
  // Turkish folding of searches and headers
  assert.deepEqual(['Şeker', 'ÇAY', 'İnci', 'Kıyma', 'IĞDIR', 'Öğün Üzüm'].map(OV.katla), ['seker', 'cay', 'inci', 'kiyma', 'igdir', 'ogun uzum']);
});

test('discount percentage: exact halves up, worked in kuruş', () => {
  for (const [fiyat, eski, yuzde] of [[5.73, 6, 5], [1.79, 2, 11], [45, 50, 10], [12.5, 13, 4], [99.99, 100, 0], [0.5, 1, 50], [10, 0, 0]])
    assert.equal(OV.indirimYuzde({ fiyat, eski }), yuzde, `${eski} → ${fiyat}`);
});

test('CSV export reads back the same', () => {
  const liste = [
    { barkod: '8690000000012', ad: 'Çay; "Rize"', fiyat: 1234.5, eski: 1300, birim: 'kg', miktar: 1, mensei: 'TR', raf: 'A1', kategori: 'İçecek' },
    { barkod: '', ad: 'Çok\nsatırlı', fiyat: 0.5, eski: 0, birim: 'adet', miktar: 0, mensei: '', raf: '', kategori: '' },
  ];
  const csv = OV.csvYaz(liste);
  assert.equal(csv.split('\r\n')[0], 'Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori');
  assert.equal(csv.split('\r\n')[1], '8690000000012;"Çay; ""Rize""";1.234,50;1.300,00;kg;1;TR;A1;İçecek');
  assert.ok(!csv.endsWith('\r\n'));
  const geri = OV.urunleriCoz(csv);
  assert.deepEqual(duz(geri).map((u) => [u.barkod, u.ad, u.fiyat, u.eski, u.birim]), liste.map((u) => [u.barkod, u.ad, u.fiyat, u.eski, u.birim]));
});

test('unit price', () => {
  const durumlar = [[{ fiyat: 45, birim: 'g', miktar: 500 }, '₺90,00 / kg'], [{ fiyat: 30, birim: 'ml', miktar: 250 }, '₺120,00 / lt'],
    [{ fiyat: 90, birim: 'kg', miktar: 2 }, '₺45,00 / kg'], [{ fiyat: 50, birim: 'lt', miktar: '1,5' }, '₺33,33 / lt'],
    [{ fiyat: 12, birim: 'm', miktar: 3 }, '₺4,00 / m'], [{ fiyat: 10, birim: 'adet', miktar: 1 }, ''],
    [{ fiyat: 10, birim: 'kg', miktar: 0 }, ''], [{ birim: 'kg', miktar: 1 }, '']];
  for (const [u, b] of durumlar) assert.equal(OV.birimFiyat(u), b, JSON.stringify(u));
});

test('ERP merge', () => {
  const liste = [
    { id: 'a', barkod: '111', ad: 'Eski ad', fiyat: 10, eski: 0, birim: 'adet', miktar: 0, adet: 3, basildi: 5, fiyatTarih: 1 },
    { id: 'b', barkod: '', erpKod: 'K2', ad: 'B', fiyat: 18, eski: 20, birim: 'kg', miktar: 1, adet: 1 },
    { id: 'c', barkod: '333', ad: 'C', fiyat: 5, eski: 9, birim: '', adet: 2 },
  ];
  const satirlar = [
    { kod: 'K1', barkod: '111', ad: 'Yeni ad', fiyat: 10.004, birim: 'kg', miktar: 2, kategori: 'Gıda', raf: 'R1' },
    { kod: 'K2', barkod: '', ad: 'B2', fiyat: 25, birim: 'adet', miktar: 3 },
    { kod: 'K3', barkod: '333', ad: 'C', fiyat: 6, birim: 'g', miktar: 250 },
    { kod: 'K4', barkod: '999', ad: 'Yeni 1', fiyat: 7 },
    { kod: 'K5', barkod: '999', ad: 'Yeni 2', fiyat: 8 },
    { kod: 'K6', barkod: '777', ad: '', fiyat: 8 },
    { kod: 'K7', barkod: '778', ad: 'Bedava', fiyat: 0 },
  ];
  // The rule itself gives a new list from a known clock and id source and changes nothing given.
  const once = duz(liste);
  let n = 0;
  const saf = OV.erpBirlesimi(liste, satirlar, OV.ortam(50, () => `k${++n}`));
  assert.deepEqual(duz(liste), once);
  assert.deepEqual(duz([saf.yeni, saf.fiyat, saf.urunler.length, saf.urunler[1].fiyatTarih, saf.urunler.slice(3).map((u) => [u.id, u.eklendi])]),
    [2, 2, 5, 50, [['k1', 50], ['k2', 50]]]);
  // The merge the pages call changes the list in place.
  const sonuc = OV.erpBirlestir(liste, satirlar);
  assert.deepEqual(duz(sonuc), { yeni: 2, fiyat: 2, toplam: 7 });
  const [a, b, c, d, e] = liste;
  assert.equal(a.fiyat, 10);  // a change of 0.004 is no change
  assert.equal(a.fiyatTarih, 1);
  assert.deepEqual([a.ad, a.erpKod, a.kaynak, a.birim, a.miktar, a.kategori, a.raf, a.adet, a.basildi], ['Yeni ad', 'K1', 'erp', 'kg', 2, 'Gıda', 'R1', 3, 5]);
  assert.deepEqual([b.fiyat, b.eski, b.birim, b.ad], [25, 0, 'kg', 'B2']);  // former price no longer above: cleared
  assert.deepEqual([c.fiyat, c.eski, c.birim, c.miktar], [6, 9, 'g', 250]);  // still a discount: kept
  assert.equal(liste.length, 5);
  assert.deepEqual([d.barkod, d.ad, d.fiyat, d.eski, d.birim, d.miktar, d.adet, d.kaynak, d.erpKod], ['999', 'Yeni 1', 7, 0, 'adet', 0, 1, 'erp', 'K4']);
  assert.equal(e.ad, 'Yeni 2');
  assert.notEqual(d.id, e.id);
  assert.equal(d.eklendi, d.fiyatTarih);
});
