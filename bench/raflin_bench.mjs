// RAFLİN with 50,000 products, in headless Chromium through the portable host (Linux build):
//   start: navigation start → page interactive (list drawn, controls set), beside the floor: a
//     minimal page in the same browser that fetches the same document from a plain local server,
//     parses it and draws 600 rows with their fields; and TARVİK's start on the same document
//   edit: one label count and one price changed, with the deferred write of the whole list: the
//     main thread's long tasks (PerformanceObserver) added up
//   search: one keystroke's filter and redraw (the work after the 120 ms debounce), median of 20
//   preview: building the preview of 1,000 labels
// Usage: node bench/raflin_bench.mjs   (after `cmake --build --preset linux`)
import http from 'node:http';
import { tarayiciAc } from '../tests/pages/tarayici.mjs';
import { programBaslat } from '../tests/pages/program.mjs';
import { duzenle } from './duzenleme.mjs';

const N = 50000;
const kategoriler = ['İçecek', 'Temel gıda', 'Kırtasiye', 'Temizlik', 'Şarküteri', 'Fırın', 'Dondurulmuş', 'Kişisel bakım'];
const urunler = Array.from({ length: N }, (_, i) => {
  const b = String(869000000000 + i);
  return { id: `u${i}`, ad: `Ürün ${i} ${kategoriler[i % 8]} çeşit ${i % 97}`, barkod: b, fiyat: 5 + (i % 500) + 0.9, eski: i % 11 === 0 ? 600 : 0,
    birim: i % 3 ? 'g' : 'adet', miktar: i % 3 ? 500 : 0, raf: `R-${i % 40}`, kategori: kategoriler[i % 8], adet: 1, basildi: i % 5 ? 9 : 0, fiyatTarih: 5 };
});
const orta = (l) => { const s = [...l].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const belgeMetni = JSON.stringify(urunler);

// The floor: the same document over plain HTTP, JSON.parse, 600 rows with three fields each.
const TABAN = `<!doctype html><meta charset="utf-8"><table><tbody id="t"></tbody></table><script>
fetch('/urunler.json').then((r) => r.json()).then((U) => {
  const esc = (v) => String(v).replace(/[&<>"]/g, (c) => '&#' + c.charCodeAt(0) + ';');
  const h = [];
  for (let i = 0; i < Math.min(600, U.length); i++) {
    const u = U[i];
    h.push('<tr><td><input type="checkbox"></td><td>' + esc(u.barkod) + '</td><td><b>' + esc(u.ad) + '</b></td><td>' + u.fiyat.toFixed(2) +
      '</td><td>' + esc(u.raf) + ' · ' + esc(u.kategori) + '</td><td><input type="number" value="' + u.adet + '"></td><td><button>Düzenle</button></td></tr>');
  }
  document.getElementById('t').innerHTML = h.join('');
  document.body.setAttribute('data-hazir', '1');
});
</script>`;
const sunucu = http.createServer((q, y) => {
  if (q.url === '/urunler.json') { y.writeHead(200, { 'Content-Type': 'application/json' }); y.end(belgeMetni); return; }
  y.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
  y.end(TABAN);
});
await new Promise((r) => sunucu.listen(0, '127.0.0.1', r));
const hazirOlc = (sayfa) => sayfa.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now())))));

const tarayici = await tarayiciAc();
const olcum = { baslangic: [], taban: [], tarvik: [], arama: [], onizleme: [], duzenleme: [] };
try {
  for (let tur = 0; tur < 5; tur++) {
    // the floor and TARVİK in the same run, turn by turn
    const tp = await tarayici.newPage({ viewport: { width: 1366, height: 860 } });
    await tp.goto(`http://127.0.0.1:${sunucu.address().port}/`);
    await tp.waitForSelector('body[data-hazir]', { timeout: 120000 });
    olcum.taban.push(await hazirOlc(tp));
    await tp.close();
    const kp = await programBaslat('tarvik', [], { belgeler: { urunler } });
    const ks = await tarayici.newPage({ viewport: { width: 1366, height: 860 } });
    await ks.goto(kp.adres);
    await ks.waitForSelector('body[data-hazir]', { timeout: 120000 });
    olcum.tarvik.push(await hazirOlc(ks));
    await ks.close();
    await kp.kapat();

    const p = await programBaslat('raflin', [], { belgeler: { urunler } });
    const sayfa = await tarayici.newPage({ viewport: { width: 1366, height: 860 } });
    await sayfa.goto(p.adres);
    await sayfa.waitForSelector('body[data-hazir]', { timeout: 120000 });
    olcum.baslangic.push(await hazirOlc(sayfa));
    // An edit: one label count and one price, then the deferred write of the whole list; the
    // main thread's long tasks (over 50 ms each, as the browser reports them) added up.
    olcum.duzenleme.push({ uzun: (await sayfa.evaluate(duzenle)).reduce((a, b) => a + b, 0) });
    if (tur === 0) {
      // Keystrokes typed one by one: each measured from the drawing's start to the next frame.
      const sure = await sayfa.evaluate(async () => {
        const S = window.RAFLIN, ara = document.getElementById('ara'), l = [];
        const metin = 'ürün 12 içecek çeşit 5';
        for (let i = 1; i <= 20; i++) {
          ara.value = metin.slice(0, i);
          const t0 = performance.now();
          S.ciz();
          document.body.offsetHeight;  // layout included
          l.push(performance.now() - t0);
          await new Promise((r) => requestAnimationFrame(() => r()));
        }
        return l;
      });
      olcum.arama.push(...sure);
      const on = await sayfa.evaluate(async () => {
        const S = window.RAFLIN, l = [];
        S.secili = {};
        S.urunler.slice(0, 1000).forEach((u) => { S.secili[u.id] = 1; });
        S.bolumAc('yazdir');
        for (let i = 0; i < 5; i++) {
          const t0 = performance.now();
          S.onizle();
          document.body.offsetHeight;
          l.push(performance.now() - t0);
          await new Promise((r) => requestAnimationFrame(() => r()));
        }
        return l;
      });
      olcum.onizleme.push(...on);
    }
    await sayfa.close();
    await p.kapat();
  }
} finally {
  await tarayici.close();
  sunucu.close();
}
console.log(`products: ${N}`);
const liste = (l) => l.map((x) => x.toFixed(0)).join(', ');
console.log(`start to interactive: median ${orta(olcum.baslangic).toFixed(0)} ms (${liste(olcum.baslangic)}); floor page ${orta(olcum.taban).toFixed(0)} ms (${liste(olcum.taban)}): ${(orta(olcum.baslangic) / orta(olcum.taban)).toFixed(2)}× the floor (goal ≤ 1.5×)`);
console.log(`TARVİK start: median ${orta(olcum.tarvik).toFixed(0)} ms (${liste(olcum.tarvik)}): ${(orta(olcum.tarvik) / orta(olcum.taban)).toFixed(2)}× the floor`);
console.log(`edit (count + price + write): long tasks ${orta(olcum.duzenleme.map((x) => x.uzun)).toFixed(0)} ms median (${liste(olcum.duzenleme.map((x) => x.uzun))}) (goal ≤ 50 ms)`);
console.log(`search keystroke filter + redraw: median ${orta(olcum.arama).toFixed(1)} ms of 20, max ${Math.max(...olcum.arama).toFixed(1)} ms (goal ≤ 60 ms): ${olcum.arama.map((x) => x.toFixed(0)).join(" ")}`);
console.log(`preview of 1,000 labels: median ${orta(olcum.onizleme).toFixed(0)} ms of 5 (goal < 1000 ms)`);
