// TARVİK's administration: the way in, PIN handling and storage, settings limits, import, quick
// price fix (seen by RAFLİN), statistics.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { sayfaAc, raflinAc, belge, belgeBekle, bildirimler, metin, BIP_GOZCUSU } from './yerel_sayfa.mjs';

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

test('the way in: corner taps, F10, wrong and right PIN; nothing is scanned or shown while open', async () => {
  const r = await kioskAc({ belgeler: { urunler: URUNLER, 'fiyat-ayar': { bos: 10 } } });
  const s = r.sayfa;
  try {
    for (let i = 0; i < 4; i++) await kose(s);
    await s.clock.runFor(1900);
    await kose(s);
    assert.equal(await acik(s, 'pin'), false);               // four quick taps, then the counter fell back
    for (let i = 0; i < 5; i++) { await kose(s); await s.clock.runFor(2000); }
    assert.equal(await acik(s, 'pin'), false);               // five slow taps
    for (let i = 0; i < 5; i++) { await kose(s); await s.clock.runFor(1700); }
    assert.equal(await acik(s, 'pin'), true);                // five taps within 1.8 s of each other
    assert.equal(await metin(s, '#pin h2'), 'Yönetici girişi');

    await pinGir(s, '123');
    assert.equal(await noktalar(s), 3);
    await s.click('#pin [data-t="←"]');
    assert.equal(await noktalar(s), 2);
    await pinGir(s, '45');
    assert.equal(await noktalar(s), 4);
    await s.clock.runFor(300);
    assert.equal(await noktalar(s), 0);                      // wrong: a low beep and an empty entry
    assert.deepEqual(await s.evaluate(() => window.__bipler), [330]);
    await s.keyboard.press('Escape');
    assert.equal(await acik(s, 'pin'), false);

    await s.keyboard.press('F10');
    assert.equal(await acik(s, 'pin'), true);
    await s.keyboard.type('7391');                           // the factory PIN of the build
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
    assert.deepEqual(await bildirimler(s), ['Güvenlik için Ayarlar sekmesinden PIN kodunu değiştirin.']);

    await s.keyboard.type('8690000000005');
    await s.keyboard.press('Enter');
    await s.clock.runFor(60000);
    assert.equal(await acik(s, 'sonuc'), false);
    assert.equal(await acik(s, 'slayt'), false);
    assert.deepEqual(await s.evaluate(() => window.__bipler), [330]);
    await s.keyboard.press('Escape');
    assert.equal(await acik(s, 'yonetim'), false);
    assert.equal(await acik(s, 'bekle'), true);
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});

test('settings limits; the PIN is stored only as a digest, with or without Web Crypto; an older PIN is replaced', async () => {
  let r = await kioskAc({ belgeler: { urunler: URUNLER } });
  let s = r.sayfa;
  const kok = r.p.kok;
  try {
    await s.keyboard.press('F10');
    await s.keyboard.type('7391');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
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
    await s.fill('#aPin', '4826');
    await s.press('#aPin', 'Tab');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent === 'PIN güncellendi.'));
    assert.equal(await s.inputValue('#aPin'), '');
    await s.clock.runFor(400);
    const ayar = await belgeBekle(r.p, 'fiyat-ayar', (a) => a.pinOz && a.sure === 3);
    assert.equal(JSON.stringify(ayar).includes('4826'), false);
    assert.equal('pin' in ayar, false);
  } finally {
    await r.kapat({ sakla: true });
  }

  // The same digest is checked by the page's own PBKDF2 where Web Crypto is missing.
  r = await kioskAc({ kok, baslangic: ';Object.defineProperty(Crypto.prototype, "subtle", { get: () => undefined });' });
  s = r.sayfa;
  try {
    assert.equal(await s.evaluate(() => window.crypto.subtle), undefined);
    await s.keyboard.press('F10');
    await s.keyboard.type('7391');
    await s.waitForFunction(() => window.__bipler.length === 1);
    await s.clock.runFor(300);
    await s.keyboard.type('4826');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
    assert.deepEqual(await bildirimler(s), []);              // no factory-PIN warning any more
    assert.equal(await s.inputValue('#aSure'), '3');
  } finally {
    await r.kapat();
  }

  // A document of an older version with the four digits in the clear.
  r = await kioskAc({ belgeler: { 'fiyat-ayar': { pin: '2468', ad: 'Yıldız' } } });
  s = r.sayfa;
  try {
    await s.clock.runFor(400);
    const ayar = await belgeBekle(r.p, 'fiyat-ayar', (a) => a.pinOz);
    assert.equal(JSON.stringify(ayar).includes('2468'), false);
    assert.equal(ayar.ad, 'Yıldız');
    await s.keyboard.press('F10');
    await s.keyboard.type('2468');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
  } finally {
    await r.kapat();
  }
});

test('import, quick price fix seen by RAFLİN at its next start, statistics export and reset', async () => {
  const r = await kioskAc({ belgeler: { urunler: URUNLER, 'fiyat-istatistik': { o: { 'D-1': 4 }, y: { 111: 2, 222: 1 } } } });
  const s = r.sayfa;
  try {
    await s.keyboard.press('F10');
    await s.keyboard.type('7391');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
    assert.equal(await metin(s, '#yUrunSayi'), '2');
    await s.fill('#yMetin', 'Barkod;Ürün adı;Fiyat;Eski fiyat\n869000000000;Çay Filiz;189,90;199,90\n555;Simit;15;\n');
    assert.equal(await metin(s, '#yAktarDurum'), '2 satır okundu');
    await s.click('#yAktar');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent.includes('ürün eklendi')));
    assert.equal((await bildirimler(s)).at(-1), '1 ürün eklendi, 0 fiyat güncellendi.');
    let d = belge(r.p, 'urunler');
    assert.deepEqual([d[0].ad, d[0].fiyat, d[0].eski, d[0].fiyatTarih, d.length, d[2].ad], ['Çay Filiz', 189.9, 229.9, 1, 3, 'Simit']);
    assert.equal(await s.inputValue('#yMetin'), '');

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
    d = belge(r.p, 'urunler');
    assert.deepEqual([d[1].fiyat, d[1].fiyatTarih > 5], [32.5, true]);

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
  } finally {
    await r.kapat({ sakla: true });
  }

  // The label program, started afterwards on the same documents, marks the product.
  const raf = await raflinAc(tarayici, { kok: r.p.kok });
  try {
    const satir = await raf.sayfa.$$eval('#satirlar tr[data-id] td.ad', (e) => e.map((x) => x.textContent));
    assert.deepEqual(satir, ['Çay Filiz%17 indirim', 'Defteryeni fiyat', 'Simityeni fiyat']);
    // ...and its next label carries the date of the kiosk's fix, which also entered the history.
    const defter = belge(r.p, 'urunler').find((u) => u.ad === 'Defter');
    assert.deepEqual(defter.fiyatGecmisi, [[1, 30], [defter.fiyatTarih, 32.5]]);
    await raf.sayfa.click('.gez[data-bolum=yazdir]');
    await raf.sayfa.check('input[name=kaynak][value=degisen]');
    const tarih = await raf.sayfa.evaluate((t) => OV.tarihKisa(t), defter.fiyatTarih);
    assert.match(await metin(raf.sayfa, '#onizleme .et:nth-child(1) .ds'), new RegExp(tarih.replace(/\./g, '\\.') + '$'));
  } finally {
    await raf.kapat();
  }
});
