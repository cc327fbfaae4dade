// The layer check: the sources keep every include pointing down, and an include going up is found.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { yukariBakanlar } from '../../tools/katmanlar.mjs';

test('every include in src points down the layer order', () => {
  const src = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'src');
  assert.deepEqual(yukariBakanlar(src), []);
});

test('an include going up, or into a folder of no layer, is listed with its place', () => {
  const kok = fs.mkdtempSync(path.join(os.tmpdir(), 'katman-'));
  try {
    fs.mkdirSync(path.join(kok, 'ortak'));
    fs.mkdirSync(path.join(kok, 'host', 'browser'), { recursive: true });
    fs.writeFileSync(path.join(kok, 'ortak', 'a.cpp'), '#include "ortak/a.hpp"\n#include <string>\n  #  include "host/webview.hpp"\n');
    fs.writeFileSync(path.join(kok, 'host', 'browser', 'b.cpp'), '#include "ortak/a.hpp"\n#include "startup/katalog.hpp"\n#include "baska/c.hpp"\n');
    assert.deepEqual(yukariBakanlar(kok).sort(), ['host/browser/b.cpp:3: #include "baska/c.hpp"', 'ortak/a.cpp:3: #  include "host/webview.hpp"']);
  } finally {
    fs.rmSync(kok, { recursive: true, force: true });
  }
});
