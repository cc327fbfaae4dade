// Starts a Linux program of the build (raflin, tarvik, orvika) through the portable host with its
// own temporary data and documents folders, and gives its page address.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const BIN = process.env.OV_LINUX_BIN || new URL('../../build/linux/bin/', import.meta.url).pathname;

// Options: kok reuses the folders of an earlier run (a restart), belgeler seeds documents
// ({name: value}) before the start, ortam adds environment variables.
export async function programBaslat(ad = 'raflin', argumanlar = [], { kok: eskiKok, belgeler: tohum = {}, ortam = {} } = {}) {
  const kok = eskiKok || mkdtempSync(join(tmpdir(), 'ov-program-'));
  const veriKoku = join(kok, 'data');
  const belgeler = join(kok, 'Belgeler');
  const veri = join(veriKoku, 'ORVIKA', 'Veri');
  mkdirSync(veri, { recursive: true });
  for (const [belge, deger] of Object.entries(tohum)) writeFileSync(join(veri, `${belge}.json`), JSON.stringify(deger));
  const cocuk = spawn(join(BIN, ad), ['--yalniz-adres', ...argumanlar], {
    env: { ...process.env, XDG_DATA_HOME: veriKoku, XDG_DOCUMENTS_DIR: belgeler, DBUS_SESSION_BUS_ADDRESS: '', ...ortam },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  cocuk.stderr.on('data', (d) => { stderr += d; });
  const bitti = new Promise((r) => cocuk.on('exit', (kod) => r(kod)));
  const satirlar = createInterface({ input: cocuk.stdout });
  const adres = await new Promise((coz, red) => {
    satirlar.once('line', coz);
    cocuk.once('exit', () => red(new Error(`${ad} ended before printing its address: ${stderr}`)));
  });
  return {
    adres,
    cocuk,
    bitti,
    kok,
    veri,
    disa: join(belgeler, 'ORVİKA'),
    stderr: () => stderr,
    // The next line the program (or a program it started) prints after its address.
    sonrakiSatir: () => new Promise((coz) => satirlar.once('line', coz)),
    // sakla keeps the folders for a restart
    async kapat({ sakla = false } = {}) {
      if (cocuk.exitCode === null) cocuk.kill('SIGTERM');
      const zorla = setTimeout(() => cocuk.kill('SIGKILL'), 5000);
      await bitti;
      clearTimeout(zorla);
      if (!sakla) rmSync(kok, { recursive: true, force: true });
    },
  };
}
