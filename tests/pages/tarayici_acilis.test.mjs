// How the portable program hands its address to the browser: never on a command line (every
// account can read /proc/<pid>/cmdline), but through a page only this user can read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, existsSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const BIN = process.env.OV_LINUX_BIN || new URL('../../build/linux/bin/', import.meta.url).pathname;

test('the browser gets a private file, not the address with its token', async () => {
  const kok = mkdtempSync(join(tmpdir(), 'ov-acilis-'));
  const yol = join(kok, 'bin'), calisma = join(kok, 'run'), kayit = join(kok, 'kayit.txt');
  mkdirSync(yol);
  mkdirSync(calisma, { mode: 0o700 });
  // A browser double: records its arguments, the modes of the file and its folder, and the file.
  writeFileSync(join(yol, 'chromium'), `#!/bin/sh
f="\${1#--app=file://}"
{ printf '%s\\n' "$@"; stat -c %a "$f"; stat -c %a "$(dirname "$f")"; cat "$f"; echo BITTI; } > "${kayit}.yaz" && mv "${kayit}.yaz" "${kayit}"
`);
  chmodSync(join(yol, 'chromium'), 0o755);
  const cocuk = spawn(join(BIN, 'raflin'), [], {
    env: { ...process.env, PATH: `${yol}:${process.env.PATH}`, XDG_RUNTIME_DIR: calisma, XDG_DATA_HOME: join(kok, 'data'), DBUS_SESSION_BUS_ADDRESS: '' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  try {
    const adres = await new Promise((coz) => createInterface({ input: cocuk.stdout }).once('line', coz));
    const jeton = adres.split('/')[3];
    assert.ok(jeton.length >= 22, adres);
    while (!existsSync(kayit)) await new Promise((r) => setTimeout(r, 20));
    const satirlar = readFileSync(kayit, 'utf8').split('\n');
    const [arguman, dosyaModu, klasorModu] = satirlar;
    assert.match(arguman, new RegExp(`^--app=file://${calisma}/orvika/ac-\\w+\\.html$`));
    assert.ok(!arguman.includes(jeton), 'the token is on the command line');
    assert.equal(dosyaModu, '600');
    assert.equal(klasorModu, '700');
    assert.ok(satirlar.slice(3).join('\n').includes(`url=${adres}`));
  } finally {
    cocuk.kill('SIGKILL');
    rmSync(kok, { recursive: true, force: true });
  }
});
