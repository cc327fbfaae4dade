// The edit both benchmarks measure, run in the page: a label count typed, the product dialog
// opened, a new price saved (each user action its own task, as the browser runs them), then the
// deferred write of the whole list (350 ms later, in steps; 3 s is ample for it). Returns the
// main thread's long tasks (over 50 ms each, as the browser reports them) in ms.
export async function duzenle() {
  const uzun = [];
  const g = new PerformanceObserver((l) => { for (const e of l.getEntries()) uzun.push(e.duration); });
  g.observe({ type: 'longtask', buffered: false });
  const kare = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
  const adet = document.querySelector('#satirlar tr[data-id] .adet-g');
  adet.value = '3';
  adet.dispatchEvent(new Event('change', { bubbles: true }));
  await kare();
  const S = window.RAFLIN;
  S.urunAc(S.urunler[1]);
  await kare();
  document.getElementById('uFiyat').value = '77,70';
  document.getElementById('uKaydet').click();
  await new Promise((r) => setTimeout(r, 3000));
  g.disconnect();
  return uzun;
}
