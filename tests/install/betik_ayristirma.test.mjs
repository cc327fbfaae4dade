// No real PowerShell runs here, so every script the program can generate is parsed with a real
// PowerShell grammar (tree-sitter-powershell): a syntax error would otherwise show only on a
// customer's PC.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { Parser, Language } from 'web-tree-sitter';

const require = createRequire(import.meta.url);
await Parser.init();
const dil = await Language.load(require.resolve('tree-sitter-powershell/tree-sitter-powershell.wasm'));
const cozumleyici = new Parser();
cozumleyici.setLanguage(dil);

// The first node that is an error or a missing token, as text for the failure message.
function hataYeri(kok) {
  const bak = [kok];
  while (bak.length) {
    const d = bak.pop();
    if (d.isError || d.isMissing) return `${d.isMissing ? 'missing' : 'error'} at ${d.startPosition.row}:${d.startPosition.column}: ${d.text.slice(0, 80)}`;
    for (let i = d.childCount - 1; i >= 0; i--) bak.push(d.child(i));
  }
  return 'error';
}

test('the grammar finds real syntax errors', () => {
  for (const kotu of ["Write-Host 'acik", "if ($x { }", "$k=$w.CreateShortcut('a'b');", "$p='a';Set-ItemProperty $p X 'y"]) {
    assert.equal(cozumleyici.parse(kotu).rootNode.hasError, true, kotu);
  }
  assert.equal(cozumleyici.parse("$ErrorActionPreference='Stop';$k=$w.CreateShortcut('a''b');$k.Save();").rootNode.hasError, false);
});

test('every generated script parses', () => {
  const betikler = JSON.parse(execFileSync(process.env.OV_BETIK_LISTESI, { maxBuffer: 64 << 20 }).toString('utf8'));
  assert.ok(betikler.length > 400, `${betikler.length} scripts`);
  const hatalar = [];
  for (const b of betikler) {
    assert.ok(b.startsWith("$ErrorActionPreference='Stop';"), b.slice(0, 60));
    const agac = cozumleyici.parse(b);
    if (agac.rootNode.hasError) hatalar.push(`${hataYeri(agac.rootNode)}\n  in ${b.slice(0, 200)}`);
  }
  assert.deepEqual(hatalar, []);
});
