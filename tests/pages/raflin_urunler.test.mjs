// RAFLİN's product list as a store owner uses it: products typed in, imported, exported, repriced and deleted.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { tarayiciAc } from './tarayici.mjs';
import { raflinIle, belgeBekle, bildirimler, metin, satirlar, urunUret } from './yerel_sayfa.mjs';

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

// The shared fixture: RAFLİN on a list (or none), the page's errors checked at the end.
const CAY = { id: 'c', ad: 'Çay Rize 1000 g', barkod: '8690000000005', fiyat: 189.9, eski: 0, birim: 'g', miktar: 1000, adet: 1 };
const ile = (urunler, fn, belgeler = {}) => raflinIle(tarayici, urunler ? { belgeler: { urunler, ...belgeler } } : undefined, fn);

test('a product typed in: the check digit, the unit price, its row and the counters', () => ile(null, async (r, sayfa) => {
  assert.equal(await metin(sayfa, '#bos b'), 'Henüz ürün yok');
  await sayfa.keyboard.press('Control+n');
  assert.equal(await metin(sayfa, '#dUrunBaslik'), 'Yeni ürün');
  assert.equal(await sayfa.evaluate(() => document.activeElement.id), 'uBarkod');
  await sayfa.keyboard.type('869000000000');
  assert.equal(await metin(sayfa, '#uBilgi'), 'EAN13 barkod geçerli (kontrol hanesiyle: 8690000000005)');
  await sayfa.fill('#uAd', 'Çay Rize 1000 g');
  await sayfa.fill('#uMiktar', '1000');
  await sayfa.selectOption('#uBirim', 'g');
  await sayfa.fill('#uFiyat', '189,90');
  assert.equal(await metin(sayfa, '#uBilgi'), 'EAN13 barkod geçerli (kontrol hanesiyle: 8690000000005) · Birim fiyat: ₺189,90 / kg');
  await sayfa.press('#uFiyat', 'Enter');
  assert.equal(await sayfa.isHidden('#dUrun'), true);
  assert.deepEqual(await bildirimler(sayfa), ['Ürün eklendi ve yazdırma için seçildi.']);
  assert.deepEqual(await satirlar(sayfa), [['8690000000005', 'Çay Rize 1000 gyeni fiyat', '₺189,90', '₺189,90 / kg', '']]);
  assert.deepEqual(await sayfa.$$eval('.sayac b', (e) => e.map((x) => x.textContent)), ['1', '1', '0', '1']);
  await belgeBekle(r.p, 'urunler', (d) => d.length === 1 && d[0].barkod === '8690000000005');
}));

test('the same barcode on another product, and an empty name, are refused', () => ile([CAY], async (r, sayfa) => {
  await sayfa.click('#bYeni');
  await sayfa.fill('#uBarkod', '8690000000005');
  await sayfa.fill('#uAd', 'Çay Filiz');
  await sayfa.fill('#uFiyat', '99');
  await sayfa.click('#uKaydet');
  assert.equal((await bildirimler(sayfa)).at(-1), 'Bu barkod zaten kayıtlı: Çay Rize 1000 g');
  assert.equal(await sayfa.isVisible('#dUrun'), true);
  await sayfa.fill('#uAd', '   ');
  await sayfa.click('#uKaydet');
  assert.equal((await bildirimler(sayfa)).at(-1), 'Ürün adı ve fiyat zorunlu.');
  await sayfa.keyboard.press('Escape');
  assert.equal(await sayfa.isHidden('#dUrun'), true);
}));

test('editing keeps its own barcode; a former price puts the product on discount', () => ile([CAY], async (r, sayfa) => {
  await sayfa.click('#satirlar .duzenle');
  assert.equal(await metin(sayfa, '#dUrunBaslik'), 'Ürünü düzenle');
  assert.equal(await sayfa.evaluate(() => document.activeElement.id), 'uFiyat');
  assert.equal(await sayfa.inputValue('#uFiyat'), '189,90');
  await sayfa.fill('#uFiyat', '159,90');
  await sayfa.fill('#uEski', '189,90');
  await sayfa.click('#uKaydet');
  assert.equal((await bildirimler(sayfa)).at(-1), 'Ürün güncellendi.');
  assert.deepEqual((await satirlar(sayfa))[0].slice(1, 3), ['Çay Rize 1000 gyeni fiyat%16 indirim', '₺189,90₺159,90']);
  const kayit = await belgeBekle(r.p, 'urunler', (d) => d[0]?.fiyat === 159.9);
  assert.deepEqual([kayit.length, kayit[0].barkod, kayit[0].eski, kayit[0].birim, kayit[0].miktar, kayit[0].adet], [1, '8690000000005', 189.9, 'g', 1000, 1]);
}));

test('an edit saved after another window\'s write was merged in while the dialog was open is kept', () => ile([CAY], async (r, sayfa) => {
  await sayfa.click('#satirlar .duzenle');
  // what a merge with another window's write does: the list is replaced by new records
  await sayfa.evaluate(() => { window.RAFLIN.urunler = window.RAFLIN.urunler.map((u) => ({ ...u, adet: 7 })); });
  await sayfa.fill('#uFiyat', '174,90');
  await sayfa.click('#uKaydet');
  assert.equal((await bildirimler(sayfa)).at(-1), 'Ürün güncellendi.');
  const kayit = await belgeBekle(r.p, 'urunler', (d) => d[0]?.fiyat === 174.9);
  assert.deepEqual([kayit.length, kayit[0].id, kayit[0].adet], [1, 'c', 7]);
}));

test('a label count is a whole number 1..99', () => ile([CAY], async (r, sayfa) => {
  await sayfa.fill('#satirlar .adet-g', '150');
  await sayfa.press('#satirlar .adet-g', 'Tab');
  assert.equal(await sayfa.inputValue('#satirlar .adet-g'), '99');
  await belgeBekle(r.p, 'urunler', (d) => d[0].adet === 99);
}));

test('deleting from the dialog asks first', () => ile([CAY], async (r, sayfa) => {
  await sayfa.dblclick('#satirlar td.ad');
  await sayfa.click('#uSil');
  assert.equal(r.sorular.at(-1), '“Çay Rize 1000 g” silinsin mi?');
  await belgeBekle(r.p, 'urunler', (d) => d.length === 0);
  assert.equal(await sayfa.isVisible('#bos'), true);
  assert.equal(await metin(sayfa, '#sSecili'), '0');
}));

// Windows-1254 bytes of a text (the Turkish letters and ASCII only).
function cp1254(s) {
  const tr = { 'ç': 0xe7, 'ğ': 0xf0, 'ı': 0xfd, 'ö': 0xf6, 'ş': 0xfe, 'ü': 0xfc, 'Ç': 0xc7, 'Ğ': 0xd0, 'İ': 0xdd, 'Ö': 0xd6, 'Ş': 0xde, 'Ü': 0xdc };
  return Buffer.from([...s].map((c) => tr[c] ?? c.charCodeAt(0)));
}

test('import of pasted text: new products added, known barcodes repriced, units read, nothing selected', () =>
  ile(urunUret(1, 'Şeker', { barkod: '8690000000012', birim: 'kg', miktar: 1 }), async (r, sayfa) => {
    await sayfa.click('#bIce');
    assert.equal(await metin(sayfa, '#iOnizleme'), 'Henüz okunacak satır yok.');
    assert.equal(await sayfa.isDisabled('#iAktar'), true);
    await sayfa.fill('#iMetin', 'Barkod\tÜrün Adı\tSatış Fiyatı\tBirim\tMiktar\n8690000000012\tŞeker Küp\t64,50\tadet\t\n8690000000005\tÇay Rize\t189,90\tgr\t1000\n');
    assert.equal(await metin(sayfa, '#iOnizleme'), '2 satır okundu · 1 yeni ürün · 1 güncelleme. İlk satır: Şeker Küp · ₺64,50');
    await sayfa.click('#iAktar');
    assert.equal((await bildirimler(sayfa)).at(-1), '1 ürün eklendi, 1 ürünün fiyatı güncellendi.');
    const d = await belgeBekle(r.p, 'urunler', (x) => x.length === 2);
    assert.deepEqual(d.map((u) => [u.ad, u.fiyat, u.birim, u.miktar]), [['Şeker Küp', 64.5, 'kg', 1], ['Çay Rize', 189.9, 'g', 1000]]);
    assert.equal(await metin(sayfa, '#sSecili'), '0');
  }));

test('import of a spreadsheet saved by Turkish Windows: Windows-1254 bytes, semicolons', () => ile(null, async (r, sayfa) => {
  await sayfa.click('#bIce');
  await sayfa.setInputFiles('#iDosya', { name: 'stok.csv', mimeType: 'text/csv',
    buffer: cp1254('Barkod;Ürün adı;Fiyat;Menşe;Kategori\r\n4006381333931;Işıklı Çocuk Güneş Gözlüğü;249,00;;Aksesuar\r\n') });
  await sayfa.waitForFunction(() => document.getElementById('iMetin').value.includes('Işıklı'));
  assert.match(await metin(sayfa, '#iOnizleme'), /^1 satır okundu · 1 yeni ürün · 0 güncelleme\. İlk satır: Işıklı Çocuk Güneş Gözlüğü · ₺249,00$/);
  await sayfa.click('#iAktar');
  const d = await belgeBekle(r.p, 'urunler', (x) => x.length === 1);
  assert.deepEqual([d[0].ad, d[0].barkod, d[0].fiyat, d[0].kategori], ['Işıklı Çocuk Güneş Gözlüğü', '4006381333931', 249, 'Aksesuar']);
}));

const LISTE = [
  { id: 's', ad: 'Şeker Küp', barkod: '8690000000012', fiyat: 64.5, eski: 0, birim: 'kg', miktar: 1, adet: 1 },
  CAY,
  { id: 'g', ad: 'Işıklı Çocuk Güneş Gözlüğü', barkod: '4006381333931', fiyat: 249, eski: 0, birim: 'adet', adet: 1, kategori: 'Aksesuar' },
];
test('export, delete everything, import the exported file: the same list comes back', () => ile(LISTE, async (r, sayfa) => {
  await sayfa.click('#bDisa');
  await sayfa.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent.startsWith('Kaydedildi: ')));
  const yol = (await bildirimler(sayfa)).find((b) => b.startsWith('Kaydedildi: ')).slice('Kaydedildi: '.length);
  assert.match(yol, /\/ORVİKA\/urunler-\d{4}-\d\d-\d\d\.csv$/);
  const csv = readFileSync(yol);
  assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  await sayfa.click('.gez[data-bolum=ayarlar]');
  await sayfa.click('#bHepsiniSil');
  assert.equal(r.sorular.at(-1), 'Tüm ürünler (3) silinsin mi? Bu işlem geri alınamaz.');
  await belgeBekle(r.p, 'urunler', (x) => x.length === 0);
  await sayfa.click('.gez[data-bolum=urunler]');
  await sayfa.click('#bIce');
  await sayfa.setInputFiles('#iDosya', { name: 'geri.csv', mimeType: 'text/csv', buffer: csv });
  await sayfa.waitForFunction(() => document.getElementById('iMetin').value.includes('Işıklı'));
  await sayfa.click('#iAktar');
  const geri = await belgeBekle(r.p, 'urunler', (x) => x.length === 3);
  const ozet = (l) => l.map((u) => [u.barkod, u.ad, u.fiyat, u.birim, u.miktar || 0, u.kategori || '']);
  assert.deepEqual(ozet(geri), ozet(LISTE));
}));

// 601 products of one name and one of another: more than the 600 rows drawn.
const ZEYTIN = { id: 'x', ad: 'Zeytin', barkod: '', fiyat: 50, eski: 0, birim: 'adet', adet: 1, basildi: 5, fiyatTarih: 1 };
const COK = [...urunUret(601, 'Makarna'), ZEYTIN];

test('at most 600 rows are drawn, with a note of how many results there are; "/" goes to the search', () => ile(COK, async (r, sayfa) => {
  assert.equal(await sayfa.$$eval('#satirlar tr[data-id]', (e) => e.length), 600);
  assert.equal(await metin(sayfa, '#satirlar tr.sinir'), 'İlk 600 ürün gösteriliyor — aramayı daraltın (602 sonuç).');
  await sayfa.keyboard.press('/');
  assert.equal(await sayfa.evaluate(() => document.activeElement.id), 'ara');
  await sayfa.keyboard.type('MAKARNA');
  await sayfa.waitForFunction(() => document.querySelector('#satirlar tr.sinir')?.textContent.includes('601 sonuç'));
  assert.equal(await sayfa.$$eval('#satirlar tr[data-id]', (e) => e.length), 600);
}));

test('"select all" takes the whole filtered list, not only the rows drawn', () => ile(COK, async (r, sayfa) => {
  await sayfa.fill('#ara', 'makarna');
  await sayfa.waitForFunction(() => document.querySelector('#satirlar tr.sinir')?.textContent.includes('601 sonuç'));
  await sayfa.check('#hepsi');
  assert.equal(await metin(sayfa, '#sSecili'), '601');
  await sayfa.uncheck('#hepsi');
  assert.equal(await metin(sayfa, '#sSecili'), '0');
  assert.equal(await sayfa.isDisabled('#bToplu'), true);
}));

test('a bulk discount over a selection made across two searches: previewed, rounded to the shop\'s ending, counted', () =>
  ile([...urunUret(12, 'Makarna'), ZEYTIN], async (r, sayfa) => {
    await sayfa.fill('#ara', 'zeytin');
    await sayfa.waitForFunction(() => document.querySelectorAll('#satirlar tr[data-id]').length === 1);
    await sayfa.check('#satirlar .sec');
    await sayfa.fill('#ara', 'makarna 1');
    await sayfa.waitForFunction(() => document.querySelectorAll('#satirlar tr[data-id]').length === 4);
    await sayfa.check('#satirlar tr[data-id="u1"] .sec');
    assert.equal(await sayfa.isChecked('#hepsi'), false);
    await sayfa.click('#bToplu');
    assert.equal(await metin(sayfa, '#dToplu .govde p'), '2 seçili ürünün fiyatı değişecek.');
    await sayfa.selectOption('#tIslem', 'indirim');
    await sayfa.fill('#tDeger', '20');
    assert.deepEqual(await sayfa.$$eval('#tOnizleme div', (e) => e.map((x) => x.textContent)),
      ['Makarna 1: ₺10,00 → ₺8,90 (eski ₺10,00)', 'Zeytin: ₺50,00 → ₺40,90 (eski ₺50,00)']);
    await sayfa.selectOption('#tIslem', 'indirimBitir');
    assert.equal(await sayfa.isDisabled('#tDeger'), true);
    await sayfa.selectOption('#tIslem', 'indirim');
    await sayfa.click('#tUygula');
    assert.equal((await bildirimler(sayfa)).at(-1), '2 ürünün fiyatı güncellendi. Etiketleri “Fiyatı değişenler” ile basabilirsiniz.');
    const d = await belgeBekle(r.p, 'urunler', (x) => x[0].fiyat === 8.9);
    assert.deepEqual([d[0].eski, d[12].fiyat, d[12].eski, d[1].fiyat], [10, 40.9, 50, 11]);
    assert.equal(await metin(sayfa, '#sIndirim'), '2');
    assert.equal(await metin(sayfa, '#sDegisen'), '2');
  }, { 'etiket-ayar': { yuv: '0.9' } }));

test('Delete outside a field deletes the selection after asking, and the selection empties', () =>
  ile([CAY, ZEYTIN, ...urunUret(1, 'Makarna')], async (r, sayfa) => {
    await sayfa.check('#satirlar tr[data-id="c"] .sec');
    await sayfa.check('#satirlar tr[data-id="x"] .sec');
    await sayfa.click('.sayaclar');
    await sayfa.keyboard.press('Delete');
    assert.equal(r.sorular.at(-1), '2 seçili ürün silinsin mi?');
    const d = await belgeBekle(r.p, 'urunler', (x) => x.length === 1);
    assert.equal(d[0].id, 'u1');
    assert.equal(await metin(sayfa, '#sSecili'), '0');
    assert.equal(await metin(sayfa, '#rUrun'), '1');
  }));
