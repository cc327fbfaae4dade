// The portable host's door under slow or many connections: eight connections that trickle their
// request a byte at a time without a token, and eight open event streams, leave page calls answered.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import net from 'node:net';
import http from 'node:http';
import { tarayiciAc } from './tarayici.mjs';
import { programBaslat } from './program.mjs';

test('slow and idle connections do not stop page calls', async () => {
  const p = await programBaslat('raflin');
  const tarayici = await tarayiciAc();
  const url = new URL(p.adres);
  const soketler = [], akislar = [];
  try {
    // Eight connections sending a request a byte every 300 ms, with no token.
    const istek = `GET /yok/ HTTP/1.1\r\nHost: 127.0.0.1:${url.port}\r\n` + 'X-Dolgu: ' + 'a'.repeat(200) + '\r\n\r\n';
    const bagli = [];
    for (let i = 0; i < 8; i++) {
      const s = net.connect(Number(url.port), '127.0.0.1');
      bagli.push(new Promise((r) => s.once('connect', r)));
      s.on('error', () => {});
      let k = 0;
      const t = setInterval(() => { if (k < istek.length && !s.destroyed) s.write(istek[k++]); }, 300);
      s.on('close', () => clearInterval(t));
      soketler.push({ s, t });
    }
    // Eight event streams of the page (eight tabs).
    for (let i = 0; i < 8; i++) {
      bagli.push(new Promise((r) => {
        akislar.push(http.get({ host: '127.0.0.1', port: url.port, path: `${url.pathname}olaylar`, headers: { Host: url.host } }, (y) => { y.resume(); r(); }));
      }));
      akislar.at(-1).on('error', () => {});
    }
    await Promise.all(bagli);  // every slow connection and every stream is in place
    const sayfa = await tarayici.newPage();
    await sayfa.goto(p.adres);
    await sayfa.waitForSelector('body[data-hazir]');
    // A page call still gets its answer, several times over.
    for (let i = 0; i < 5; i++) assert.equal(typeof await sayfa.evaluate(() => window.ovSurum()), 'string');
  } finally {
    for (const { s, t } of soketler) { clearInterval(t); s.destroy(); }
    for (const a of akislar) a.destroy();
    await tarayici.close();
    await p.kapat();
  }
});
