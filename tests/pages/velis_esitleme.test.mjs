// VELİS synchronisation of both local programs against the test ERP service, reached under the
// product's own host name through a local proxy, with the real native client. One file, because
// the service's test CA is trusted system-wide while it runs.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { sayfaAc, raflinIle, belge, belgeBekle, bildirimler, metin } from './yerel_sayfa.mjs';

const KOK = new URL('../../', import.meta.url).pathname;
const ALAN = (readFileSync(join(KOK, 'build/linux/CMakeCache.txt'), 'utf8').match(/^ORVIKA_ALAN:STRING=(.*)$/m) || [])[1] || 'orvika.example';
const SERVIS = join(KOK, 'tests/local/erp-servisi.sh');

let tarayici, erp, vekil, vekilPort;
const tuneller = [];
before(async () => {
  tarayici = await tarayiciAc();
  erp = mkdtempSync(join(tmpdir(), 'ov-erp-'));
  execFileSync('sh', [SERVIS, 'baslat', erp, `velis.${ALAN}`]);
  const erpPort = Number(readFileSync(join(erp, 'port'), 'utf8'));
  // A CONNECT proxy (libcurl honours HTTPS_PROXY) that takes every tunnel to the test service.
  vekil = http.createServer();
  vekil.on('connect', (istek, soket, bas) => {
    tuneller.push(istek.url);
    const hedef = net.connect(erpPort, '127.0.0.1', () => {
      soket.write('HTTP/1.1 200 Connection Established\r\n\r\n');
      hedef.write(bas);
      hedef.pipe(soket);
      soket.pipe(hedef);
    });
    hedef.on('error', () => soket.destroy());
    soket.on('error', () => hedef.destroy());
  });
  await new Promise((r) => vekil.listen(0, '127.0.0.1', r));
  vekilPort = vekil.address().port;
});
after(async () => {
  await tarayici?.close();
  vekil?.close();
  if (erp) {
    execFileSync('sh', [SERVIS, 'durdur', erp]);
    rmSync(erp, { recursive: true, force: true });
  }
});

const istekSayisi = () => (existsSync(join(erp, 'istekler.jsonl')) ? readFileSync(join(erp, 'istekler.jsonl'), 'utf8').trim().split('\n').length : 0);

// The shared fixture: RAFLİN with one product, its clock in the test's hands, the proxy to the service.
const CAY = [{ id: 'a', ad: 'Çay', barkod: '8690000000012', fiyat: 180, eski: 0, birim: 'kg', adet: 1, basildi: 9, fiyatTarih: 1 }];

// Connects as the user does (a good code in the settings) and returns the record once it is on disk.
async function baglan(r) {
  await r.sayfa.click('.gez[data-bolum=ayarlar]');
  await r.sayfa.fill('#jeton', 'qzt-0123456789abcdef0001');
  await r.sayfa.click('#bEsitle');
  return belgeBekle(r.p, 'urun-kaynak', (x) => x.firma !== undefined);
}
const ile = (fn) => raflinIle(tarayici, { belgeler: { urunler: CAY }, saat: true, ortam: { HTTPS_PROXY: `http://127.0.0.1:${vekilPort}`, https_proxy: '', NO_PROXY: '', no_proxy: '' } }, fn);

test('VELİS: codes of the wrong form are refused in the page, a code the service refuses is named', () => ile(async (r) => {
  const { sayfa } = r;
  assert.equal(await sayfa.isHidden('#bErp'), true);
  await sayfa.click('.gez[data-bolum=ayarlar]');
  assert.equal(await sayfa.isChecked('#oto'), true);
  await sayfa.click('#bEsitle');
  assert.equal((await bildirimler(sayfa)).at(-1), 'Kod QZT- ile başlayan 24 karakter olmalı.');
  await sayfa.fill('#jeton', 'QZT-0123456789ABCDEF012');  // 19 hexadecimal digits
  await sayfa.click('#bEsitle');
  assert.equal((await bildirimler(sayfa)).at(-1), 'Kod QZT- ile başlayan 24 karakter olmalı.');
  assert.equal(belge(r.p, 'urun-kaynak'), null);

  await sayfa.fill('#jeton', '  qzt-0123456789abcdef0002 ');   // the service refuses codes ending in 2
  await sayfa.click('#bEsitle');
  await sayfa.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld.h')].some((b) => b.textContent === 'Bağlantı kodu tanınmadı.'));
  assert.equal(await sayfa.inputValue('#jeton'), 'QZT-0123456789ABCDEF0002');
  assert.equal(await metin(sayfa, '#sonEsitleme'), '');
}));

test('VELİS: a sync counts what came, keeps the record and shows the connection', () => ile(async (r) => {
  const { sayfa } = r;
  const k = await baglan(r);
  await sayfa.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent.startsWith('VELİS: ')));
  const b = await bildirimler(sayfa);
  assert.ok(b.includes('VELİS\'ten ürünler alınıyor…'));
  assert.equal(b.at(-1), 'VELİS: 1 yeni ürün, 1 fiyat değişikliği.');
  assert.deepEqual(tuneller.at(-1), `velis.${ALAN}:443`);
  assert.deepEqual([k.jeton, k.firma, k.adet, typeof k.son], ['QZT-0123456789ABCDEF0001', 'Deneme Market', 2, 'number']);
  assert.match(await metin(sayfa, '#sonEsitleme'), /^Son eşitleme: \d\d\.\d\d\.\d{4} \d\d:\d\d · Deneme Market · 2 ürün$/);
  assert.equal(await sayfa.isVisible('#bagli'), true);
  const d = await belgeBekle(r.p, 'urunler', (u) => u.length === 2);
  assert.deepEqual(d.map((u) => [u.ad, u.fiyat, u.kaynak]), [['Çay 1 kg', 189.9, 'erp'], ['Şeker', 54.5, 'erp']]);
  assert.equal(await metin(sayfa, '#rDegisen'), '2');
}));

test('VELİS: silent runs every 15 minutes, quiet when nothing is new, a notice when products arrive', () => ile(async (r) => {
  const { sayfa } = r;
  const k = await baglan(r);
  await belgeBekle(r.p, 'urunler', (u) => u.length === 2);
  const bildirimSayisi = async () => (await bildirimler(sayfa)).length;
  await sayfa.clock.runFor(5000);                       // earlier notices fade away
  const n = istekSayisi();
  await sayfa.clock.runFor(900000);
  await belgeBekle(r.p, 'urun-kaynak', (x) => x.son > k.son);
  assert.equal(istekSayisi(), n + 1);
  assert.equal(await bildirimSayisi(), 0);
  await sayfa.click('.gez[data-bolum=ayarlar]');
  await sayfa.click('#bHepsiniSil');
  await sayfa.clock.runFor(900000);
  await sayfa.waitForFunction(() => document.querySelectorAll('#bildirim .bld').length > 0);
  assert.deepEqual(await bildirimler(sayfa), ['VELİS: 2 yeni ürün, 0 fiyat değişikliği.']);
}));

test('VELİS: with automatic sync off no request goes at the period; "Şimdi eşitle" still works', () => ile(async (r) => {
  const { sayfa } = r;
  await baglan(r);
  await sayfa.uncheck('#oto');
  await belgeBekle(r.p, 'urun-kaynak', (x) => x.oto === false);
  const n = istekSayisi();
  await sayfa.clock.runFor(900000);
  await new Promise((res) => setTimeout(res, 500));  // room for a wrong request (its absence is what is tested)
  assert.equal(istekSayisi(), n);
  await sayfa.click('#bEsitle');
  await belgeBekle(r.p, 'urun-kaynak', (x) => x.oto === false && istekSayisi() === n + 1);
}));

test('VELİS: removing the connection keeps the products and hides the sync button', () => ile(async (r) => {
  const { sayfa } = r;
  await baglan(r);
  await belgeBekle(r.p, 'urunler', (u) => u.length === 2);
  await sayfa.click('.gez[data-bolum=urunler]');
  assert.equal(await sayfa.isVisible('#bErp'), true);
  await sayfa.click('.gez[data-bolum=ayarlar]');
  await sayfa.click('#bKaldir');
  assert.equal(r.sorular.at(-1), 'VELİS bağlantısı kaldırılsın mı? Ürünleriniz silinmez.');
  assert.deepEqual(await belgeBekle(r.p, 'urun-kaynak', (x) => !x.jeton), {});
  assert.equal(await sayfa.isHidden('#bErp'), true);
  assert.equal(await sayfa.isHidden('#bagli'), true);
  assert.equal(await metin(sayfa, '#sonEsitleme'), '');
  assert.equal((await belge(r.p, 'urunler')).length, 2);
}));

test('TARVİK: a code set in RAFLİN is used; saving a code syncs; silent every 10 minutes, never while administering', async () => {
  const ortam = { HTTPS_PROXY: `http://127.0.0.1:${vekilPort}`, https_proxy: '', NO_PROXY: '', no_proxy: '' };
  const urunler = [{ id: 'a', ad: 'Çay', barkod: '8690000000012', fiyat: 180, eski: 0, birim: 'kg', adet: 1, basildi: 9, fiyatTarih: 1 }];
  let n = istekSayisi();
  const r = await sayfaAc(tarayici, 'tarvik', { belgeler: { urunler, 'urun-kaynak': { jeton: 'QZT-0123456789ABCDEF0001', oto: false } }, saat: true, ortam });
  const s = r.sayfa;
  try {
    // Start-up: a silent sync with the shared code, whatever "oto" says.
    const d = await belgeBekle(r.p, 'urunler', (u) => u.length === 2);
    assert.deepEqual(d.map((u) => [u.ad, u.fiyat]), [['Çay 1 kg', 189.9], ['Şeker', 54.5]]);
    const k = await belgeBekle(r.p, 'urun-kaynak', (x) => x.son);
    assert.deepEqual([k.firma, k.adet, k.oto], ['Deneme Market', 2, false]);
    assert.equal(istekSayisi(), n + 1);
    assert.deepEqual(await bildirimler(s), []);
    await s.keyboard.type('8690000000012');
    await s.keyboard.press('Enter');
    await s.waitForFunction(() => document.getElementById('sAd').textContent === 'Çay 1 kg');

    await s.keyboard.press('F10');
    await s.keyboard.type('7391');
    await s.waitForFunction(() => !document.getElementById('yonetim').hidden);
    assert.match(await metin(s, '#yErpDurum'), /^· son eşitleme \d\d\.\d\d\.\d{4} \d\d:\d\d · 2 ürün$/);
    assert.equal(await s.inputValue('#yJeton'), 'QZT-0123456789ABCDEF0001');
    n = istekSayisi();
    await s.clock.runFor(600000);                            // administering: no background sync
    await new Promise((res) => setTimeout(res, 500));
    assert.equal(istekSayisi(), n);

    await s.fill('#yJeton', 'qzt-0123456789abcdef00');
    await s.click('#yEsitle');
    assert.equal((await bildirimler(s)).at(-1), 'Kod QZT- ile başlayan 24 karakter olmalı.');
    await s.fill('#yJeton', ' qzt-0123456789abcdef0002 ');
    await s.click('#yEsitle');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld.h')].some((b) => b.textContent === 'Bağlantı kodu tanınmadı.'));
    assert.equal(belge(r.p, 'urun-kaynak').jeton, 'QZT-0123456789ABCDEF0002');
    await s.fill('#yJeton', 'QZT-0123456789ABCDEF0001');
    await s.click('#yEsitle');
    await s.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld.ok')].some((b) => b.textContent === 'VELİS: 0 yeni ürün, 0 fiyat değişikliği.'));

    await s.keyboard.press('Escape');
    n = istekSayisi();
    await s.clock.runFor(600000);
    await belgeBekle(r.p, 'urun-kaynak', () => istekSayisi() === n + 1);
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});
