// Barcode encoders and their drawing, in Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { saf } from './ov_yukle.mjs';

const OV = saf();

// Symbol values of a Code 128 module string, read back through the table.
function c128Degerler(bit) {
  const desen = new Map(OV.C128.map((w, v) => [w, v]));
  const out = [];
  for (let i = 0; i < bit.length;) {
    const uz = bit.length - i === 13 ? 13 : 11;
    let w = '', k = i;
    while (k < i + uz) {
      let j = k;
      while (j < i + uz && bit[j] === bit[k]) j++;
      w += j - k;
      k = j;
    }
    out.push(desen.get(w));
    i += uz;
  }
  return out;
}

test('the tables are those of the standards', () => {
  assert.equal(OV.C128.length, 107);
  OV.C128.forEach((w, v) => assert.equal([...w].reduce((a, c) => a + +c, 0), v === 106 ? 13 : 11, `value ${v}`));
  assert.equal(new Set(OV.C128).size, 107);
  for (let d = 0; d < 10; d++) {
    assert.equal(OV.ER[d], [...OV.EL[d]].map((c) => (c === '1' ? '0' : '1')).join(''), `R is L inverted (${d})`);
    assert.equal(OV.EG[d], [...OV.ER[d]].reverse().join(''), `G is R reversed (${d})`);
    assert.equal(OV.EP[d].length, 6);
  }
  assert.equal(OV.EP[0], 'LLLLLL');
});

test('check digits and EAN completion', () => {
  assert.equal(OV.eanKontrol('869000000000'), 5);
  assert.equal(OV.eanKontrol('400638133393'), 1);
  assert.equal(OV.eanKontrol('9638507'), 4);
  const k = OV.barkodCoz('869000000000');
  assert.deepEqual([k.tur, k.yazi, k.bit.length], ['ean13', '8690000000005', 95]);
  const e8 = OV.barkodCoz(' 9638507 ');
  assert.deepEqual([e8.tur, e8.yazi, e8.bit.length], ['ean8', '96385074', 67]);
  assert.equal(OV.barkodCoz('4006381333931').tur, 'ean13');
});

test('codes that fail EAN become Code 128 of the same text', () => {
  for (const kod of ['8690000000001', 'ABCDEFGHIJKLM', '96385075']) {
    const k = OV.barkodCoz(kod);
    assert.deepEqual([k.tur, k.yazi], ['code128', kod], kod);
  }
});

test('Code 128 sets C and B, check value, stop pattern', () => {
  const k = OV.barkodCoz('1234');
  assert.deepEqual(c128Degerler(k.bit), [105, 12, 34, 82, 106]);
  // The shortest standard encoding: set C for 4+ digits at an end or 6+ inside, an odd run leaves
  // one digit to set B; the check value is (start + Σ value × position) mod 103.
  for (const [kod, degerler] of [
    ['12', [105, 12]], ['123', [104, 17, 18, 19]], ['12345', [105, 12, 34, 100, 21]],
    ['8690000000001', [105, 86, 90, 0, 0, 0, 0, 100, 17]], ['12345678901', [105, 12, 34, 56, 78, 90, 100, 17]],
    ['1234567890', [105, 12, 34, 56, 78, 90]], ['AB123456', [104, 33, 34, 99, 12, 34, 56]], ['AB12345', [104, 33, 34, 17, 99, 23, 45]],
    ['A1234B', [104, 33, 17, 18, 19, 20, 34]], ['A123456B', [104, 33, 99, 12, 34, 56, 100, 34]], ['1234AB', [105, 12, 34, 100, 33, 34]],
    ['123AB', [104, 17, 18, 19, 33, 34]], ['K-1', [104, 43, 13, 17]],
  ]) {
    const d = c128Degerler(OV.barkodCoz(kod).bit);
    assert.deepEqual(d.slice(0, -2), degerler, kod);
    assert.equal(d.at(-2), degerler.reduce((a, v, i) => a + v * Math.max(1, i), 0) % 103, `${kod} check`);
    assert.equal(d.at(-1), 106);
  }
  assert.equal(OV.barkodCoz('8690000000001').bit.length, 11 * 10 + 13);  // a 13-digit code: 11 symbols, not 17
  assert.ok(k.bit.endsWith('1100011101011'), 'stop: 2331112');
  assert.equal(k.bit.length, 11 * 4 + 13);
  // Every printable character in set B: the space inside, since the chooser trims the ends, and
  // the digits one at a time, since runs of them go to set C.
  const digerleri = [];
  for (let c = 0x20; c <= 0x7e; c++) if (c !== 0x21 && (c < 0x30 || c > 0x39)) digerleri.push(String.fromCharCode(c));
  const hepsi = '!' + digerleri.slice(0, 10).map((c, i) => c + i).join('') + digerleri.slice(10).join('');
  const tum = OV.barkodCoz(hepsi);
  assert.equal(tum.tur, 'code128');
  const d = c128Degerler(tum.bit);
  assert.deepEqual(d.slice(1, -2), [...hepsi].map((c) => c.charCodeAt(0) - 32));
  assert.deepEqual([...d.slice(1, -2)].sort((a, b) => a - b), [...Array(95).keys()]);
  assert.equal(d.at(-2), (104 + d.slice(1, -2).reduce((a, v, i) => a + v * (i + 1), 0)) % 103);
  for (const kotu of ['ş', 'şeker', '', '  ', null, 'a\u0007b']) {
    assert.equal(OV.barkodCoz(kotu), null, JSON.stringify(kotu));
    assert.equal(OV.barkodSvg(kotu), '');
  }
});

test('SVG geometry', () => {
  const svg = OV.barkodSvg('869000000000');
  assert.match(svg, /^<svg class="bk"[^>]* viewBox="0 0 113 58" preserveAspectRatio="none">/);
  assert.match(OV.barkodSvg('869000000000', false), /viewBox="0 0 113 51"/);
  assert.doesNotMatch(OV.barkodSvg('869000000000', false), /<text/);
  assert.equal((svg.match(/<path/g) || []).length, 1);
  const parcalar = [...svg.matchAll(/M(\d+),0h(\d+)v(\d+)h-(\d+)z/g)].map((m) => ({ x: +m[1] - 9, w: +m[2], h: +m[3] }));
  const bit = OV.barkodCoz('869000000000').bit;
  // Every run of dark modules is exactly one piece.
  let yeniden = '0'.repeat(95).split('');
  for (const p of parcalar) for (let i = 0; i < p.w; i++) yeniden[p.x + i] = '1';
  assert.equal(yeniden.join(''), bit);
  for (const p of parcalar) {
    const koruma = p.x < 3 || (p.x >= 45 && p.x <= 49) || p.x >= 92;
    assert.equal(p.h, koruma ? 51 : 46, `bar at ${p.x}`);
  }
  assert.equal(parcalar.filter((p) => p.h === 51).length, 6);
  assert.match(svg, /<text x="4"[^>]*>8<\/text>/);
  assert.match(svg, /<text x="33"[^>]*letter-spacing="1.6"[^>]*>690000<\/text>/);
  assert.match(svg, /<text x="79"[^>]*>000005<\/text>/);
  const c = OV.barkodSvg('A<B');
  assert.match(c, />A&lt;B<\/text>/);
  assert.ok([...c.matchAll(/v(\d+)h/g)].every((m) => m[1] === '46'));
  assert.match(OV.barkodSvg('96385074'), /viewBox="0 0 85 58"/);
});
