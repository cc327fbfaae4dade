// The drawn barcodes scan: each SVG is rendered by Chromium and read back by a real barcode
// reader (zbarimg).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { saf } from './ov_yukle.mjs';

const OV = saf();
let tarayici, klasor;
before(async () => {
  tarayici = await tarayiciAc();
  klasor = mkdtempSync(join(tmpdir(), 'ov-tarama-'));
});
after(async () => {
  await tarayici?.close();
  rmSync(klasor, { recursive: true, force: true });
});

test('EAN-13, EAN-8 and Code 128 drawings are read back as their text', async () => {
  const sayfa = await tarayici.newPage({ viewport: { width: 900, height: 300 } });
  const durumlar = [
    ['869000000000', 'EAN-13:8690000000005'],
    ['4006381333931', 'EAN-13:4006381333931'],
    ['96385074', 'EAN-8:96385074'],
    ['1234', 'CODE-128:1234'],
    ['8690000000001', 'CODE-128:8690000000001'],
    ['RAFLIN 42/b', 'CODE-128:RAFLIN 42/b'],
  ];
  for (const [kod, beklenen] of durumlar) {
    const svg = OV.barkodSvg(kod);
    await sayfa.setContent(`<body style="margin:0;background:#fff"><div style="width:${(svg.match(/viewBox="0 0 (\d+)/)[1]) * 6}px;height:300px">${svg.replace('<svg ', '<svg style="width:100%;height:100%" ')}</div></body>`);
    const dosya = join(klasor, 'b.png');
    writeFileSync(dosya, await sayfa.screenshot({ fullPage: true }));
    const okunan = execFileSync('zbarimg', ['-q', dosya], { encoding: 'utf8' }).trim();
    assert.equal(okunan, beklenen, kod);
  }
});
