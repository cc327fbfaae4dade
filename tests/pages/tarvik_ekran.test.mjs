// TARVİK's customer screen with a keyboard-wedge scanner, on Playwright's clock.
import { test, before, after } from 'node:test';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { tarayiciAc } from './tarayici.mjs';
import { sayfaAc, belgeBekle, BIP_GOZCUSU } from './yerel_sayfa.mjs';

const URUNLER = [
  { id: 'a', ad: 'Çay Rize 1000 g', barkod: '869000000000', fiyat: 189.9, eski: 229.9, birim: 'g', miktar: 1000, mensei: 'Rize', raf: 'A-12', kategori: 'İçecek' },
  { id: 'b', ad: 'Kalem', barkod: '0400638133393', fiyat: 12, eski: 0, birim: 'adet' },
  { id: 'c', ad: 'Defter', barkod: '123456789012', fiyat: 30, eski: 0, birim: 'adet' },
];

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

// The kiosk with time paused: every timer moves only with runFor.
async function kioskAc(belgeler = {}) {
  const r = await sayfaAc(tarayici, 'tarvik', { belgeler: { urunler: URUNLER, ...belgeler }, saat: true, baslangic: BIP_GOZCUSU });
  await r.sayfa.clock.pauseAt(await r.sayfa.evaluate(() => Date.now() + 1000));
  return r;
}
const gorunen = (s) => s.evaluate(() => ['bekle', 'sonuc', 'yok', 'slayt'].filter((g) => !document.getElementById(g).hidden).join(','));

test('scans with and without Enter, look-up rules, views and their times, beeps and statistics', async () => {
  const r = await kioskAc({ 'fiyat-ayar': { sure: 8 } });
  const s = r.sayfa;
  try {
    assert.equal(await gorunen(s), 'bekle');
    await s.keyboard.type('8690000000005');
    await s.keyboard.press('Enter');
    assert.equal(await gorunen(s), 'sonuc');                // found by the completed form of 869000000000
    assert.deepEqual(await s.evaluate(() => ({
      ad: document.getElementById('sAd').textContent,
      cipler: [...document.querySelectorAll('#sCipler span')].map((x) => x.textContent),
      fiyat: document.getElementById('sFiyat').textContent,
      ind: document.getElementById('sFiyat').classList.contains('ind'),
      rozet: document.getElementById('sRozet').textContent,
      eski: document.getElementById('sEski').textContent,
      birim: document.getElementById('sBirim').textContent,
    })), { ad: 'Çay Rize 1000 g', cipler: ['1.000 g', 'Menşe: Rize', 'Reyon A-12', 'İçecek'], fiyat: '189,90 ₺', ind: true,
      rozet: '%17 İNDİRİM', eski: '₺229,90', birim: '₺189,90 / kg' });

    // A second scan 3 s later replaces the result and gets the full 8 s.
    await s.clock.runFor(3000);
    await s.keyboard.type('400638133393');                  // 12 digits: found under "0" + them
    await s.keyboard.press('Enter');
    assert.equal(await s.$eval('#sAd', (e) => e.textContent), 'Kalem');
    await s.clock.runFor(7900);
    assert.equal(await gorunen(s), 'sonuc');
    await s.clock.runFor(200);
    assert.equal(await gorunen(s), 'bekle');

    // Without Enter: shown 250 ms after the last character; five characters are dropped.
    await s.keyboard.type('0123456789012');                 // 13 digits starting with 0: found without it
    await s.clock.runFor(240);
    assert.equal(await gorunen(s), 'bekle');
    await s.clock.runFor(20);
    assert.equal(await s.$eval('#sAd', (e) => e.textContent), 'Defter');
    await s.clock.runFor(8000);
    await s.keyboard.type('12345');
    await s.clock.runFor(1000);
    assert.equal(await gorunen(s), 'bekle');

    // Not found: its own view, back to waiting after 4.5 s.
    await s.keyboard.type('86999');
    await s.keyboard.type('12');
    await s.keyboard.press('Enter');
    assert.equal(await gorunen(s), 'yok');
    await s.clock.runFor(4400);
    assert.equal(await gorunen(s), 'yok');
    await s.clock.runFor(200);
    assert.equal(await gorunen(s), 'bekle');

    assert.deepEqual(await s.evaluate(() => window.__bipler), [1320, 1320, 1320, 330]);
    await s.clock.runFor(400);
    const ist = await belgeBekle(r.p, 'fiyat-istatistik', (x) => x.y && x.y['8699912']);
    assert.deepEqual(ist, { o: { '869000000000': 1, '0400638133393': 1, '123456789012': 1 }, y: { '8699912': 1 } });
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});

test('idle slides: after bos seconds, one after another, closed by a key; never without titled slides', async () => {
  let r = await kioskAc({ 'fiyat-ayar': { bos: 10, sl: 5, oto: true, slaytlar: [{ e: '', b: 'Hafta sonu', a: 'Her şey ucuz' }] } });
  let s = r.sayfa;
  try {
    await s.clock.runFor(7500);                              // the page started about a second before
    assert.equal(await gorunen(s), 'bekle');
    await s.clock.runFor(4000);
    assert.equal(await gorunen(s), 'bekle,slayt');
    assert.deepEqual(await s.evaluate(() => [...['slE', 'slB', 'slA']].map((i) => document.getElementById(i).textContent)), ['Kampanya', 'Hafta sonu', 'Her şey ucuz']);
    await s.clock.runFor(5000);                              // the discounted product comes next
    assert.deepEqual(await s.evaluate(() => [...['slE', 'slB', 'slA']].map((i) => document.getElementById(i).textContent)), ['%17 indirim', 'Çay Rize 1000 g', '₺229,90₺189,90']);
    assert.equal(await s.$eval('#slayt', (e) => getComputedStyle(e).cursor), 'none');
    await s.keyboard.press('Shift');
    assert.equal(await gorunen(s), 'bekle');
  } finally {
    await r.kapat();
  }
  r = await kioskAc({ 'fiyat-ayar': { bos: 10, oto: false, slaytlar: [{ e: 'Kampanya', b: '', a: 'başlıksız' }] } });
  s = r.sayfa;
  try {
    await s.clock.runFor(120000);
    assert.equal(await gorunen(s), 'bekle');
  } finally {
    await r.kapat();
  }
});

test('a price changed by the label program shows within a minute', async () => {
  const r = await kioskAc();
  const s = r.sayfa;
  try {
    const yeni = URUNLER.map((u) => (u.id === 'b' ? { ...u, fiyat: 14.5 } : u));
    writeFileSync(join(r.p.veri, 'urunler.json'), JSON.stringify(yeni));
    await s.clock.runFor(60000);
    await s.waitForFunction(() => window.TARVIK.urunler.some((u) => u.fiyat === 14.5));
    await s.keyboard.type('0400638133393');
    await s.keyboard.press('Enter');
    assert.equal(await s.$eval('#sFiyat', (e) => e.textContent), '14,50 ₺');
  } finally {
    await r.kapat();
  }
});
