// The launcher page of the suite build, served by the real Linux program (orvika) and shown in
// headless Chromium; the native functions are replaced in the page where a flow needs an answer.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tarayiciAc } from './tarayici.mjs';
import { programBaslat } from './program.mjs';
import { readdirSync, readFileSync } from 'node:fs';

let tarayici, program, sayfa;
before(async () => {
  tarayici = await tarayiciAc();
  program = await programBaslat('orvika');
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

async function ac() {
  if (sayfa) await sayfa.close();
  sayfa = await tarayici.newPage();
  await sayfa.clock.install();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#liste .kart');
  // Record openings instead of starting processes.
  await sayfa.evaluate(() => { window.acilan = []; window.ovUygulamaAc = (k) => { window.acilan.push(k); return Promise.resolve(null); }; });
}
const kartlar = () => sayfa.$$eval('#liste .kart', (k) => k.map((x) => x.dataset.anahtar));
const gruplar = () => sayfa.$$eval('#liste .grup h2', (h) => h.map((x) => x.textContent));
const ara = async (q) => { await sayfa.fill('#ara', q); };

test('every application, grouped in first-occurrence order, with icons and the real status', async () => {
  await ac();
  assert.equal(await sayfa.title(), 'ORVİKA Masaüstü');
  assert.deepEqual(await kartlar(), ['velis', 'tonak', 'rumet', 'kalemo', 'pelam', 'rotan', 'depan', 'pazel', 'yunak', 'derso', 'orvika']);
  assert.deepEqual(await gruplar(), ['İşletme', 'Hizmet', 'Yönetim']);
  assert.match(await sayfa.$eval('.kart img', (i) => i.src), /^data:image\/png;base64,iVBORw0KGgo/);
  assert.match(await sayfa.$eval('#logo', (i) => i.src), /^data:image\/png;base64,/);
  assert.equal(await sayfa.evaluate(() => document.activeElement.id), 'ara');
  assert.equal(await sayfa.textContent('#durum'), 'Kurulmadı');
  assert.equal(await sayfa.textContent('#kurBtn'), 'Bu bilgisayara kur');  // the portable build is never installed
});

test('search: Turkish lower case, name and description only', async () => {
  await ac();
  await ara('İşl');
  assert.deepEqual(await kartlar(), []);
  await ara('İZİN');
  assert.deepEqual(await kartlar(), ['pelam']);
  await ara('ARAÇ');
  assert.deepEqual(await kartlar(), ['rotan']);
  await ara('kasa');
  assert.deepEqual(await kartlar(), ['velis']);
  await ara('zzz');
  await sayfa.press('#ara', 'Enter');
  assert.deepEqual(await sayfa.evaluate(() => window.acilan), []);
  assert.equal(await sayfa.$eval('#bilgi', (b) => b.classList.contains('acik')), false);
  await ara('sınav');
  await sayfa.press('#ara', 'Enter');
  assert.deepEqual(await sayfa.evaluate(() => window.acilan), ['derso']);
  assert.equal(await sayfa.textContent('#bilgi'), 'DERSO açılıyor…');
  await sayfa.clock.runFor(3500);
  assert.equal(await sayfa.$eval('#bilgi', (b) => b.classList.contains('acik')), false);
});

test('selection mode ticks instead of opening; Enter still opens', async () => {
  await ac();
  await sayfa.click('.kart[data-anahtar="tonak"]');
  assert.deepEqual(await sayfa.evaluate(() => window.acilan), ['tonak']);
  await sayfa.click('#secBtn');
  assert.equal(await sayfa.textContent('#secBtn'), 'Seçimi bitir');
  assert.equal(await sayfa.evaluate(() => document.body.classList.contains('kurulum')), true);
  await sayfa.click('.kart[data-anahtar="velis"]');
  await sayfa.click('.kart[data-anahtar="yunak"] .sec');
  assert.deepEqual(await sayfa.$$eval('.kart .sec', (c) => c.filter((x) => x.checked).map((x) => x.parentNode.dataset.anahtar)), ['velis', 'yunak']);
  await sayfa.focus('.kart[data-anahtar="rumet"]');
  await sayfa.keyboard.press('Enter');
  assert.deepEqual(await sayfa.evaluate(() => window.acilan), ['tonak', 'rumet']);
  await sayfa.click('#secBtn');
  assert.equal(await sayfa.textContent('#secBtn'), 'Masaüstü kısayolu seç');
});

test('install: success, failure and a rejected call', async () => {
  await ac();
  await sayfa.evaluate(() => {
    window.kurulanlar = [];
    window.ovKur = (k) => { window.kurulanlar.push(k); return Promise.resolve({ ok: true, mesaj: 'Kuruldu: C:\\ORVIKA.exe' }); };
    window.ovDurum = () => Promise.resolve({ kurulu: true, surum: '1.2.0', klasor: 'C:\\' });
  });
  await sayfa.click('#secBtn');
  await sayfa.click('.kart[data-anahtar="pazel"]');
  await sayfa.click('.kart[data-anahtar="velis"]');
  await sayfa.click('#kurBtn');
  await sayfa.waitForFunction(() => !document.getElementById('kurBtn').disabled);
  assert.deepEqual(await sayfa.evaluate(() => window.kurulanlar), [['velis', 'pazel']]);  // page order
  assert.equal(await sayfa.textContent('#bilgi'), 'Kuruldu: C:\\ORVIKA.exe');
  assert.equal(await sayfa.textContent('#durum'), 'Kurulu · 1.2.0');
  assert.equal(await sayfa.getAttribute('#durum', 'class'), 'durum');
  assert.equal(await sayfa.textContent('#durumMetin'), 'Başlat menüsü › ORVİKA klasöründe her uygulamanın kendi kısayolu var.');
  assert.equal(await sayfa.textContent('#kurBtn'), 'Kısayolları güncelle');

  await ac();  // the real native answer of the portable build: refused, shown as a toast
  await sayfa.click('#kurBtn');
  await sayfa.waitForFunction(() => !document.getElementById('kurBtn').disabled);
  assert.equal(await sayfa.textContent('#bilgi'), 'Bu sistemde kurulum yapılmaz.');
  assert.equal(await sayfa.textContent('#kurBtn'), 'Bu bilgisayara kur');

  await sayfa.evaluate(() => { window.ovKur = () => Promise.reject('function arguments mismatch'); });
  await sayfa.evaluate(() => { document.getElementById('bilgi').textContent = ''; });
  await sayfa.click('#kurBtn');
  await sayfa.waitForFunction(() => !document.getElementById('kurBtn').disabled);
  assert.equal(await sayfa.textContent('#kurBtn'), 'Kuruluyor…');
  assert.equal(await sayfa.textContent('#bilgi'), '');
});

// The real native functions of the portable program, without stand-ins: the status, the refused
// installation of a system that installs nothing, and an application opened as a program of its own.
test('native functions: status, installation refused here, an application opens', async () => {
  if (sayfa) await sayfa.close();
  sayfa = await tarayici.newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#liste .kart');
  const durum = await sayfa.evaluate(() => window.ovDurum());
  assert.equal(durum.kurulu, false);
  assert.equal(durum.surum, '1.2.0');
  assert.equal(typeof durum.klasor, 'string');
  assert.deepEqual(await sayfa.evaluate(() => window.ovKur(['velis'])), { ok: false, mesaj: 'Bu sistemde kurulum yapılmaz.' });
  assert.equal(await sayfa.evaluate(() => window.ovUygulamaAc('yok')), null);

  const satir = program.sonrakiSatir();
  await sayfa.evaluate(() => window.ovUygulamaAc('velis'));
  // The opened program (started address-only as its launcher was) gives the application's address.
  assert.equal(await satir, 'https://velis.orvika.example/');
  // Nobody opens that address here: end the opened program (a child of the launcher).
  for (const pid of readdirSync('/proc').filter((x) => /^\d+$/.test(x))) {
    let stat = '';
    try { stat = readFileSync(`/proc/${pid}/stat`, 'utf8'); } catch { continue; }
    if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) !== program.cocuk.pid) continue;
    try { process.kill(Number(pid), 'SIGTERM'); } catch { /* ended meanwhile */ }
  }
});
