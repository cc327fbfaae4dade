// Every file of the icon set read back: 13 keys × (.ico with seven 32-bit images, 96×96 RGBA .png).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const klasor = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'resources', 'simge');
const anahtarlar = ['velis', 'tonak', 'rumet', 'kalemo', 'pelam', 'rotan', 'depan', 'pazel', 'yunak', 'derso', 'orvika', 'raflin', 'tarvik'];

// Width, height and decoded pixel bytes of a PNG; checks the signature and RGBA 8-bit.
function pngOku(b) {
  assert.deepEqual([...b.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
  assert.equal(b.toString('ascii', 12, 16), 'IHDR');
  const w = b.readUInt32BE(16), h = b.readUInt32BE(20);
  assert.equal(b[24], 8, 'bit depth');
  assert.equal(b[25], 6, 'colour type RGBA');
  const idat = [];
  for (let p = 8; p < b.length;) {
    const len = b.readUInt32BE(p);
    if (b.toString('ascii', p + 4, p + 8) === 'IDAT') idat.push(b.subarray(p + 8, p + 8 + len));
    p += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  assert.equal(raw.length, h * (w * 4 + 1));
  return { w, h, raw };
}

test('the set holds exactly the 26 files', () => {
  const beklenen = anahtarlar.flatMap((a) => [`${a}.ico`, `${a}.png`]).sort();
  assert.deepEqual(readdirSync(klasor).sort(), beklenen);
});

test('every .ico has seven 32-bit images of 16 to 256 px', () => {
  for (const a of anahtarlar) {
    const b = readFileSync(join(klasor, `${a}.ico`));
    assert.equal(b.readUInt16LE(0), 0, a);
    assert.equal(b.readUInt16LE(2), 1, `${a}: type icon`);
    assert.equal(b.readUInt16LE(4), 7, `${a}: seven images`);
    const boyutlar = [];
    for (let i = 0; i < 7; i++) {
      const e = 6 + 16 * i;
      const boyut = b[e] || 256;
      assert.equal(b[e + 1] || 256, boyut, `${a}: square`);
      assert.equal(b.readUInt16LE(e + 6), 32, `${a} ${boyut}: 32 bits per pixel`);
      const veri = b.subarray(b.readUInt32LE(e + 12), b.readUInt32LE(e + 12) + b.readUInt32LE(e + 8));
      if (veri[0] === 0x89) {
        const { w, h } = pngOku(veri);
        assert.deepEqual([w, h], [boyut, boyut]);
      } else {
        assert.equal(veri.readUInt32LE(0), 40, `${a} ${boyut}: bitmap header`);
        assert.deepEqual([veri.readInt32LE(4), veri.readInt32LE(8)], [boyut, boyut * 2]);
        assert.equal(veri.readUInt16LE(14), 32);
        assert.equal(veri.length, 40 + boyut * boyut * 4 + Math.ceil(boyut / 32) * 4 * boyut);
      }
      boyutlar.push(boyut);
    }
    assert.deepEqual(boyutlar, [16, 24, 32, 48, 64, 128, 256]);
  }
});

test('every .png is 96×96 RGBA with transparent corners and an opaque middle', () => {
  for (const a of anahtarlar) {
    const { w, h, raw } = pngOku(readFileSync(join(klasor, `${a}.png`)));
    assert.deepEqual([w, h], [96, 96], a);
    const alfa = (x, y) => raw[y * (w * 4 + 1) + 1 + x * 4 + 3];
    assert.equal(alfa(0, 0), 0, `${a}: corner`);
    assert.equal(alfa(48, 10), 255, `${a}: middle`);
  }
});
