// The three Windows editions as built: imports, icon group 1, version record and manifest,
// read straight from the PE files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const bin = process.env.OV_BIN;
const simge = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'resources', 'simge');

const surumler = [
  { exe: 'RAFLIN-1.2.0', simge: 'raflin', aciklama: 'RAFLİN — raf etiketi, barkod ve fiyat etiketi programı' },
  { exe: 'TARVIK-1.2.0', simge: 'tarvik', aciklama: 'TARVİK Kiosk — mağaza içi fiyat gör ekranı programı' },
  { exe: 'ORVIKA-1.2.0', simge: 'orvika', aciklama: 'ORVİKA Masaüstü — ORVİKA uygulamaları ve VELİS için masaüstü kabuğu' },
];

function peOku(b) {
  const pe = b.readUInt32LE(0x3c);
  assert.equal(b.toString('latin1', pe, pe + 4), 'PE\0\0');
  const bolumSayisi = b.readUInt16LE(pe + 6), secenekBoyu = b.readUInt16LE(pe + 20);
  const secenek = pe + 24;
  assert.equal(b.readUInt16LE(secenek), 0x20b, 'PE32+ (64-bit)');
  const dizin = (i) => ({ rva: b.readUInt32LE(secenek + 112 + 8 * i), boy: b.readUInt32LE(secenek + 116 + 8 * i) });
  const bolumler = [];
  for (let i = 0; i < bolumSayisi; i++) {
    const s = secenek + secenekBoyu + 40 * i;
    bolumler.push({ va: b.readUInt32LE(s + 12), vboy: Math.max(b.readUInt32LE(s + 8), b.readUInt32LE(s + 16)), ham: b.readUInt32LE(s + 20) });
  }
  const ofset = (rva) => {
    const s = bolumler.find((x) => rva >= x.va && rva < x.va + x.vboy);
    assert.ok(s, `rva ${rva}`);
    return rva - s.va + s.ham;
  };
  return { dizin, ofset };
}

function kaynaklar(b, { dizin, ofset }) {
  const kok = ofset(dizin(2).rva);
  const oku = (d) => {
    const n = b.readUInt16LE(d + 12) + b.readUInt16LE(d + 14);
    const girdiler = new Map();
    for (let i = 0; i < n; i++) {
      const ad = b.readUInt32LE(d + 16 + 8 * i), hedef = b.readUInt32LE(d + 20 + 8 * i);
      if (hedef & 0x80000000) girdiler.set(ad, oku(kok + (hedef & 0x7fffffff)));
      else {
        const veri = kok + hedef;
        const o = ofset(b.readUInt32LE(veri));
        girdiler.set(ad, b.subarray(o, o + b.readUInt32LE(veri + 4)));
      }
    }
    return girdiler;
  };
  const agac = oku(kok);
  // type → id → the first language's data
  return (tur, id) => {
    const diller = agac.get(tur)?.get(id);
    return diller ? [...diller.values()][0] : undefined;
  };
}

function iceAktarilanlar(b, { dizin, ofset }) {
  const adlar = [];
  for (let d = ofset(dizin(1).rva); b.readUInt32LE(d + 12) !== 0; d += 20) {
    const o = ofset(b.readUInt32LE(d + 12));
    adlar.push(b.toString('latin1', o, b.indexOf(0, o)));
  }
  return adlar;
}

// VS_VERSIONINFO: the fixed part and every String of the StringFileInfo tables.
function surumKaydi(v) {
  const metin = (o) => {
    let s = '';
    for (; v.readUInt16LE(o); o += 2) s += String.fromCharCode(v.readUInt16LE(o));
    return [s, o + 2];
  };
  const hizala = (o) => (o + 3) & ~3;
  const degerler = {};
  let sabit;
  const gez = (o, son, derinlik) => {
    while (o < son) {
      const boy = v.readUInt16LE(o), degerBoyu = v.readUInt16LE(o + 2), tur = v.readUInt16LE(o + 4);
      if (!boy) break;
      const [anahtar, sonra] = metin(o + 6);
      let d = hizala(sonra);
      if (derinlik === 0) {
        sabit = v.subarray(d, d + degerBoyu);
        d = hizala(d + degerBoyu);
        gez(d, o + boy, 1);
      } else if (derinlik === 3) {
        degerler[anahtar] = tur === 1 ? metin(d)[0] : '';
      } else if (anahtar !== 'VarFileInfo') {
        gez(d, o + boy, derinlik + 1);
      }
      o = hizala(o + boy);
    }
  };
  gez(0, v.length, 0);
  return { sabit, degerler };
}

for (const s of surumler) {
  test(`${s.exe}.exe`, () => {
    const b = readFileSync(join(bin, `${s.exe}.exe`));
    const pe = peOku(b);

    // Nothing beside the exe: only system libraries are imported.
    const sistem = new Set(['kernel32.dll', 'msvcrt.dll', 'ole32.dll', 'shell32.dll', 'user32.dll', 'advapi32.dll', 'oleaut32.dll', 'gdi32.dll', 'dwmapi.dll', 'winhttp.dll', 'shlwapi.dll', 'ws2_32.dll', 'bcrypt.dll', 'api-ms-win-crt-runtime-l1-1-0.dll']);
    for (const dll of iceAktarilanlar(b, pe)) assert.ok(sistem.has(dll.toLowerCase()), `unexpected import ${dll}`);

    const kaynak = kaynaklar(b, pe);

    // Icon group 1: the edition's icon, all seven images byte for byte.
    const grup = kaynak(14, 1);
    assert.ok(grup, 'icon group 1');
    assert.equal(grup.readUInt16LE(4), 7);
    const ico = readFileSync(join(simge, `${s.simge}.ico`));
    for (let i = 0; i < 7; i++) {
      const g = 6 + 14 * i, e = 6 + 16 * i;
      assert.equal(grup[g] || 256, [16, 24, 32, 48, 64, 128, 256][i]);
      assert.equal(grup.readUInt16LE(g + 6), 32);
      const resim = kaynak(3, grup.readUInt16LE(g + 12));
      assert.ok(resim.equals(ico.subarray(ico.readUInt32LE(e + 12), ico.readUInt32LE(e + 12) + ico.readUInt32LE(e + 8))), `image ${i}`);
    }

    // Version record.
    const { sabit, degerler } = surumKaydi(kaynak(16, 1));
    assert.equal(sabit.readUInt32LE(0), 0xfeef04bd);
    assert.deepEqual([sabit.readUInt32LE(8), sabit.readUInt32LE(12)], [(1 << 16) | 2, 0], 'file version 1.2.0.0');
    assert.deepEqual([sabit.readUInt32LE(16), sabit.readUInt32LE(20)], [(1 << 16) | 2, 0], 'product version 1.2.0.0');
    assert.deepEqual(degerler, {
      CompanyName: 'ORVİKA',
      FileDescription: s.aciklama,
      FileVersion: '1.2.0',
      InternalName: s.exe,
      OriginalFilename: `${s.exe}.exe`,
      ProductName: 'VELİS',
      ProductVersion: '1.2.0',
    });

    // Manifest.
    const m = kaynak(24, 1).toString('utf8');
    assert.match(m, /<assemblyIdentity type="win32" name="ORVIKA\.VELIS"/);
    assert.match(m, /<description>VELİS — ön muhasebe ve ERP<\/description>/);
    assert.match(m, /requestedExecutionLevel level="asInvoker"/);
    assert.match(m, /name="Microsoft\.Windows\.Common-Controls" version="6\.0\.0\.0"/);
    assert.match(m, /supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"/);
    assert.match(m, /<dpiAwareness[^>]*>PerMonitorV2</);
    assert.match(m, /<activeCodePage[^>]*>UTF-8</);
  });
}
