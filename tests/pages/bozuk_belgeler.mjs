// A page started again and again on damaged stored documents (seeded): it still draws, answers a
// scan, opens its settings and saves a well-formed document, with no unhandled error. One test
// file per program (bozuk_belgeler_*.test.mjs) runs this.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { sayfaAc, belgeBekle, urunUret } from './yerel_sayfa.mjs';

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(async () => { await tarayici?.close(); });

let tohum = 1216;
const zar = (n) => { tohum = (tohum * 1103515245 + 12345) % 2147483648; return tohum % n; };
const COP = [null, 5, -1, 1e308, 'x', '', '12,50', {}, [], true, [1, 'a'], { a: null }];
// A document with some of its fields (or itself) replaced by values of the wrong kind.
function boz(deger) {
  if (zar(8) === 0) return COP[zar(COP.length)];
  if (Array.isArray(deger)) return deger.map((u) => (zar(4) === 0 ? COP[zar(COP.length)] : boz(u)));
  if (deger && typeof deger === 'object') {
    const k = { ...deger };
    for (const a of Object.keys(k)) if (zar(3) === 0) k[a] = COP[zar(COP.length)];
    return k;
  }
  return deger;
}
const BELGELER = {
  urunler: urunUret(4, 'Ürün', { barkod: '8690000000005', kategori: 'Gıda', miktar: 1, mensei: 'Türkiye' }),
  'urun-kaynak': { jeton: 'QZT-0123456789ABCDEF0001', oto: false, son: 1797459185044, firma: 'Deneme', adet: 2 },
  'etiket-ayar': { sablon: 'a4-3x8', magaza: 'Köşe', renk: 'kirmizi' },
  'fiyat-ayar': { ad: 'Köşe Market', alt: 'Fiyat gör', sure: 6, bos: 30 },
  'fiyat-istatistik': { toplam: 3, bulunan: 2, gunler: {} },
};

// The text written for a document: usually its (damaged) JSON; sometimes cut short, with NUL
// bytes, or behind the byte-order mark Notepad writes.
function metin(deger) {
  const j = JSON.stringify(deger) ?? 'null';
  switch (zar(12)) {
    case 0: return j.slice(0, zar(Math.max(1, j.length)));
    case 1: return j.slice(0, 3) + '\u0000\u0000' + j.slice(3);
    case 2: return '\uFEFF' + j;
    default: return j;
  }
}

const TUR = 150;
export function bozukBelgeler(program) {
  test(`${program}: ${TUR} damaged sets of documents, the page stays usable`, async () => {
    const s = await sayfaAc(tarayici, program, { belgeler: BELGELER });
    try {
      for (let tur = 0; tur < TUR; tur++) {
        for (const [ad, deger] of Object.entries(BELGELER)) writeFileSync(join(s.p.veri, `${ad}.json`), metin(boz(deger)));
        await s.sayfa.reload();
        await s.sayfa.waitForSelector('body[data-hazir]');
        if (program === 'raflin') {
          // the list draws, the settings open, a save writes a well-formed list
          await s.sayfa.waitForSelector('#satirlar', { state: 'attached' });
          if (tur % 10 === 0) {
            await s.sayfa.click('.gez[data-bolum=ayarlar]');
            await s.sayfa.waitForSelector('#ayarlar', { state: 'visible' });
            await s.sayfa.click('.gez[data-bolum=yazdir]');
            await s.sayfa.waitForSelector('#yazdir', { state: 'visible' });
          }
          await s.sayfa.evaluate((t) => { RAFLIN.urunler.push({ id: 'yeni' + t, ad: 'Yeni', fiyat: 1 }); RAFLIN.kaydet(); }, tur);
          const d = await belgeBekle(s.p, 'urunler', (x) => Array.isArray(x) && x.some((u) => u?.id === 'yeni' + tur));
          assert.ok(d.every((u) => u && typeof u === 'object' && typeof u.id === 'string' && typeof u.fiyat === 'number'), `round ${tur}: a well-formed list`);
        } else {
          // a scan answers; now and then the administration opens and closes
          await s.sayfa.keyboard.type('8690000000005');
          await s.sayfa.keyboard.press('Enter');
          await s.sayfa.waitForFunction(() => !document.getElementById('sonuc').hidden || !document.getElementById('yok').hidden);
          await s.sayfa.keyboard.press('Escape');
          if (tur % 10 === 0) {
            await s.sayfa.keyboard.press('F10');
            await s.sayfa.keyboard.type(await s.sayfa.evaluate(() => (TARVIK.ayar.pinOz ? '' : '7391')) || '7391');
            const acildi = await s.sayfa.waitForFunction(() => !document.getElementById('yonetim').hidden, null, { timeout: 5000 }).then(() => true, () => false);
            if (acildi) await s.sayfa.click('#yDon');
            else await s.sayfa.keyboard.press('Escape');   // a damaged PIN digest: the way in stays closed, scanning goes on
          }
        }
        assert.deepEqual(s.hatalar, [], `round ${tur}`);
      }
    } finally {
      await s.kapat();
    }
  });
}
