// Both pages started on damaged stored documents (seeded): each still draws, answers a scan and
// saves a well-formed document, with no unhandled error.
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

for (const program of ['raflin', 'tarvik']) {
  test(`${program}: 25 damaged sets of documents, the page stays usable`, async () => {
    const s = await sayfaAc(tarayici, program, { belgeler: BELGELER });
    try {
      for (let tur = 0; tur < 25; tur++) {
        for (const [ad, deger] of Object.entries(BELGELER)) writeFileSync(join(s.p.veri, `${ad}.json`), JSON.stringify(boz(deger)) ?? 'null');
        await s.sayfa.reload();
        await s.sayfa.waitForSelector('body[data-hazir]');
        if (program === 'raflin') {
          await s.sayfa.waitForSelector('#satirlar', { state: 'attached' });
          await s.sayfa.evaluate(() => { RAFLIN.U.push({ id: 'yeni', ad: 'Yeni', fiyat: 1 }); RAFLIN.kaydet(); });
          await belgeBekle(s.p, 'urunler', (d) => Array.isArray(d) && d.some((u) => u.id === 'yeni'));
        } else {
          await s.sayfa.keyboard.type('8690000000005');
          await s.sayfa.keyboard.press('Enter');
          await s.sayfa.waitForFunction(() => !document.getElementById('sonuc').hidden || !document.getElementById('yok').hidden);
          await s.sayfa.keyboard.press('Escape');
        }
        assert.deepEqual(s.hatalar, [], `round ${tur}`);
      }
    } finally {
      await s.kapat();
    }
  });
}
