// Where the edit's long tasks go: the same edit as raflin_bench.mjs under a Chromium trace; every
// main-thread task over 50 ms is listed with the script functions and collections inside it.
// Usage: node bench/iz.mjs   (after `cmake --build --preset linux`); IZ_INCE=1 lists events down to 0.1 ms
import { tarayiciAc } from '../tests/pages/tarayici.mjs';
import { programBaslat } from '../tests/pages/program.mjs';
import { duzenle } from './duzenleme.mjs';

const N = 50000;
const kategoriler = ['İçecek', 'Temel gıda', 'Kırtasiye', 'Temizlik', 'Şarküteri', 'Fırın', 'Dondurulmuş', 'Kişisel bakım'];
const urunler = Array.from({ length: N }, (_, i) => ({ id: `u${i}`, ad: `Ürün ${i} ${kategoriler[i % 8]} çeşit ${i % 97}`, barkod: String(869000000000 + i),
  fiyat: 5 + (i % 500) + 0.9, eski: i % 11 === 0 ? 600 : 0, birim: i % 3 ? 'g' : 'adet', miktar: i % 3 ? 500 : 0, raf: `R-${i % 40}`,
  kategori: kategoriler[i % 8], adet: 1, basildi: i % 5 ? 9 : 0, fiyatTarih: 5 }));
const tarayici = await tarayiciAc();
const p = await programBaslat('raflin', [], { belgeler: { urunler } });
try {
  const sayfa = await tarayici.newPage({ viewport: { width: 1366, height: 860 } });
  await sayfa.goto(p.adres);
  await sayfa.waitForSelector('body[data-hazir]', { timeout: 120000 });
  await sayfa.waitForTimeout(1500);
  const cdp = await sayfa.context().newCDPSession(sayfa);
  const olaylar = [];
  cdp.on('Tracing.dataCollected', (v) => olaylar.push(...v.value));
  const bitti = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.start', { categories: 'toplevel,devtools.timeline,v8,disabled-by-default-v8.gc,blink', transferMode: 'ReportEvents' });
  const uzun = (await sayfa.evaluate(duzenle)).map(Math.round);
  await cdp.send('Tracing.end');
  await bitti;
  console.log('long tasks:', uzun.join(', '));
  const ana = olaylar.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const es = olaylar.filter((e) => ana && e.pid === ana.pid && e.tid === ana.tid && e.ph === 'X');
  for (const g of es.filter((e) => (e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask') && e.dur > 40000)) {
    const ic = es.filter((e) => e !== g && e.ts >= g.ts && e.ts + e.dur <= g.ts + g.dur && e.dur > (process.env.IZ_INCE ? 100 : 2000));
    console.log(`task ${(g.dur / 1000).toFixed(1)} ms`);
    for (const e of ic) {
      const ad = e.args?.data?.functionName || e.args?.data?.url?.split('/').pop() || e.args?.data?.type || '';
      console.log(`   ${((e.ts - g.ts) / 1000).toFixed(1).padStart(6)} +${(e.dur / 1000).toFixed(1).padStart(6)} ${e.name} ${ad} ${e.args?.data?.lineNumber ?? ''}`);
    }
  }
} finally {
  await tarayici.close();
  await p.kapat();
}
