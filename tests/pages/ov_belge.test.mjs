// Stored documents as other programs, older versions or a hand edit may leave them: every known
// field gets its type, a convertible value is converted, the rest falls back; nothing else is lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { saf } from './ov_yukle.mjs';

const OV = saf();
const duz = (x) => JSON.parse(JSON.stringify(x));

test('products: text fields stay text, numbers numbers, unknown fields kept', () => {
  const durumlar = [
    ['numeric barcode and category', { id: 'a', barkod: 8690000000005, kategori: 12 }, { id: 'a', barkod: '8690000000005', kategori: '12' }],
    ['price as Turkish text', { id: 'a', fiyat: '12,50', eski: '1.250,00' }, { id: 'a', fiyat: 12.5, eski: 1250 }],
    ['price unusable', { id: 'a', fiyat: null, eski: {} }, { id: 'a', fiyat: 0, eski: 0 }],
    ['name an object', { id: 'a', ad: { x: 1 } }, { id: 'a', ad: '' }],
    ['id unusable goes (a new one is given)', { id: null, ad: 'x' }, { ad: 'x' }],
    ['numeric id', { id: 7 }, { id: '7' }],
    ['times: text number converted, garbage dropped', { id: 'a', fiyatTarih: '1797459185044', basildi: 'dün', degisti: NaN }, { id: 'a', fiyatTarih: 1797459185044 }],
    ['label count', { id: 'a', adet: '3' }, { id: 'a', adet: 3 }],
    ['label count unusable', { id: 'a', adet: 'çok' }, { id: 'a', adet: 1 }],
    ['unknown fields kept', { id: 'a', ozel: [1, { b: 2 }] }, { id: 'a', ozel: [1, { b: 2 }] }],
  ];
  for (const [ad, girdi, beklenen] of durumlar) assert.deepEqual(duz(OV.urunDuzelt(girdi)), beklenen, ad);
  assert.deepEqual(duz(OV.urunListesiDuzelt([null, 5, 'x', [], { id: 'a' }])), [{ id: 'a' }]);
  assert.deepEqual(duz(OV.urunListesiDuzelt({ id: 'a' })), []);
});

test('the ERP connection record: a code that is not text, an unreadable time', () => {
  assert.deepEqual(duz(OV.kaynakDuzelt({ jeton: 12345, son: 'dün', firma: 7, adet: '3', oto: 'false' })), { jeton: '', firma: '7', adet: 3, oto: false });
  assert.deepEqual(duz(OV.kaynakDuzelt({ jeton: 'QZT-1', son: 1797459185044, oto: true, x: 1 })), { jeton: 'QZT-1', son: 1797459185044, oto: true, x: 1 });
  for (const bos of [null, [], 'x', 5]) assert.deepEqual(duz(OV.kaynakDuzelt(bos)), {});
});

test('settings and statistics of both programs: each field of its kind, the rest kept', async () => {
  const { raflinKurallari, tarvikKurallari } = await import('./ov_yukle.mjs');
  const { RAF } = raflinKurallari();
  const { TAR } = tarvikKurallari();
  const A = duz(RAF.ayarKur({ gBarkod: 'false', gCer: 0, gRaf: 'evet', bosluk: '3,5', renk: 5, sablon: 7, magaza: 12, yuv: 0.9,
    indirimGun: 'x', yerliLogo: 'x', cozunurluk: [1], yeni: { a: 1 } }));
  assert.deepEqual([A.gBarkod, A.gCer, A.gRaf, A.bosluk, A.renk, A.sablon, A.magaza, A.yuv, A.indirimGun, A.yerliLogo, 'cozunurluk' in A, A.yeni],
    [false, false, false, 3.5, '#e11d2e', '7', '12', '0.9', 30, null, false, { a: 1 }]);
  assert.equal(RAF.sablonBul(A.sablon).k, 'a4-3x8');
  assert.deepEqual([RAF.ayarKur({ bosluk: 40 }).bosluk, RAF.ayarKur({ yuv: '0.7' }).yuv, RAF.ayarKur({ renk: '#7C3AED' }).renk], [6, '', '#7C3AED']);
  const T = duz(TAR.ayarKur({ ad: 5, ses: 0, oto: 'false', renk: {}, kayan: ['x'], pinOz: 'abc', sure: '12' }));
  assert.deepEqual([T.ad, T.ses, T.oto, T.renk, T.kayan, T.pinOz, T.sure], ['5', '0', false, '#e11d2e', '', 'abc', 12]);
  assert.deepEqual(duz(TAR.istatistikKur({ o: { a: '3', b: 'x', c: -1, d: 2 }, y: [1], surum: 2 })), { o: { a: 3, d: 2 }, y: {}, surum: 2 });
  for (const kotu of [null, 'x', 5, [], { o: 5 }]) assert.deepEqual(duz(TAR.istatistikKur(kotu)).o, {}, JSON.stringify(kotu));
});

test('ERP replies of any shape: a failure with a message, or the rows with their kinds', () => {
  for (const [ham, beklenen] of [
    [null, { ok: false, mesaj: 'Eşitlenemedi.', urunler: [], firma: '', adet: 0 }],
    [[1, 2], { ok: false, mesaj: 'Eşitlenemedi.', urunler: [], firma: '', adet: 0 }],
    [{ ok: 'true', mesaj: { x: 1 } }, { ok: false, mesaj: 'Eşitlenemedi.', urunler: [], firma: '', adet: 0 }],
    [{ ok: false, mesaj: 'Kod geçersiz' }, { ok: false, mesaj: 'Kod geçersiz', urunler: [], firma: '', adet: 0 }],
    [{ ok: true, urunler: { a: 1 }, firma: 7, adet: '12' }, { ok: true, mesaj: 'Eşitlenemedi.', urunler: [], firma: '', adet: 12 }],
  ]) assert.deepEqual(duz(OV.erpYaniti(ham)), beklenen, JSON.stringify(ham));
  // rows that are no objects, or carry numbers for codes and names, merge without a fault
  const U = [{ id: 'a', ad: 'Çay', barkod: '8690000000005', fiyat: 10 }];
  const s = OV.erpBirlestir(U, [null, 5, 'x', { ad: 12345, barkod: 8690000000005, fiyat: '11,50', kategori: 7 }, { ad: 'Yeni', barkod: 8690000000012, fiyat: 3 }]);
  assert.deepEqual([s.yeni, s.fiyat], [1, 1]);
  assert.deepEqual([U[0].ad, U[0].fiyat, U[0].kategori, U[1].barkod], ['12345', 11.5, '7', '8690000000012']);
});
