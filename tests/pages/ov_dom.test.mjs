// The page library in a plain browser page: notices and the download fallback of the export.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { tarayiciAc } from './tarayici.mjs';

const kutuphane = ['ov-saf.js', 'ov-sayfa.js'].map((a) => readFileSync(new URL(`../../src/pages/ortak/${a}`, import.meta.url), 'utf8')).join('\n');
let tarayici, sayfa;
before(async () => {
  tarayici = await tarayiciAc();
  sayfa = await tarayici.newPage({ acceptDownloads: true });
  await sayfa.clock.install();
  await sayfa.route('**/*', (r) => r.fulfill({ contentType: 'text/html; charset=utf-8', body: '<!doctype html><body><main></main></body>' }));
  await sayfa.goto('http://sayfa.test/');
  // time moves only with runFor: on a busy machine real time would carry the notices away early
  await sayfa.clock.pauseAt(await sayfa.evaluate(() => Date.now() + 1000));
  await sayfa.addScriptTag({ content: kutuphane });
});
after(() => tarayici?.close());

test('notices stack, fade after 3.2 s and go 0.4 s later', async () => {
  await sayfa.evaluate(() => { window.OV.bildir('Kaydedildi', 'ok'); window.OV.bildir('Bağlanılamadı', 'h'); window.OV.bildir('Bilgi'); });
  assert.deepEqual(await sayfa.$$eval('#bildirim .bld', (e) => e.map((x) => [x.className, x.textContent])),
    [['bld ok', 'Kaydedildi'], ['bld h', 'Bağlanılamadı'], ['bld', 'Bilgi']]);
  await sayfa.clock.runFor(3200);
  assert.deepEqual(await sayfa.$$eval('#bildirim .bld', (e) => e.map((x) => x.classList.contains('git'))), [true, true, true]);
  await sayfa.clock.runFor(400);
  assert.equal(await sayfa.$$eval('#bildirim .bld', (e) => e.length), 0);
  assert.equal(await sayfa.evaluate(() => window.__msKabuk), true);
});

test('outside the program the export is a download with a byte-order mark', async () => {
  const indirme = sayfa.waitForEvent('download');
  assert.equal(await sayfa.evaluate(() => window.OV.disaKaydet('etiketler.csv', 'ad;fiyat\nÇay;12,50')), 'etiketler.csv');
  const d = await indirme;
  assert.equal(d.suggestedFilename(), 'etiketler.csv');
  const parcalar = [];
  for await (const p of await d.createReadStream()) parcalar.push(p);
  assert.equal(Buffer.concat(parcalar).toString('utf8'), '\uFEFFad;fiyat\nÇay;12,50');
});
