// The portable browser host with the real Linux program: page calls, replies, lifetime, and the
// loopback server's refusal of everything but its own page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import http from 'node:http';
import { tarayiciAc } from './tarayici.mjs';
import { programBaslat } from './program.mjs';

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

async function sayfaAc(p) {
  const sayfa = await tarayici.newPage();
  await sayfa.goto(p.adres);
  await sayfa.waitForFunction(() => typeof window.ovSurum === 'function');
  return sayfa;
}

test('calls resolve and reject as the binding protocol says', async () => {
  const p = await programBaslat();
  try {
    const sayfa = await sayfaAc(p);
    assert.equal(await sayfa.evaluate(() => window.ovSurum()), '1.2.0');
    assert.equal(await sayfa.evaluate(() => window.ovVeri().then(() => 'çözüldü', (e) => e)), 'function arguments mismatch');
    assert.equal(await sayfa.evaluate(() => window.ovVeri(5).then(() => 'çözüldü', (e) => typeof e)), 'string');
    // The title change queued by the binding reaches the page before the reply.
    assert.equal(await sayfa.evaluate(() => window.ovBaslik('Etiketler').then(() => document.title)), 'Etiketler — RAFLİN');
    await sayfa.close();
  } finally {
    await p.kapat();
  }
});

test('replies settle in the order of the calls', async () => {
  const p = await programBaslat();
  try {
    const sayfa = await sayfaAc(p);
    const sira = await sayfa.evaluate(async () => {
      const sira = [];
      await Promise.all([...Array(25).keys()].map((i) => window.ovVeriYaz('sira', String(i)).then(() => sira.push(i))));
      return sira;
    });
    assert.deepEqual(sira, [...Array(25).keys()]);
    assert.equal(readFileSync(`${p.veri}/sira.json`, 'utf8'), '24');
    // A whole document in one reply, as the page asked for it.
    const buyuk = 'ş"\\\n'.repeat(300000);
    assert.equal(await sayfa.evaluate((b) => window.ovVeriYaz('buyuk', b).then(() => window.ovVeri('buyuk')).then((x) => x === b), buyuk), true);
    await sayfa.close();
    // The document is sent as it is, never compressed (on the loopback that only costs time).
    const basliklar = await new Promise((coz, red) => http.get(p.adres, { headers: { 'Accept-Encoding': 'br, gzip, deflate' } }, (y) => { y.resume(); coz(y.headers); }).on('error', red));
    assert.equal(basliklar['content-encoding'], undefined);
  } finally {
    await p.kapat();
  }
});

test('the program ends when its page goes away', async () => {
  const p = await programBaslat();
  const sayfa = await sayfaAc(p);
  await sayfa.close();
  const kod = await Promise.race([p.bitti, new Promise((r) => setTimeout(() => r('hâlâ çalışıyor'), 20000))]);
  assert.equal(kod, 0);
  await p.kapat();
});

test('two programs run side by side on their own ports and tokens', async () => {
  const [a, b] = await Promise.all([programBaslat('raflin'), programBaslat('tarvik')]);
  try {
    const ua = new URL(a.adres), ub = new URL(b.adres);
    assert.notEqual(ua.port, ub.port);
    assert.notEqual(ua.pathname, ub.pathname);
    assert.match(ua.pathname, /^\/[0-9a-f]{32}\/$/);
    const [sa, sb] = await Promise.all([sayfaAc(a), sayfaAc(b)]);
    assert.equal(await sa.title(), 'RAFLİN');
    assert.equal(await sb.title(), 'TARVİK Kiosk');
    assert.equal(await sa.evaluate(() => window.ovVeriYaz('yan', 'a')), true);
    assert.equal(await sb.evaluate(() => window.ovVeri('yan')), '');  // each test program has its own data folder
    await Promise.all([sa.close(), sb.close()]);
  } finally {
    await Promise.all([a.kapat(), b.kapat()]);
  }
});

function istek({ port, yol, yontem = 'GET', host, origin, govde }) {
  return new Promise((coz, red) => {
    const basliklar = { Host: host };
    if (origin !== undefined) basliklar.Origin = origin;
    if (govde !== undefined) basliklar['Content-Type'] = 'text/plain;charset=UTF-8';
    const r = http.request({ host: '127.0.0.1', port, path: yol, method: yontem, headers: basliklar, setHost: false }, (res) => {
      res.resume();
      res.on('end', () => coz(res.statusCode));
    });
    r.on('error', red);
    if (govde !== undefined) r.write(govde);
    r.end();
  });
}

test('the loopback server answers only its own page: Host × Origin × token', async () => {
  const [p, baska] = await Promise.all([programBaslat(), programBaslat()]);
  try {
    const port = Number(new URL(p.adres).port);
    const jeton = new URL(p.adres).pathname.split('/')[1];
    const baskaJeton = new URL(baska.adres).pathname.split('/')[1];
    const iyiHostlar = [`127.0.0.1:${port}`, `localhost:${port}`];
    const hostlar = [...iyiHostlar, '127.0.0.1', 'localhost', `127.0.0.1:${port + 1}`, 'evil.example',
      `evil.example:${port}`, `[::1]:${port}`, `127.0.0.1.nip.io:${port}`];
    const originler = [undefined, 'ayni', 'http://evil.example', 'null'];
    const jetonlar = { gecerli: jeton, yok: null, yanlis: '0123456789abcdef0123456789abcdef', baskasinin: baskaJeton };
    let n = 0;
    const yazilmasiGereken = [];
    for (const host of hostlar) {
      for (const o of originler) {
        const origin = o === 'ayni' ? `http://${host}` : o;
        for (const [durum, j] of Object.entries(jetonlar)) {
          const onek = j ? `/${j}/` : '/';
          const ad = `m-${n++}`;
          const hostIyi = iyiHostlar.includes(host);
          const belge = await istek({ port, yol: onek, host, origin });
          assert.equal(belge, hostIyi && durum === 'gecerli' ? 200 : 403, `document ${host} ${origin} ${durum}`);
          const cagri = JSON.stringify({ id: 1, method: 'ovVeriYaz', params: [ad, 'x'] });
          const post = await istek({ port, yol: `${onek}cagri`, yontem: 'POST', host, origin, govde: cagri });
          const izinli = hostIyi && durum === 'gecerli' && origin === `http://${host}`;
          assert.equal(post, izinli ? 204 : 403, `POST ${host} ${origin} ${durum}`);
          if (izinli) yazilmasiGereken.push(`${ad}.json`);
        }
      }
    }
    assert.equal(n, 9 * 4 * 4);
    assert.equal(await istek({ port, yol: `/${jeton}/../../etc/passwd`, host: iyiHostlar[0] }), 404);  // no files behind the token
    assert.equal(await istek({ port, yol: `/${jeton}/yok.txt`, host: iyiHostlar[0] }), 404);
    await new Promise((r) => setTimeout(r, 500));
    const dosyalar = existsSync(p.veri) ? readdirSync(p.veri).filter((f) => f.startsWith('m-')).sort() : [];
    assert.deepEqual(dosyalar, yazilmasiGereken.sort());
    assert.equal(yazilmasiGereken.length, 2);

    // Bound to 127.0.0.1 only.
    const portHex = port.toString(16).toUpperCase().padStart(4, '0');
    const dinleyen = readFileSync('/proc/net/tcp', 'utf8').split('\n').concat(existsSync('/proc/net/tcp6') ? readFileSync('/proc/net/tcp6', 'utf8').split('\n') : [])
      .map((s) => s.trim().split(/\s+/)).filter((f) => f[1]?.endsWith(`:${portHex}`) && f[3] === '0A');
    assert.deepEqual(dinleyen.map((f) => f[1]), [`0100007F:${portHex}`]);
  } finally {
    await Promise.all([p.kapat(), baska.kapat()]);
  }
});
