// Every include in src/ points down the layer order: a folder may include its own files and
// those of the folders before it. Prints each include that goes up and exits with 1 if any does.
// Usage: node tools/katmanlar.mjs [source folder]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// lowest first: shared helpers, the program's catalogue and settings, the browser hosts, windows,
// the local programs' services, installation and the launcher, the program's entry
export const KATMANLAR = ['ortak', 'startup', 'host', 'window', 'local', 'install', 'uygulama'];

export function yukariBakanlar(kok) {
  const bulunan = [];
  const gez = (klasor) => {
    for (const g of fs.readdirSync(klasor, { withFileTypes: true })) {
      const tam = path.join(klasor, g.name);
      if (g.isDirectory()) gez(tam);
      else if (/\.(cpp|hpp|h|in)$/.test(g.name)) {
        const goreli = path.relative(kok, tam).split(path.sep);
        const kendi = KATMANLAR.indexOf(goreli[0]);
        fs.readFileSync(tam, 'utf8').split('\n').forEach((satir, i) => {
          const m = /^\s*#\s*include\s+"([^/"]+)\//.exec(satir);
          if (!m) return;
          const hedef = KATMANLAR.indexOf(m[1]);
          if (kendi < 0 || hedef < 0 || hedef > kendi) bulunan.push(`${goreli.join('/')}:${i + 1}: ${satir.trim()}`);
        });
      }
    }
  };
  gez(kok);
  return bulunan;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const kok = process.argv[2] || path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'src');
  const l = yukariBakanlar(kok);
  for (const s of l) console.log(s);
  console.log(l.length ? `${l.length} include(s) point up the layer order (${KATMANLAR.join(' < ')})` : 'every include points down');
  process.exit(l.length ? 1 : 0);
}
