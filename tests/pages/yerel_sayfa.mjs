// The local programs (RAFLİN, TARVİK) in headless Chromium through the portable host, with the real native store.
import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { programBaslat } from './program.mjs';

// sayfaAc(browser, program, options) → {p, sayfa, sorular, hatalar, kapat}; questions are answered
// with `evet` (true by default) and recorded. Options also: baslangic (a script run before the
// page's own), saat (Playwright's clock), olcek (device pixels per CSS pixel) and those of programBaslat.
export const raflinAc = (tarayici, secenek) => sayfaAc(tarayici, 'raflin', secenek);
export async function sayfaAc(tarayici, ad, secenek = {}) {
  const p = await programBaslat(ad, [], secenek);
  const sayfa = await tarayici.newPage({ viewport: { width: 1366, height: 860 }, deviceScaleFactor: secenek.olcek || 1 });
  const sorular = [], hatalar = [];
  sayfa.on('pageerror', (e) => hatalar.push(e.message));
  sayfa.on('dialog', (d) => { sorular.push(d.message()); return d.type() === 'confirm' && secenek.evet === false ? d.dismiss() : d.accept(); });
  if (secenek.baslangic) await sayfa.addInitScript(secenek.baslangic);
  if (secenek.saat) await sayfa.clock.install();
  await sayfa.goto(p.adres);
  await sayfa.waitForSelector('body[data-hazir]');
  return {
    p, sayfa, sorular, hatalar,
    async kapat(o) { await sayfa.close(); await p.kapat(o); },
  };
}

// raflinIle(browser, options, fn) → fn(r, page) on a RAFLİN of its own, then no page error may
// have happened; the program is closed in any case. One behaviour per test over a shared fixture.
export async function raflinIle(tarayici, secenek, fn) {
  const r = await raflinAc(tarayici, secenek);
  try {
    await fn(r, r.sayfa);
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
}

export function belge(p, ad) {
  const yol = join(p.veri, `${ad}.json`);
  return existsSync(yol) ? JSON.parse(readFileSync(yol, 'utf8')) : null;
}

// Waits until the document on disk satisfies `kosul` (deferred writes land 350 ms after the last change).
export async function belgeBekle(p, ad, kosul, ms = 15000) {
  const son = Date.now() + ms;
  for (;;) {
    let d = null;
    try { d = belge(p, ad); } catch { /* being replaced */ }
    if (d && kosul(d)) return d;
    if (Date.now() > son) throw new Error(`${ad} did not reach the expected state: ${JSON.stringify(d)?.slice(0, 400)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

export const bildirimler = (sayfa) => sayfa.$$eval('#bildirim .bld', (e) => e.map((x) => x.textContent));
export const metin = (sayfa, secici) => sayfa.$eval(secici, (e) => e.textContent.trim());
export const satirlar = (sayfa) => sayfa.$$eval('#satirlar tr[data-id]', (e) => e.map((tr) => [...tr.querySelectorAll('td')].slice(1, 6).map((td) => td.textContent.trim())));

// Products for seeding: n products named "<ad> 1".. with prices 10, 11, ...
export function urunUret(n, ad = 'Ürün', ek = {}) {
  return Array.from({ length: n }, (_, i) => ({ id: `u${i + 1}`, ad: `${ad} ${i + 1}`, barkod: '', fiyat: 10 + i, eski: 0, birim: 'adet', adet: 1, basildi: 5, fiyatTarih: 1, ...ek }));
}

// Records the frequency of every tone the page starts.
export const BIP_GOZCUSU = `window.__bipler = [];
  const yeniOsilator = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    const o = yeniOsilator.call(this), basla = o.start.bind(o);
    o.start = (...a) => { window.__bipler.push(o.frequency.value); return basla(...a); };
    return o;
  };`;
