// RAFLİN with 50,000 products, in headless Chromium through the portable host (Linux build):
//   start: navigation start → page interactive (list drawn, controls set)
//   search: one keystroke's filter and redraw (the work after the 120 ms debounce), median of 20
//   preview: building the preview of 1,000 labels
// Usage: node bench/raflin_bench.mjs   (after `cmake --build --preset linux`)
import { tarayiciAc } from '../tests/pages/tarayici.mjs';
import { programBaslat } from '../tests/pages/program.mjs';

const N = 50000;
const kategoriler = ['İçecek', 'Temel gıda', 'Kırtasiye', 'Temizlik', 'Şarküteri', 'Fırın', 'Dondurulmuş', 'Kişisel bakım'];
const urunler = Array.from({ length: N }, (_, i) => {
  const b = String(869000000000 + i);
  return { id: `u${i}`, ad: `Ürün ${i} ${kategoriler[i % 8]} çeşit ${i % 97}`, barkod: b, fiyat: 5 + (i % 500) + 0.9, eski: i % 11 === 0 ? 600 : 0,
    birim: i % 3 ? 'g' : 'adet', miktar: i % 3 ? 500 : 0, raf: `R-${i % 40}`, kategori: kategoriler[i % 8], adet: 1, basildi: i % 5 ? 9 : 0, fiyatTarih: 5 };
});
const orta = (l) => { const s = [...l].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const tarayici = await tarayiciAc();
const olcum = { baslangic: [], arama: [], onizleme: [] };
try {
  for (let tur = 0; tur < 3; tur++) {
    const p = await programBaslat('raflin', [], { belgeler: { urunler } });
    const sayfa = await tarayici.newPage({ viewport: { width: 1366, height: 860 } });
    await sayfa.goto(p.adres);
    await sayfa.waitForSelector('body[data-hazir]', { timeout: 120000 });
    olcum.baslangic.push(await sayfa.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now()))))));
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
        S.U.slice(0, 1000).forEach((u) => { S.secili[u.id] = 1; });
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
}
console.log(`products: ${N}`);
console.log(`start to interactive: median ${orta(olcum.baslangic).toFixed(0)} ms (${olcum.baslangic.map((x) => x.toFixed(0)).join(', ')})`);
console.log(`search keystroke filter + redraw: median ${orta(olcum.arama).toFixed(1)} ms of 20, max ${Math.max(...olcum.arama).toFixed(1)} ms (goal ≤ 60 ms): ${olcum.arama.map((x) => x.toFixed(0)).join(" ")}`);
console.log(`preview of 1,000 labels: median ${orta(olcum.onizleme).toFixed(0)} ms of 5 (goal < 1000 ms)`);
