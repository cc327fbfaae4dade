// TARVİK's administration, one behaviour per test: the way in, PIN handling and storage, settings
// limits, import, quick price fix (seen by RAFLİN), statistics.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { sayfaAc, raflinIle, belge, belgeBekle, bildirimler, metin, BIP_GOZCUSU } from './yerel_sayfa.mjs';

const URUNLER = [
  { id: 'a', ad: 'Çay Rize 1000 g', barkod: '869000000000', fiyat: 189.9, eski: 229.9, birim: 'g', miktar: 1000, basildi: 5, fiyatTarih: 1 },
  { id: 'b', ad: 'Defter', barkod: 'D-1', fiyat: 30, eski: 0, birim: 'adet', basildi: 5, fiyatTarih: 1 },
];

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

async function kioskAc(secenek = {}) {
  const r = await sayfaAc(tarayici, 'tarvik', { saat: true, ...secenek, baslangic: BIP_GOZCUSU + (secenek.baslangic || '') });
  await r.sayfa.clock.pauseAt(await r.sayfa.evaluate(() => Date.now() + 1000));
  return r;
}
const acik = (s, id) => s.evaluate((i) => !document.getElementById(i).hidden, id);
const noktalar = (s) => s.$$eval('#pinNokta i.dolu', (e) => e.length);
const kose = (s) => s.mouse.click(1366 - 20, 20);
async function pinGir(s, pin) {
  for (const c of pin) await s.click(`#pin [data-t="${c}"]`);
}
// kioskIle(options, fn) → fn(r, page) on a kiosk of its own; no page error may have happened,
// and the program is closed in any case (its folder kept with `sakla`).
async function kioskIle(secenek, fn) {
  const r = await kioskAc(secenek);
  try {
    await fn(r, r.sayfa);
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat({ sakla: secenek.sakla });
  }
}
async function yonetimAc(s, pin = '7391') {
  await s.keyboard.press('F10');
  await s.keyboard.type(pin);
  await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
}

test('the way in: five corner taps within 1.8 s of each other, and no fewer or slower', async () => {
  await kioskIle({ belgeler: { urunler: URUNLER } }, async (r, s) => {
    for (let i = 0; i < 4; i++) await kose(s);
    await s.clock.runFor(1900);
    await kose(s);
    assert.equal(await acik(s, 'pin'), false);               // four quick taps, then the counter fell back
    for (let i = 0; i < 5; i++) { await kose(s); await s.clock.runFor(2000); }
    assert.equal(await acik(s, 'pin'), false);               // five slow taps
    for (let i = 0; i < 5; i++) { await kose(s); await s.clock.runFor(1700); }
    assert.equal(await acik(s, 'pin'), true);
    assert.equal(await metin(s, '#pin h2'), 'Yönetici girişi');
  });
});

test('a wrong PIN: the dots follow the keys, then a low beep and an empty entry; Escape closes', async () => {
  await kioskIle({ belgeler: { urunler: URUNLER } }, async (r, s) => {
    await s.keyboard.press('F10');
    await pinGir(s, '123');
    assert.equal(await noktalar(s), 3);
    await s.click('#pin [data-t="←"]');
    assert.equal(await noktalar(s), 2);
    await pinGir(s, '45');
    assert.equal(await noktalar(s), 4);
    await s.clock.runFor(300);
    assert.equal(await noktalar(s), 0);
    assert.deepEqual(await s.evaluate(() => window.__bipler), [330]);
    await s.keyboard.press('Escape');
    assert.equal(await acik(s, 'pin'), false);
  });
});

test('the factory PIN opens the administration with a warning; nothing is scanned or shown while it is open', async () => {
  await kioskIle({ belgeler: { urunler: URUNLER, 'fiyat-ayar': { bos: 10 } } }, async (r, s) => {
    await yonetimAc(s);                                      // the factory PIN of the build
    assert.deepEqual(await bildirimler(s), ['Güvenlik için Ayarlar sekmesinden PIN kodunu değiştirin.']);
    await s.keyboard.type('8690000000005');
    await s.keyboard.press('Enter');
    await s.clock.runFor(60000);
    assert.equal(await acik(s, 'sonuc'), false);
    assert.equal(await acik(s, 'slayt'), false);
    assert.deepEqual(await s.evaluate(() => window.__bipler), []);
    await s.keyboard.press('Escape');
    assert.equal(await acik(s, 'yonetim'), false);
    assert.equal(await acik(s, 'bekle'), true);
  });
});

test('settings limits: a PIN of other than four digits is refused, the display time is kept within 3–60 s', async () => {
  await kioskIle({ belgeler: { urunler: URUNLER } }, async (r, s) => {
    await yonetimAc(s);
    await s.click('[data-sekme=ayarlar]');
    await s.fill('#aPin', '123');
    await s.press('#aPin', 'Tab');
    assert.equal((await bildirimler(s)).at(-1), 'PIN 4 rakam olmalı.');
    assert.equal(await s.inputValue('#aPin'), '');
    for (const [v, beklenen] of [['100', '60'], ['x', '3']]) {
      await s.fill('#aSure', v);
      await s.press('#aSure', 'Tab');
      assert.equal(await s.inputValue('#aSure'), beklenen);
    }
    await s.clock.runFor(400);
    await belgeBekle(r.p, 'fiyat-ayar', (a) => a.sure === 3);
  });
});

test('a new PIN is stored only as a digest, which the page checks itself where Web Crypto is missing', async () => {
  let kok;
  await kioskIle({ belgeler: { urunler: URUNLER }, sakla: true }, async (r, s) => {
    kok = r.p.kok;
    await yonetimAc(s);
    await s.click('[data-sekme=ayarlar]');
    await s.fill('#aPin', '4826');
    await s.press('#aPin', 'Tab');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent === 'PIN güncellendi.'));
    assert.equal(await s.inputValue('#aPin'), '');
    await s.clock.runFor(400);
    const ayar = await belgeBekle(r.p, 'fiyat-ayar', (a) => a.pinOz);
    assert.equal(JSON.stringify(ayar).includes('4826'), false);
    assert.equal('pin' in ayar, false);
  });

  const webCryptoYok = ';Object.defineProperty(Crypto.prototype, "subtle", { get: () => undefined });';
  await kioskIle({ kok, baslangic: webCryptoYok }, async (r, s) => {
    assert.equal(await s.evaluate(() => window.crypto.subtle), undefined);
    await s.keyboard.press('F10');
    await s.keyboard.type('7391');
    await s.waitForFunction(() => window.__bipler.length === 1);   // the factory PIN no longer opens it
    await s.clock.runFor(300);
    await s.keyboard.type('4826');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
    assert.deepEqual(await bildirimler(s), []);              // no factory-PIN warning any more
  });
});

test('a PIN stored in the clear by an older version becomes a digest and still opens the administration', async () => {
  await kioskIle({ belgeler: { 'fiyat-ayar': { pin: '2468', ad: 'Yıldız' } } }, async (r, s) => {
    await s.clock.runFor(400);
    const ayar = await belgeBekle(r.p, 'fiyat-ayar', (a) => a.pinOz);
    assert.equal(JSON.stringify(ayar).includes('2468'), false);
    assert.equal(ayar.ad, 'Yıldız');
    await yonetimAc(s, '2468');
  });
});

test('import from pasted text adds new products and renames known ones; an unchanged price keeps its old price and date', async () => {
  await kioskIle({ belgeler: { urunler: URUNLER } }, async (r, s) => {
    await yonetimAc(s);
    assert.equal(await metin(s, '#yUrunSayi'), '2');
    await s.fill('#yMetin', 'Barkod;Ürün adı;Fiyat;Eski fiyat\n869000000000;Çay Filiz;189,90;199,90\n555;Simit;15;\n');
    assert.equal(await metin(s, '#yAktarDurum'), '2 satır okundu');
    await s.click('#yAktar');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent.includes('ürün eklendi')));
    assert.equal((await bildirimler(s)).at(-1), '1 ürün eklendi, 0 fiyat güncellendi.');
    const d = await belgeBekle(r.p, 'urunler', (x) => x.length === 3);
    assert.deepEqual([d[0].ad, d[0].fiyat, d[0].eski, d[0].fiyatTarih, d[2].ad], ['Çay Filiz', 189.9, 229.9, 1, 'Simit']);
    assert.equal(await s.inputValue('#yMetin'), '');
  });
});

test('a quick price fix is saved, and RAFLİN started afterwards marks the product and dates its next label by it', async () => {
  let kok;
  await kioskIle({ belgeler: { urunler: URUNLER }, sakla: true }, async (r, s) => {
    kok = r.p.kok;
    await yonetimAc(s);
    await s.fill('#yAra', 'DEFTER');
    assert.equal(await metin(s, '#yBilgi'), 'Defter · şu an ₺30,00');
    await s.fill('#yAra', 'zzz');
    assert.equal(await metin(s, '#yBilgi'), 'Bulunamadı');
    await s.click('#yFiyatKaydet');
    assert.equal((await bildirimler(s)).at(-1), 'Ürün ve fiyat seçin.');
    await s.fill('#yAra', 'D-1');
    await s.fill('#yFiyat', '32,5');
    await s.click('#yFiyatKaydet');
    await s.waitForFunction(() => document.getElementById('yBilgi').textContent === '');
    assert.equal((await bildirimler(s)).at(-1), 'Defter: ₺32,50 (RAFLİN\'te “fiyatı değişen” olarak işaretlendi)');
    const d = await belgeBekle(r.p, 'urunler', (x) => x[1].fiyat === 32.5);
    assert.equal(d[1].fiyatTarih > 5, true);
  });

  await raflinIle(tarayici, { kok }, async (raf, s) => {
    const satir = await s.$$eval('#satirlar tr[data-id] td.ad', (e) => e.map((x) => x.textContent));
    assert.deepEqual(satir, ['Çay Rize 1000 g%17 indirim', 'Defteryeni fiyat']);
    const defter = belge(raf.p, 'urunler').find((u) => u.ad === 'Defter');
    assert.deepEqual(defter.fiyatGecmisi, [[1, 30], [defter.fiyatTarih, 32.5]]);   // the fix entered the history
    await s.click('.gez[data-bolum=yazdir]');
    await s.check('input[name=kaynak][value=degisen]');
    const tarih = await s.evaluate((t) => OV.tarihKisa(t), defter.fiyatTarih);
    assert.match(await metin(s, '#onizleme .et:nth-child(1) .ds'), new RegExp(tarih.replace(/\./g, '\\.') + '$'));
  });
});

test('statistics: most scanned, barcodes not found, exported as CSV to the documents folder, then reset', async () => {
  await kioskIle({ belgeler: { urunler: URUNLER, 'fiyat-istatistik': { o: { 'D-1': 4 }, y: { 111: 2, 222: 1 } } } }, async (r, s) => {
    await yonetimAc(s);
    await s.click('[data-sekme=istatistik]');
    assert.deepEqual(await s.$$eval('#yIstTablo tr', (e) => e.map((x) => x.textContent)), ['DefterD-14']);
    assert.equal(await metin(s, '#yBulunamayan'), 'Bulunamayan barkodlar: 111, 222');
    await s.click('#yIstDisa');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent.startsWith('Kaydedildi: ')));
    const yol = (await bildirimler(s)).find((b) => b.startsWith('Kaydedildi: ')).slice('Kaydedildi: '.length);
    assert.equal(yol, join(r.p.kok, 'Belgeler', 'ORVİKA', 'bulunamayan-barkodlar.csv'));
    assert.equal(readFileSync(yol, 'utf8'), '\uFEFFBarkod;Okutma\r\n111;2\r\n222;1');
    await s.click('#yIstSifirla');
    assert.equal(r.sorular.at(-1), 'İstatistik sıfırlansın mı?');
    assert.deepEqual(await belgeBekle(r.p, 'fiyat-istatistik', (x) => !Object.keys(x.y).length), { o: {}, y: {} });
    assert.equal(await metin(s, '#yIstTablo'), 'Henüz okutma yok.');
  });
});
