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
  const baslikli = OV.urunleriCoz('Barkod\tÜrün Adı\tSatış Fiyatı\tBirim\tMiktar\n8690000000012\tÇay\t₺1.234,50\tKilo\t1\n\tŞeker\t12,5\tgr\t500\n\t\t\t\t\n');
  assert.deepEqual(duz(baslikli), [
    { barkod: '8690000000012', ad: 'Çay', fiyat: 1234.5, eski: 0, birim: 'kg', miktar: 1, mensei: '', raf: '', kategori: '' },
    { barkod: '', ad: 'Şeker', fiyat: 12.5, eski: 0, birim: 'g', miktar: 500, mensei: '', raf: '', kategori: '' },
  ]);
  const kelimeler = OV.urunleriCoz('STOK_ADI;KDV.DAHİL..FİYAT;Eski Fiyat;Menşei;Reyon;Stok Grubu;Barkod_No\nUn;45,90;49,90;Türkiye;A-3;Gıda;869 0000 000029');
  assert.deepEqual(duz(kelimeler), [{ barkod: '8690000000029', ad: 'Un', fiyat: 45.9, eski: 49.9, birim: 'adet', miktar: 0, mensei: 'Türkiye', raf: 'A-3', kategori: 'Gıda' }]);
  const basliksiz = OV.urunleriCoz('8,69E+12;Süt;32,75;35\n;;;\n;Yumurta;89;\n;;5;');
  assert.deepEqual(duz(basliksiz).map((u) => [u.barkod, u.ad, u.fiyat, u.eski]), [['8690000000000', 'Süt', 32.75, 35], ['', 'Yumurta', 89, 0]]);
  assert.deepEqual(duz(OV.urunleriCoz('')), []);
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
  const sonuc = OV.erpBirlestir(liste, [
    { kod: 'K1', barkod: '111', ad: 'Yeni ad', fiyat: 10.004, birim: 'kg', miktar: 2, kategori: 'Gıda', raf: 'R1' },
    { kod: 'K2', barkod: '', ad: 'B2', fiyat: 25, birim: 'adet', miktar: 3 },
    { kod: 'K3', barkod: '333', ad: 'C', fiyat: 6, birim: 'g', miktar: 250 },
    { kod: 'K4', barkod: '999', ad: 'Yeni 1', fiyat: 7 },
    { kod: 'K5', barkod: '999', ad: 'Yeni 2', fiyat: 8 },
    { kod: 'K6', barkod: '777', ad: '', fiyat: 8 },
    { kod: 'K7', barkod: '778', ad: 'Bedava', fiyat: 0 },
  ]);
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
