// Loads the page library's files into a fresh JavaScript context, as the page would run them.
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const kaynak = (ad) => readFileSync(new URL(`../../src/pages/ortak/${ad}`, import.meta.url), 'utf8');

// The pure part alone: OV without a page.
export function saf() {
  const ctx = vm.createContext({});
  vm.runInContext(kaynak('ov-saf.js'), ctx);
  return ctx.OV;
}

// Both parts in a context whose `window` is `pencere` (stand-ins for natives, timers, storage).
export function sayfa(pencere) {
  const ctx = vm.createContext(pencere);
  vm.runInContext('var window = globalThis;', ctx);
  vm.runInContext(kaynak('ov-saf.js'), ctx);
  vm.runInContext(kaynak('ov-sayfa.js'), ctx);
  return ctx;
}

// A local program's rules (src/pages/<program>/kurallar.js) over the library's pure part.
function kurallar(program) {
  const ctx = vm.createContext({ TextEncoder, Intl });
  vm.runInContext(kaynak('ov-saf.js'), ctx);
  vm.runInContext(readFileSync(new URL(`../../src/pages/${program}/kurallar.js`, import.meta.url), 'utf8'), ctx);
  return ctx;
}
export const raflinKurallari = () => { const c = kurallar('raflin'); return { OV: c.OV, RAF: c.RAF }; };
export const tarvikKurallari = () => { const c = kurallar('tarvik'); return { OV: c.OV, TAR: c.TAR }; };
