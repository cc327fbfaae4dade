// TARVİK's rules without a page: look-up, settings limits, slides, statistics, import, quick fix,
// ERP state, and the PIN digest in both its forms.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pbkdf2Sync, webcrypto } from 'node:crypto';
import { tarvikKurallari } from './ov_yukle.mjs';

const { OV, TAR } = tarvikKurallari();
const duz = (x) => JSON.parse(JSON.stringify(x));

test('code look-up: completed EAN forms and the leading-zero rules', () => {
  const U = [
    { id: 'a', ad: 'Çay', barkod: '869000000000' },          // stored without its check digit
    { id: 'b', ad: 'Kalem', barkod: '0400638133393' },       // 13 digits with a leading 0
    { id: 'c', ad: 'Defter', barkod: '123456789012' },       // 12 digits
    { id: 'd', ad: 'Silgi', barkod: 'S-1' },
    { id: 'e', ad: 'Eski silgi', barkod: 'S-1' },            // a later product with the same code wins
    { id: 'f', ad: 'Barkodsuz', barkod: '' },
  ];
  const idx = TAR.idxKur(U);
  for (const [kod, beklenen] of [
    ['8690000000005', 'a'], ['869000000000', 'a'],
    ['400638133393', 'b'],          // 12-digit scan: also tried with "0" in front
    ['0123456789012', 'c'],         // 13 digits beginning with 0: also tried without it
    ['S-1', 'e'], ['1123456789012', null], ['', null], ['86900000000', null],
  ]) assert.equal(TAR.bul(idx, kod)?.id ?? null, beklenen, kod);
  assert.deepEqual(duz(TAR.cipler({ miktar: 1000, birim: 'g', mensei: 'Rize', raf: 'A-1', kategori: 'İçecek' })), ['1.000 g', 'Menşe: Rize', 'Reyon A-1', 'İçecek']);
  assert.deepEqual(duz(TAR.cipler({ miktar: 0.5, birim: 'koli' })), ['0,5']);
});

test('settings: defaults, limits, colours, ticker', () => {
  const A = TAR.ayarKur({ sure: 12, slaytlar: 'bozuk' });
  assert.deepEqual([A.ad, A.alt, A.sure, A.bos, A.sl, A.renk, A.ses, A.oto, A.kayan, duz(A.slaytlar)], ['Mağazamız', 'Fiyat gör', 12, 45, 7, '#e11d2e', '1', true, '', []]);
  assert.equal(TAR.ayarKur(null).slaytlar[0].b, 'Hafta sonu fırsatları');
  for (const [alan, v, beklenen] of [['sure', '100', 60], ['sure', 'x', 3], ['sure', '2', 3], ['sure', '8', 8], ['bos', '5', 10], ['bos', '700', 600], ['bos', '', 10], ['sl', '61', 60]])
    assert.equal(TAR.sinirla(alan, v), beklenen, `${alan} ${v}`);
  // Stored values are limited at load too; slides that are not objects are dropped, fields read as text.
  const kotu = TAR.ayarKur({ sure: 0.2, bos: 'x', sl: 9999, slaytlar: [null, 5, 'x', [1], { b: 'Kampanya', a: 7, e: { x: 1 } }] });
  assert.deepEqual([kotu.sure, kotu.bos, kotu.sl], [3, 45, 60]);
  assert.deepEqual(duz(kotu.slaytlar), [{ e: '', b: 'Kampanya', a: '7' }]);
  assert.equal(TAR.acikRenk('#e11d2e'), '#ea616d');
  assert.equal(TAR.acikRenk('kırmızı'), '#ea616d');   // unreadable: that of the default colour
  assert.equal(TAR.acikRenk('#000000'), '#4d4d4d');
  assert.deepEqual(duz(TAR.kayanlar('  Taksit \n\n\r\nİndirim  ')), ['Taksit', 'İndirim']);
  assert.equal(TAR.kayanSure(['kısa']), 18);
  assert.equal(TAR.kayanSure(['x'.repeat(150)]), 25);
});

test('scale labels: the store layout, weight or price, the item code of the product', () => {
  const varsayilan = TAR.teraziKur(undefined);
  assert.deepEqual(duz(varsayilan), { onek: '28', kod: 5, tur: 'agirlik', ondalik: 3 });
  assert.deepEqual(duz(TAR.teraziKur({ onek: '27, 29', kod: '6', tur: 'fiyat' })), { onek: '27,29', kod: 6, tur: 'fiyat', ondalik: 2 });
  assert.deepEqual(duz(TAR.teraziKur({ onek: '30', kod: 9, tur: 'x', ondalik: 7 })), duz(varsayilan));
  const ean = (ilk12) => ilk12 + OV.eanKontrol(ilk12);
  const U = [
    { id: 'k', ad: 'Kıyma', barkod: '01234', fiyat: 480, birim: 'kg', miktar: 1 },
    { id: 'p', ad: 'Peynir', barkod: ean('280567800000'), fiyat: 250, birim: 'kg', miktar: 1 },
    { id: 'z', ad: 'Zeytin', barkod: '4321', fiyat: 90, birim: 'g', miktar: 500 },
    { id: 'c', ad: 'Çay', barkod: '8690000000005', fiyat: 50, birim: 'adet' },
  ];
  for (const [t, kod, ad, agirlik, fiyat] of [
    [{}, ean('280123400750'), 'Kıyma', 0.75, 360],                       // 750 g at ₺480/kg
    [{}, ean('280567801250'), 'Peynir', 1.25, 312.5],                     // the product stored with a zero-weight label
    [{}, ean('280432100333'), 'Zeytin', 0.333, 59.94],                     // ₺90 for 500 g = ₺180/kg
    [{ tur: 'fiyat' }, ean('280123412000'), 'Kıyma', 0.25, 120],           // price in kuruş: ₺120,00
    [{ onek: '27,28,29' }, ean('290123400500'), 'Kıyma', 0.5, 240],
    [{ kod: 4, onek: '29' }, ean('291234000750'), 'Kıyma', 0.75, 360],     // 4-digit item, 6-digit grams
  ]) {
    const idx = TAR.idxKur(U, t), b = TAR.tartiBul(idx, kod, t);
    assert.equal(b?.u.ad, ad, kod);
    assert.ok(Math.abs(b.tarti.agirlik - agirlik) < 1e-9 && b.tarti.fiyat === fiyat, `${kod}: ${JSON.stringify(b.tarti)}`);
  }
  const idx = TAR.idxKur(U, {});
  assert.equal(TAR.tartiBul(idx, ean('289999900750'), {}), null);                           // unknown item
  assert.equal(TAR.tartiBul(idx, '2801234007501', {}), null);                              // wrong check digit
  assert.equal(TAR.tartiBul(idx, ean('270123400750'), {}), null);                           // another prefix
  assert.equal(TAR.bul(idx, '8690000000005').ad, 'Çay');
  assert.equal(TAR.kiloMetni(0.75), '0,750 kg');
});

test('slides: titled campaigns, then discounted products by relative discount, at most 8', () => {
  const indirimli = Array.from({ length: 10 }, (_, i) => ({ ad: `Ü${i}`, fiyat: 100 - i * 5, eski: 100 }));
  const U = [{ ad: 'Normal', fiyat: 10, eski: 0 }, ...indirimli];
  const A = { slaytlar: [{ e: '', b: 'Fırsat', a: 'alt' }, { e: 'X', b: '', a: 'başlıksız' }], oto: true };
  const l = TAR.slaytListesi(A, U);
  assert.equal(l.length, 9);
  assert.deepEqual(duz(l[0]), { e: 'Kampanya', b: 'Fırsat', a: 'alt' });
  assert.deepEqual(duz(l[1]), { e: '%45 indirim', b: 'Ü9', a: '', eski: 100, fiyat: 55 });
  assert.equal(l[8].b, 'Ü2');
  assert.equal(TAR.slaytListesi({ slaytlar: [{ b: '' }], oto: false }, U).length, 0);
});

test('statistics, not-found export, import, quick fix and ERP state', () => {
  const U = [{ id: 'a', ad: 'Çay', barkod: '8690000000005', fiyat: 50, eski: 0, birim: 'kg', raf: 'A', fiyatTarih: 1 },
    { id: 'b', ad: 'Kalem', barkod: 'K-1', fiyat: 5, eski: 0, fiyatTarih: 1 }];
  const idx = TAR.idxKur(U);
  const ist = TAR.istatistikKur({ o: { '8690000000005': 3, 'K-1': 7, 'X': 1 }, y: { 111: 2, 222: 1 } });
  assert.deepEqual(duz(TAR.enCok(ist, idx)), [['Kalem', 'K-1', 7], ['Çay', '8690000000005', 3], ['—', 'X', 1]]);
  assert.equal(TAR.bulunamayanSatiri(ist), 'Bulunamayan barkodlar: 111, 222');
  assert.equal(TAR.bulunamayanSatiri(TAR.istatistikKur({ y: { 1: 1 } })), 'Bulunamayan barkodlar: yok');  // no "o": both emptied
  assert.equal(TAR.bulunamayanCsv(ist), 'Barkod;Okutma\r\n111;2\r\n222;1');

  // The kiosk's import: price and name of a known product, nothing else; new rows are not looked up.
  const satirlar = [
    { barkod: '8690000000005', ad: 'Çay Filiz', fiyat: 50, eski: 60, birim: 'g', raf: 'Z' },
    { barkod: '999', ad: 'Yeni', fiyat: 3, eski: 0, birim: 'adet', miktar: 0 },
    { barkod: '999', ad: 'Yeni 2', fiyat: 4, eski: 0, birim: 'adet', miktar: 0 },
    { barkod: 'K-1', ad: '', fiyat: 6, eski: 0 },
    { barkod: '', ad: 'Fiyatsız', fiyat: 0 },
  ];
  const once = duz(U);
  let n = 0;
  const s = TAR.iceAktar(U, satirlar, OV.ortam(9, () => `k${++n}`)), Y = s.urunler;
  assert.deepEqual(duz(U), once);                     // the given list and products are not changed
  assert.deepEqual(duz([s.yeni, s.guncel, s.reddedilen]), [2, 1, [{ neden: 'listede olmayan ürün için fiyat yok' }]]);
  assert.deepEqual(duz(Y[0]), { id: 'a', ad: 'Çay Filiz', barkod: '8690000000005', fiyat: 50, eski: 0, birim: 'kg', raf: 'A', fiyatTarih: 1 });
  assert.deepEqual([Y[1].ad, Y[1].fiyat, Y[1].fiyatTarih], ['Kalem', 6, 9]);
  assert.deepEqual(duz(Y.slice(2).map((u) => [u.id, u.ad])), [['k1', 'Yeni'], ['k2', 'Yeni 2']]);

  // The quick fix: a new list with the product at its new price, found by barcode, else by id.
  const yIdx = TAR.idxKur(Y);
  const h = TAR.hizliFiyat(Y, yIdx, Y[1], 7.5, 10);
  assert.deepEqual([h.urun === h.urunler[1], h.urun.fiyat, h.urun.fiyatTarih, Y[1].fiyat, h.urunler[0] === Y[0]], [true, 7.5, 10, 6, true]);
  assert.equal(TAR.hizliFiyat(Y, yIdx, { id: 'k2' }, 5, 10).urunler[3].fiyat, 5);
  assert.equal(TAR.hizliFiyat(Y, yIdx, { id: 'yok', barkod: 'yok' }, 5, 10), null);

  for (const [t, beklenen] of [['8690000000005', 'Çay Filiz'], [' K-1 ', 'Kalem'], ['FİLİZ', 'Çay Filiz'], ['ka', null], ['yen', 'Yeni'], ['', null], ['xyz', null]])
    assert.equal(TAR.hizliBul(Y, yIdx, t)?.ad ?? null, beklenen, t);

  const son = new Date(2026, 11, 16, 9, 5).getTime();
  assert.equal(TAR.erpDurum({}), '');
  assert.equal(TAR.erpDurum({ jeton: 'QZT-1' }), '· henüz eşitlenmedi');
  assert.equal(TAR.erpDurum({ jeton: 'QZT-1', son, adet: 2 }), '· son eşitleme 16.12.2026 09:05 · 2 ürün');
});

test('PIN: PBKDF2-SHA256 the same with Web Crypto and without it; only the digest is kept', async () => {
  const tuz = '00112233445566778899aabbccddeeff';
  const node = pbkdf2Sync('4826', Buffer.from(tuz, 'hex'), TAR.PIN_TEKRAR, 32, 'sha256').toString('hex');
  assert.equal(await TAR.pinOzu('4826', tuz, webcrypto), node);
  assert.equal(await TAR.pinOzu('4826', tuz, null), node);           // no crypto.subtle: the page's own
  assert.equal(await TAR.pinOzu('4826', tuz, { subtle: { importKey: () => Promise.reject(new Error('yok')) } }), node);

  for (const kripto of [webcrypto, null]) {
    const once = { pin: '1111', ad: 'Yıldız' };
    const A = TAR.pinli(once, await TAR.pinKaydi('4826', kripto));
    assert.deepEqual(once, { pin: '1111', ad: 'Yıldız' });
    assert.equal('pin' in A, false);
    assert.equal(A.ad, 'Yıldız');
    assert.equal(JSON.stringify(A).includes('4826'), false);
    assert.match(A.pinOz.tuz, /^[0-9a-f]{32}$/);
    assert.equal(await TAR.pinDogru(A, '4826', '7391', webcrypto), true);
    assert.equal(await TAR.pinDogru(A, '4826', '7391', null), true);
    assert.equal(await TAR.pinDogru(A, '7391', '7391', webcrypto), false);   // the factory PIN no longer opens
    assert.equal(TAR.fabrikaPiniMi(A), false);
  }
  assert.equal(await TAR.pinDogru({ pin: '2468' }, '2468', '7391', null), true);   // an older document
  assert.equal(await TAR.pinDogru({ pin: '2468' }, '7391', '7391', null), false);
  assert.equal(await TAR.pinDogru({}, '7391', '7391', null), true);
  assert.equal(TAR.fabrikaPiniMi({}), true);
  assert.equal(TAR.fabrikaPiniMi({ pin: '2468' }), false);
});
