// The shop floor through the portable host: the spreadsheet a store really has, searching without
// Turkish letters, keys after ticking rows, printing after a bulk change, and the kiosk next to a
// scale with a damaged settings document.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { raflinAc, sayfaAc, belgeBekle, bildirimler, metin, BIP_GOZCUSU } from './yerel_sayfa.mjs';
import { saf } from './ov_yukle.mjs';

const OV = saf();
let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

function cp1254(s) {
  const tr = { 'ç': 0xe7, 'ğ': 0xf0, 'ı': 0xfd, 'ö': 0xf6, 'ş': 0xfe, 'ü': 0xfc, 'Ç': 0xc7, 'Ğ': 0xd0, 'İ': 0xdd, 'Ö': 0xd6, 'Ş': 0xde, 'Ü': 0xdc };
  return Buffer.from([...s].map((c) => tr[c] ?? c.charCodeAt(0)));
}
const utf16 = (s) => Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(s, 'utf16le')]);
const ean = (ilk12) => ilk12 + OV.eanKontrol(ilk12);

test('the Excel file with its traps gives the right products and names every row it leaves out', async () => {
  const r = await raflinAc(tarayici, { belgeler: { urunler: [] } });
  const { sayfa } = r;
  try {
    await sayfa.click('#bIce');
    // Windows-1254, "?" for "₺", Excel's thousands dot, a number in scientific notation, lost zeros.
    await sayfa.setInputFiles('#iDosya', { name: 'stok.csv', mimeType: 'text/csv', buffer: cp1254([
      'Stok Kodu;Ürün İsmi;Perakende Satış Fiyatı;Miktar;Birim',
      '8690000000005;Çay Rize;?249,90;1.000;gr',
      '8690000000012;Şeker;1.250;;',
      '8,69001E+12;Süt;32,50;;',
      '36000291452;Kola;?45,00;;',
      '8690000000029;Un;0,00;;',
      '8690000000036;Tuz;;;',
      '8690000000005;Çay Rize (ikinci);250,00;;',
    ].join('\r\n')) });
    await sayfa.waitForFunction(() => document.getElementById('iMetin').value.includes('Şeker'));
    assert.equal(await metin(sayfa, '#iOnizleme'), '7 satır okundu · 3 yeni ürün · 0 güncelleme · 4 satır aktarılmayacak. İlk satır: Çay Rize · ₺249,90');
    assert.deepEqual(await sayfa.$$eval('#iSorunlar li', (e) => e.map((x) => x.textContent.split(' (')[0].split(':').slice(0, 2).join(':'))), [
      '4. satır: barkod bilimsel gösterimde', '6. satır: fiyat 0,00', '7. satır: listede olmayan ürün için fiyat yok', '8. satır: aynı barkod dosyada 2. satırda da var',
      '2. satır: Miktar “1.000” binlik ayraçlı okundu', '5. satır: baştaki sıfırlar eklendi',
    ]);
    await sayfa.click('#iAktar');
    const d = await belgeBekle(r.p, 'urunler', (x) => x.length === 3);
    assert.deepEqual(d.map((u) => [u.barkod, u.ad, u.fiyat, u.miktar]),
      [['8690000000005', 'Çay Rize', 249.9, 1000], ['8690000000012', 'Şeker', 1250, 0], ['0036000291452', 'Kola', 45, 0]]);
    assert.equal((await bildirimler(sayfa)).at(-1), '3 ürün eklendi, 0 ürünün fiyatı güncellendi; 4 satır aktarılmadı.');
    assert.equal(await sayfa.isVisible('#dIce'), true);           // the list stays in front of the user
    assert.equal(await sayfa.$$eval('#iSorunlar li', (e) => e.length), 4);

    // Excel's "Unicode metin": UTF-16 with a byte-order mark, tabs; headers it does not name are chosen by hand.
    await sayfa.click('#dIce .vazgec');
    await sayfa.click('#bIce');
    await sayfa.setInputFiles('#iDosya', { name: 'unicode.txt', mimeType: 'text/plain',
      buffer: utf16('Sütun1\tSütun2\tSütun3\r\nİnci Makarna\t8690000000043\t19,90\r\nÖzel Pirinç\t8690000000050\t89,00\r\n') });
    await sayfa.waitForFunction(() => document.getElementById('iMetin').value.includes('İnci'));
    assert.equal(await sayfa.isVisible('#iSutunlar'), true);
    await sayfa.check('#iBaslikli');
    await sayfa.selectOption('#iSutunListe select[data-i="0"]', 'ad');
    await sayfa.selectOption('#iSutunListe select[data-i="1"]', 'barkod');
    await sayfa.selectOption('#iSutunListe select[data-i="2"]', 'fiyat');
    assert.match(await metin(sayfa, '#iOnizleme'), /^2 satır okundu · 2 yeni ürün · 0 güncelleme\. İlk satır: İnci Makarna · ₺19,90$/);
    await sayfa.click('#iAktar');
    const d2 = await belgeBekle(r.p, 'urunler', (x) => x.length === 5);
    assert.deepEqual(d2.slice(3).map((u) => [u.ad, u.barkod, u.fiyat]), [['İnci Makarna', '8690000000043', 19.9], ['Özel Pirinç', '8690000000050', 89]]);
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});

test('search without Turkish letters, one category per spelling, keys after ticking, print after a bulk change', async () => {
  const urunler = [
    { id: 'a', ad: 'Şeker Küp 750 g', barkod: '8690000000012', fiyat: 12.5, kategori: 'bakliyat', basildi: 9, fiyatTarih: 1, adet: 1 },
    { id: 'b', ad: 'Çay Rize', barkod: '8690000000005', fiyat: 189.9, kategori: 'Bakliyat', basildi: 9, fiyatTarih: 1, adet: 1 },
    { id: 'c', ad: 'İnci Kıyma', barkod: '8690000000029', fiyat: 480, kategori: 'Bakliyat', basildi: 9, fiyatTarih: 1, adet: 1 },
    { id: 'd', ad: 'Kalem', barkod: 'K-1', fiyat: 12.5, kategori: 'Kırtasiye', basildi: 9, fiyatTarih: 1, adet: 1 },
  ];
  const r = await raflinAc(tarayici, { belgeler: { urunler, 'etiket-ayar': { yuv: '0.9' } } });
  const { sayfa } = r;
  try {
    // the exact and the folded search show the same rows (the search redraws after a short pause,
    // so each waits for its own rows)
    const satirlarOlsun = (b) => sayfa.waitForFunction((x) => [...document.querySelectorAll('#satirlar tr[data-id]')].map((t) => t.dataset.id).join('') === x, b);
    for (const [tam, katli, beklenen] of [['Şeker', 'seker', 'a'], ['ŞEKER', 'SEKER', 'a'], ['Çay', 'cay', 'b'], ['İnci', 'INCI', 'c'], ['Kıyma', 'kiyma', 'c']]) {
      await sayfa.fill('#ara', tam);
      await satirlarOlsun(beklenen);
      await sayfa.fill('#ara', 'zzz');
      await satirlarOlsun('');
      await sayfa.fill('#ara', katli);
      await satirlarOlsun(beklenen);
    }
    await sayfa.fill('#ara', '');
    assert.deepEqual(await sayfa.$$eval('#kategori option', (e) => e.map((o) => o.textContent)), ['Tüm kategoriler', 'Bakliyat', 'Kırtasiye']);
    await sayfa.selectOption('#kategori', 'Bakliyat');
    await sayfa.waitForFunction(() => document.querySelectorAll('#satirlar tr[data-id]').length === 3);
    await sayfa.selectOption('#kategori', '');
    await sayfa.waitForFunction(() => document.querySelectorAll('#satirlar tr[data-id]').length === 4);

    // "/" and Delete right after ticking: a check box is no field.
    await sayfa.check('tr[data-id="d"] .sec');
    await sayfa.keyboard.press('/');
    assert.equal(await sayfa.evaluate(() => document.activeElement.id), 'ara');
    await sayfa.check('tr[data-id="d"] .sec').catch(() => {});
    await sayfa.focus('tr[data-id="d"] .sec');
    await sayfa.keyboard.press('Delete');
    assert.equal(r.sorular.at(-1), '1 seçili ürün silinsin mi?');
    await belgeBekle(r.p, 'urunler', (x) => x.length === 3);

    // A bulk discount over three ticked rows: one would not fall (",90" rounding); the print section
    // then offers exactly the two that changed.
    await sayfa.check('#hepsi');
    await sayfa.click('#bToplu');
    await sayfa.selectOption('#tIslem', 'indirim');
    await sayfa.fill('#tDeger', '2');
    await sayfa.click('#tUygula');
    await belgeBekle(r.p, 'urunler', (x) => x.filter((u) => u.eski).length === 2);
    assert.ok((await bildirimler(sayfa)).includes('Fiyatı düşmeyeceği için indirim uygulanmadı: Şeker Küp 750 g.'));
    await sayfa.click('.gez[data-bolum=yazdir]');
    assert.equal(await sayfa.isChecked('input[name=kaynak][value=secili]'), true);
    assert.equal(await metin(sayfa, '#ozet'), '2 ürün · 2 etiket · 1 sayfa');
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});

test('the kiosk: a scale label shows weight and price; a damaged settings document leaves it scanning; RAFLİN prices in seconds', async () => {
  const urunler = [
    { id: 'k', ad: 'Dana Kıyma', barkod: '01234', fiyat: 480, birim: 'kg', miktar: 1 },
    { id: 'c', ad: 'Çay', barkod: '8690000000005', fiyat: 50, birim: 'adet' },
  ];
  // Limits out of range, slides that are no objects, a scale layout of its own.
  const ayar = { sure: 0.2, bos: -5, sl: 'x', slaytlar: [null, 7, 'yazı', { b: 'Kampanya', a: 5 }], terazi: { onek: '28', kod: 5, tur: 'agirlik', ondalik: 3 } };
  const r = await sayfaAc(tarayici, 'tarvik', { belgeler: { urunler, 'fiyat-ayar': ayar }, saat: true, baslangic: BIP_GOZCUSU });
  const s = r.sayfa;
  try {
    await s.clock.pauseAt(await s.evaluate(() => Date.now() + 1000));
    assert.deepEqual(await s.evaluate(() => [TARVIK.ayar.sure, TARVIK.ayar.bos, TARVIK.ayar.sl, TARVIK.ayar.slaytlar.length]), [3, 10, 7, 1]);
    await s.keyboard.type(ean('280123400750'));
    await s.keyboard.press('Enter');
    assert.deepEqual(await s.evaluate(() => ({
      ad: document.getElementById('sAd').textContent,
      cip: document.querySelector('#sCipler span').textContent,
      fiyat: document.getElementById('sFiyat').textContent,
      birim: document.getElementById('sBirim').textContent,
    })), { ad: 'Dana Kıyma', cip: 'Tartı: 0,750 kg', fiyat: '360,00 ₺', birim: '₺480,00 / kg' });

    // The administration opens and closes over the damaged slides; scanning goes on.
    await s.keyboard.press('F10');
    await s.keyboard.type('7391');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
    assert.equal(await s.$$eval('#ySlaytlar .slayt-satiri', (e) => e.length), 1);
    await s.click('#yDon');
    await s.keyboard.type('8690000000005');
    await s.keyboard.press('Enter');
    assert.equal(await s.$eval('#sAd', (e) => e.textContent), 'Çay');

    // A price written by RAFLİN is read within seconds, not at the next minute.
    // (at most 15 s of the kiosk's clock, so the one-minute reading cannot be what finds it)
    writeFileSync(join(r.p.veri, 'urunler.json'), JSON.stringify(urunler.map((u) => (u.id === 'c' ? { ...u, fiyat: 55.5 } : u))));
    let goruldu = false;
    for (let i = 0; i < 5 && !goruldu; i++) {
      await s.clock.runFor(3000);
      goruldu = await s.waitForFunction(() => TARVIK.urunler.some((u) => u.fiyat === 55.5), null, { timeout: 3000 }).then(() => true, () => false);
    }
    assert.equal(goruldu, true);
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});
