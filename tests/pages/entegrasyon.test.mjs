// The page integration script in a real browser, on small pages of made-up suite hosts served by
// request interception, with recording stand-ins for the native functions.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { tarayiciAc } from './tarayici.mjs';

const betik = readFileSync(new URL('../../src/pages/entegrasyon.js', import.meta.url), 'utf8').replaceAll('{{ANA_ALAN}}', 'orvika.example');

const SAYFA = `<!doctype html><html><head><title>Fatura listesi</title></head><body>
<a id="mail" href="mailto:ali@example.com">m</a>
<a id="tel" href="tel:+905551112233">t</a>
<a id="alt" href="https://stok.velis.orvika.example/urun"><span id="ic">alt alan</span></a>
<a id="ana" href="https://orvika.example/">ana</a>
<a id="ayni" href="/baska">aynı</a>
<a id="blank" target="_blank" href="https://rumet.orvika.example/">yeni pencere</a>
<a id="dis" href="https://example.com/belge">dış</a>
<a id="disBlank" target="_blank" href="http://example.net/">dış yeni</a>
<a id="indir" download href="https://example.com/liste.csv">indir</a>
<a id="diyez" href="#bolum">diyez</a>
<a id="bos" href="">boş</a>
<a id="veri" href="data:text/plain,merhaba">veri</a>
<p id="duz">metin</p>
</body></html>`;

let tarayici, sayfa;
const kayit = [];

before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

// A fresh page with the stand-ins named in `yerliler` (ovDisAc, ovBaslik, ovTamEkran, ovKucult)
// and, when given, a stored zoom; then the integration script, as the program registers it.
async function ac({ yerliler = ['ovDisAc', 'ovBaslik', 'ovTamEkran', 'ovKucult'], kabuk = false, zoom = null } = {}) {
  kayit.length = 0;
  if (sayfa) await sayfa.close();
  sayfa = await tarayici.newPage();
  await sayfa.exposeFunction('__kaydet', (ad, deger) => kayit.push([ad, deger]));
  await sayfa.route('**/*', (r) => r.fulfill({ contentType: 'text/html; charset=utf-8', body: SAYFA }));
  await sayfa.addInitScript(`
    ${yerliler.map((a) => `window.${a} = function (v) { window.__kaydet(${JSON.stringify(a)}, v === undefined ? null : v); };`).join('\n')}
    ${kabuk ? 'window.__msKabuk = true;' : ''}
    ${zoom === null ? "localStorage.removeItem('ov.zoom');" : `localStorage.setItem('ov.zoom', ${JSON.stringify(zoom)});`}
    window.__varsayilan = [];
    window.addEventListener('click', (e) => { window.__varsayilan.push(e.defaultPrevented); e.preventDefault(); });`);
  await sayfa.addInitScript(betik);
  await sayfa.goto('https://velis.orvika.example/fatura');
}

const tikla = (id) => sayfa.evaluate((i) => { document.getElementById(i).click(); return window.__varsayilan.slice(-1)[0]; }, id);
const tus = (key, secenek = {}) => sayfa.evaluate(([k, s]) =>
  !document.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...s })), [key, secenek]);
const zoomDurumu = () => sayfa.evaluate(() => [document.documentElement.style.zoom, localStorage.getItem('ov.zoom')]);

test('mail and telephone links go to ovDisAc; other schemes stay with the browser', async () => {
  await ac();
  assert.equal(await tikla('mail'), true);
  assert.equal(await tikla('tel'), true);
  assert.equal(await tikla('veri'), false);
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovDisAc'), [['ovDisAc', 'mailto:ali@example.com'], ['ovDisAc', 'tel:+905551112233']]);
});

test('suite hosts and the page host stay in the window; other hosts go out', async () => {
  await ac();
  for (const id of ['alt', 'ana', 'ayni']) assert.equal(await tikla(id), false, id);
  assert.equal(await sayfa.evaluate(() => { document.getElementById('ic').click(); return window.__varsayilan.slice(-1)[0]; }), false);
  assert.equal(await tikla('dis'), true);
  assert.equal(await tikla('disBlank'), true);
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovDisAc').map((k) => k[1]), ['https://example.com/belge', 'http://example.net/']);
  assert.equal(sayfa.url(), 'https://velis.orvika.example/fatura');
});

test('_blank to a suite host opens in the same window', async () => {
  await ac();
  const gecis = sayfa.waitForURL('https://rumet.orvika.example/');
  assert.equal(await tikla('blank'), true);
  await gecis;
  assert.equal(sayfa.context().pages().filter((p) => p.url().includes('rumet')).length, 1);
});

test('downloads, "#" and empty links and clicks outside links are untouched', async () => {
  await ac();
  for (const id of ['indir', 'diyez', 'bos', 'duz']) assert.equal(await tikla(id), false, id);
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovDisAc'), []);
});

test('without ovDisAc an external link does nothing', async () => {
  await ac({ yerliler: [] });
  assert.equal(await tikla('dis'), true);
  assert.equal(sayfa.url(), 'https://velis.orvika.example/fatura');
});

test('window.open: external, internal and without an address', async () => {
  await ac();
  assert.equal(await sayfa.evaluate(() => window.open('https://example.org/x')), null);
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovDisAc').map((k) => k[1]), ['https://example.org/x']);
  assert.equal(await sayfa.evaluate(() => { const w = window.open(''); const ok = w !== null && w !== window; if (w) w.close(); return ok; }), true);
  const gecis = sayfa.waitForURL('https://pelam.orvika.example/izin');
  assert.equal(await sayfa.evaluate(() => window.open('https://pelam.orvika.example/izin') === window), true);
  await gecis;
});

test('zoom in and out by keys, with its limits and storage', async () => {
  await ac();
  const ileri = [];
  for (let i = 0; i < 9; i++) { assert.equal(await tus('=', { ctrlKey: true }), true); ileri.push((await zoomDurumu())[1]); }
  assert.deepEqual(ileri, ['1.1', '1.2', '1.3', '1.4', '1.5', '1.6', '1.7', '1.75', '1.75']);
  assert.deepEqual(await zoomDurumu(), ['1.75', '1.75']);
  await tus('-', { ctrlKey: true });
  assert.deepEqual(await zoomDurumu(), ['1.65', '1.65']);
  await tus('0', { metaKey: true });
  assert.deepEqual(await zoomDurumu(), ['', '1']);
  const geri = [];
  for (let i = 0; i < 5; i++) { await tus('-', { ctrlKey: true }); geri.push((await zoomDurumu())[1]); }
  assert.deepEqual(geri, ['0.9', '0.8', '0.7', '0.67', '0.67']);
  await tus('+', { ctrlKey: true });
  assert.deepEqual(await zoomDurumu(), ['0.77', '0.77']);
});

test('a stored zoom is applied at load; Ctrl+wheel zooms', async () => {
  await ac({ zoom: '1.3' });
  assert.deepEqual(await zoomDurumu(), ['1.3', '1.3']);
  const tekerlek = (dy, s) => sayfa.evaluate(([d, c]) =>
    !window.dispatchEvent(new WheelEvent('wheel', { deltaY: d, ctrlKey: c, cancelable: true })), [dy, s]);
  assert.equal(await tekerlek(-100, true), true);
  assert.deepEqual(await zoomDurumu(), ['1.4', '1.4']);
  assert.equal(await tekerlek(100, true), true);
  assert.equal(await tekerlek(100, false), false);
  assert.deepEqual(await zoomDurumu(), ['1.3', '1.3']);
});

test('F11 is always cancelled; Ctrl+M only with ovKucult', async () => {
  await ac();
  assert.equal(await tus('F11'), true);
  assert.equal(await tus('m', { ctrlKey: true }), true);
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovTamEkran' || k[0] === 'ovKucult').map((k) => k[0]), ['ovTamEkran', 'ovKucult']);
  await ac({ yerliler: [] });
  assert.equal(await tus('F11'), true);
  assert.equal(await tus('M', { ctrlKey: true }), false);
  assert.equal(await tus('x', { ctrlKey: true }), false);
});

test('local program pages (__msKabuk) keep their keys and wheel; links and titles still work', async () => {
  await ac({ kabuk: true });
  assert.equal(await tus('F11'), false);
  assert.equal(await tus('=', { ctrlKey: true }), false);
  assert.equal(await tus('m', { ctrlKey: true }), false);
  assert.equal(await sayfa.evaluate(() => !window.dispatchEvent(new WheelEvent('wheel', { deltaY: -1, ctrlKey: true, cancelable: true }))), false);
  assert.deepEqual(await zoomDurumu(), ['', null]);
  assert.equal(await tikla('dis'), true);
  assert.ok(kayit.some((k) => k[0] === 'ovBaslik'));
});

test('the title reaches ovBaslik at load and on change', async () => {
  await ac();
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovBaslik'), [['ovBaslik', 'Fatura listesi']]);
  await sayfa.evaluate(() => { document.title = 'Stok'; });
  await sayfa.waitForFunction(() => true);
  await new Promise((r) => setTimeout(r, 50));
  assert.deepEqual(kayit.filter((k) => k[0] === 'ovBaslik').map((k) => k[1]), ['Fatura listesi', 'Stok']);
  assert.equal(await sayfa.evaluate(() => window.ORVIKA_MASAUSTU), true);
});
