// Regenerates the icon set resources/simge/<key>.ico and <key>.png for every catalogue key.
// Usage: node tools/simgeler.mjs   (needs only Node; the build uses the committed files)
import { writeFileSync, mkdirSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const out = join(dirname(fileURLToPath(import.meta.url)), '..', 'resources', 'simge');

// ---- shapes: inside tests in a 0..1 square --------------------------------------------
const roundRect = (x0, y0, x1, y1, r) => (x, y) => {
  const dx = Math.max(x0 + r - x, 0, x - (x1 - r));
  const dy = Math.max(y0 + r - y, 0, y - (y1 - r));
  return x >= x0 && x <= x1 && y >= y0 && y <= y1 && dx * dx + dy * dy <= r * r;
};
const segDist = (x, y, ax, ay, bx, by) => {
  const vx = bx - ax, vy = by - ay;
  const t = Math.max(0, Math.min(1, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy || 1)));
  return Math.hypot(x - ax - t * vx, y - ay - t * vy);
};
const stroke = (pts, w) => (x, y) => {
  for (let i = 0; i + 1 < pts.length; i++) if (segDist(x, y, ...pts[i], ...pts[i + 1]) <= w / 2) return true;
  return false;
};
// Arc of a ring from angle a0 to a1 (radians, y down, 0 = right).
const arc = (cx, cy, r, w, a0 = -Math.PI, a1 = Math.PI) => (x, y) => {
  const d = Math.hypot(x - cx, y - cy);
  if (Math.abs(d - r) > w / 2) return false;
  let a = Math.atan2(y - cy, x - cx);
  while (a < a0) a += 2 * Math.PI;
  return a <= a1;
};
const disc = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) <= r;
const union = (...s) => (x, y) => s.some((f) => f(x, y));
const minus = (a, b) => (x, y) => a(x, y) && !b(x, y);

// ---- glyphs ---------------------------------------------------------------------------
const W = 0.085; // stroke width of letters
const letter = {
  V: () => stroke([[0.32, 0.29], [0.5, 0.71], [0.68, 0.29]], W),
  T: () => union(stroke([[0.3, 0.3], [0.7, 0.3]], W), stroke([[0.5, 0.3], [0.5, 0.71]], W)),
  R: () => union(stroke([[0.37, 0.71], [0.37, 0.29], [0.52, 0.29]], W), arc(0.52, 0.395, 0.105, W, -Math.PI / 2, Math.PI / 2),
    stroke([[0.52, 0.5], [0.37, 0.5]], W), stroke([[0.5, 0.5], [0.65, 0.71]], W)),
  K: () => union(stroke([[0.37, 0.29], [0.37, 0.71]], W), stroke([[0.64, 0.29], [0.39, 0.53]], W), stroke([[0.47, 0.45], [0.65, 0.71]], W)),
  P: () => union(stroke([[0.38, 0.71], [0.38, 0.29], [0.53, 0.29]], W), arc(0.53, 0.4, 0.11, W, -Math.PI / 2, Math.PI / 2),
    stroke([[0.53, 0.51], [0.38, 0.51]], W)),
  D: () => union(stroke([[0.47, 0.29], [0.36, 0.29], [0.36, 0.71], [0.47, 0.71]], W), arc(0.47, 0.5, 0.21, W, -Math.PI / 2, Math.PI / 2)),
};
const wheel = () => union(arc(0.5, 0.5, 0.2, W), disc(0.5, 0.5, 0.055),
  stroke([[0.5, 0.5], [0.5, 0.3]], 0.06), stroke([[0.5, 0.5], [0.327, 0.6]], 0.06), stroke([[0.5, 0.5], [0.673, 0.6]], 0.06));
const box = () => union(minus(roundRect(0.28, 0.34, 0.72, 0.72, 0.04), roundRect(0.345, 0.405, 0.655, 0.655, 0.01)),
  stroke([[0.28, 0.34], [0.36, 0.26], [0.8, 0.26], [0.72, 0.34]], 0.06), stroke([[0.8, 0.26], [0.8, 0.64], [0.72, 0.72]], 0.06),
  stroke([[0.45, 0.3], [0.45, 0.5]], 0.07));
const bag = () => union(roundRect(0.3, 0.4, 0.7, 0.74, 0.06), arc(0.5, 0.4, 0.11, 0.06, -Math.PI, 0));
const drop = () => (x, y) => {
  if (Math.hypot(x - 0.5, y - 0.58) <= 0.16) return true;
  // the tip: a triangle from the circle's tangents up to the point
  return y >= 0.26 && y <= 0.52 && Math.abs(x - 0.5) <= (y - 0.26) * 0.58;
};
const suite = () => union(arc(0.5, 0.5, 0.2, 0.09), (x, y) => Math.abs(x - 0.5) + Math.abs(y - 0.5) <= 0.075);

// Dark marks drawn over the white glyph (barcode bars, lens content).
const bars = (x0, x1, y0, y1, pattern) => (x, y) => {
  if (y < y0 || y > y1 || x < x0 || x > x1) return false;
  const i = Math.floor(((x - x0) / (x1 - x0)) * pattern.length);
  return pattern[Math.min(i, pattern.length - 1)] === '1';
};
const labelTag = () => minus(roundRect(0.24, 0.3, 0.76, 0.7, 0.05), disc(0.31, 0.37, 0.025));
const lens = () => union(disc(0.45, 0.45, 0.19), stroke([[0.59, 0.59], [0.72, 0.72]], 0.085));

const apps = {
  velis: { color: '#4f46e5', glyph: letter.V },
  tonak: { color: '#ea580c', glyph: letter.T },
  rumet: { color: '#0d9488', glyph: letter.R },
  kalemo: { color: '#475569', glyph: letter.K },
  pelam: { color: '#9333ea', glyph: letter.P },
  rotan: { color: '#16a34a', glyph: wheel },
  depan: { color: '#b45309', glyph: box },
  pazel: { color: '#db2777', glyph: bag },
  yunak: { color: '#0891b2', glyph: drop },
  derso: { color: '#2563eb', glyph: letter.D },
  orvika: { color: '#e11d2e', glyph: suite },
  raflin: { color: '#1d4ed8', glyph: labelTag, dark: bars(0.34, 0.68, 0.4, 0.62, '1101001110101100101101') },
  tarvik: { color: '#7c3aed', glyph: lens, dark: bars(0.35, 0.55, 0.37, 0.53, '11010110111') },
};

// ---- rendering ------------------------------------------------------------------------
const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);

function render(app, size) {
  const base = rgb(app.color);
  const top = mix(base, [255, 255, 255], 0.18), bottom = mix(base, [0, 0, 0], 0.18);
  const ink = mix(base, [0, 0, 0], 0.45);
  const pad = size <= 16 ? 0.02 : 0.04;
  const bg = roundRect(pad, pad, 1 - pad, 1 - pad, 0.22);
  const glyph = app.glyph();
  const n = size <= 64 ? 8 : 4;
  const px = new Uint8Array(size * size * 4);
  for (let y = 0; y < size; y++) for (let x = 0; x < size; x++) {
    let a = 0, r = 0, g = 0, b = 0;
    for (let sy = 0; sy < n; sy++) for (let sx = 0; sx < n; sx++) {
      const u = (x + (sx + 0.5) / n) / size, v = (y + (sy + 0.5) / n) / size;
      if (!bg(u, v)) continue;
      let c = mix(top, bottom, v);
      if (glyph(u, v)) c = app.dark && app.dark(u, v) ? ink : [255, 255, 255];
      a++; r += c[0]; g += c[1]; b += c[2];
    }
    const i = (y * size + x) * 4;
    if (a) { px[i] = r / a; px[i + 1] = g / a; px[i + 2] = b / a; px[i + 3] = Math.round((a / (n * n)) * 255); }
  }
  return px;
}

// ---- file formats ---------------------------------------------------------------------
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (buf) => {
  let c = 0xffffffff;
  for (const byte of buf) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
function png(px, size) {
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(crc32(td));
    return Buffer.concat([len, td, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0); ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8; ihdr[9] = 6; // 8 bits, RGBA
  const raw = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) Buffer.from(px.buffer, y * size * 4, size * 4).copy(raw, y * (size * 4 + 1) + 1);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
function dib(px, size) {
  const maskRow = Math.ceil(size / 32) * 4;
  const head = Buffer.alloc(40);
  head.writeUInt32LE(40, 0); head.writeInt32LE(size, 4); head.writeInt32LE(size * 2, 8);
  head.writeUInt16LE(1, 12); head.writeUInt16LE(32, 14);
  head.writeUInt32LE(size * size * 4 + maskRow * size, 20);
  const bgra = Buffer.alloc(size * size * 4), mask = Buffer.alloc(maskRow * size);
  for (let y = 0; y < size; y++) for (let x = 0; x < size; x++) {
    const s = (y * size + x) * 4, d = ((size - 1 - y) * size + x) * 4;
    bgra[d] = px[s + 2]; bgra[d + 1] = px[s + 1]; bgra[d + 2] = px[s]; bgra[d + 3] = px[s + 3];
    if (px[s + 3] === 0) mask[(size - 1 - y) * maskRow + (x >> 3)] |= 0x80 >> (x & 7);
  }
  return Buffer.concat([head, bgra, mask]);
}
function ico(images) {
  const head = Buffer.alloc(6 + 16 * images.length);
  head.writeUInt16LE(1, 2); head.writeUInt16LE(images.length, 4);
  let offset = head.length;
  images.forEach(({ size, data }, i) => {
    const e = 6 + 16 * i;
    head[e] = size >= 256 ? 0 : size; head[e + 1] = size >= 256 ? 0 : size;
    head.writeUInt16LE(1, e + 4); head.writeUInt16LE(32, e + 6);
    head.writeUInt32LE(data.length, e + 8); head.writeUInt32LE(offset, e + 12);
    offset += data.length;
  });
  return Buffer.concat([head, ...images.map((im) => im.data)]);
}

mkdirSync(out, { recursive: true });
for (const [key, app] of Object.entries(apps)) {
  // 256 px is stored as PNG, the usual form for that size; smaller sizes as 32-bit bitmaps.
  const images = [16, 24, 32, 48, 64, 128, 256].map((size) => {
    const px = render(app, size);
    return { size, data: size >= 256 ? png(px, size) : dib(px, size) };
  });
  writeFileSync(join(out, `${key}.ico`), ico(images));
  writeFileSync(join(out, `${key}.png`), png(render(app, 96), 96));
}
console.log(`${Object.keys(apps).length * 2} files in resources/simge`);
