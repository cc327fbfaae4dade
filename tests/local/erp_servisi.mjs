// Test stand-in for the ERP service: HTTPS on 127.0.0.1 with a test CA's certificate, answering
// POST /api/urun-listesi by the connection code's last digit. Every request is recorded.
//   node erp_servisi.mjs <folder>   (reads folder/sunucu.key, folder/sunucu.crt; writes folder/port
//                                    and appends one JSON line per request to folder/istekler.jsonl)
import https from 'node:https';
import { readFileSync, writeFileSync, appendFileSync } from 'node:fs';
import { join } from 'node:path';

const klasor = process.argv[2];
const URUNLER = {
  ok: true,
  firma: 'Deneme Market',
  adet: 2,
  urunler: [
    { kod: 'STK-1', barkod: '8690000000012', ad: 'Çay 1 kg', fiyat: 189.9, birim: 'kg', miktar: 1, kategori: 'İçecek', raf: 'A1' },
    { kod: 'STK-2', barkod: '', ad: 'Şeker', fiyat: 54.5, birim: 'kg', miktar: 1, kategori: 'Gıda', raf: 'B2' },
  ],
};

const sunucu = https.createServer({ key: readFileSync(join(klasor, 'sunucu.key')), cert: readFileSync(join(klasor, 'sunucu.crt')) }, (istek, yanit) => {
  const parcalar = [];
  istek.on('data', (p) => parcalar.push(p));
  istek.on('end', () => {
    const govde = Buffer.concat(parcalar).toString('utf8');
    appendFileSync(join(klasor, 'istekler.jsonl'), JSON.stringify({ yontem: istek.method, yol: istek.url, basliklar: istek.headers, govde }) + '\n');
    let jeton = '';
    try { jeton = JSON.parse(govde).jeton || ''; } catch { /* not JSON: answered as unknown */ }
    const json = (durum, nesne) => { yanit.writeHead(durum, { 'Content-Type': 'application/json; charset=utf-8' }); yanit.end(typeof nesne === 'string' ? nesne : JSON.stringify(nesne)); };
    if (istek.method !== 'POST' || istek.url !== '/api/urun-listesi') return json(404, { ok: false, mesaj: 'yok' });
    switch (jeton.slice(-1)) {
      case '1': return json(200, URUNLER);
      case '2': return json(401, { ok: false, mesaj: 'Bağlantı kodu tanınmadı.' });
      case '3': yanit.writeHead(500, { 'Content-Type': 'text/html' }); return yanit.end('<html><body><h1>500 Internal Server Error</h1></body></html>');
      case '4': return setTimeout(() => json(200, URUNLER), 6000);  // slower than the tests' limit
      case '5': {  // valid JSON, but over 30 MiB
        yanit.writeHead(200, { 'Content-Type': 'application/json' });
        yanit.write('{"ok":true,"dolgu":"');
        const parca = 'a'.repeat(1 << 20);
        for (let i = 0; i < 31; i++) yanit.write(parca);
        return yanit.end('"}');
      }
      case '9': {  // header after a second, then a byte a second: every phase is quick, the whole is not
        const govde = JSON.stringify({ ok: true, urunler: [] }).padEnd(14);
        let i = 0;
        const damla = () => {
          if (yanit.destroyed) return;
          if (i === govde.length) return yanit.end();
          yanit.write(govde[i++]);
          setTimeout(damla, 1000);
        };
        return setTimeout(() => { yanit.writeHead(200, { 'Content-Type': 'application/json' }); damla(); }, 1000);
      }
      case '6': yanit.writeHead(200, { 'Content-Type': 'text/plain' }); return yanit.end('merhaba');
      case '7': return json(200, '[1,2]');
      case '8': return json(200, '  {"ok":true,"urunler":[]}\n');
      default: return json(403, { ok: false, mesaj: 'Tanınmayan kod.' });
    }
  });
});
sunucu.listen(0, '127.0.0.1', () => writeFileSync(join(klasor, 'port'), String(sunucu.address().port)));
