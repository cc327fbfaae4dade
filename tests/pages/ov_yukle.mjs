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

// RAFLİN's rules over the library's pure part: {OV, RAF}.
export function raflinKurallari() {
  const ctx = vm.createContext({});
  vm.runInContext(kaynak('ov-saf.js'), ctx);
  vm.runInContext(readFileSync(new URL('../../src/pages/raflin/kurallar.js', import.meta.url), 'utf8'), ctx);
  return { OV: ctx.OV, RAF: ctx.RAF };
}

// TARVİK's rules over the library's pure part: {OV, TAR}.
export function tarvikKurallari() {
  const ctx = vm.createContext({ TextEncoder, Intl });
  vm.runInContext(kaynak('ov-saf.js'), ctx);
  vm.runInContext(readFileSync(new URL('../../src/pages/tarvik/kurallar.js', import.meta.url), 'utf8'), ctx);
  return { OV: ctx.OV, TAR: ctx.TAR };
}
