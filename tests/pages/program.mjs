// Starts a Linux program of the build (raflin, tarvik, orvika) through the portable host with its
// own temporary data and documents folders, and gives its page address.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const BIN = process.env.OV_LINUX_BIN || new URL('../../build/linux/bin/', import.meta.url).pathname;

export async function programBaslat(ad = 'raflin', argumanlar = []) {
  const kok = mkdtempSync(join(tmpdir(), 'ov-program-'));
  const veriKoku = join(kok, 'data');
  const belgeler = join(kok, 'Belgeler');
  const cocuk = spawn(join(BIN, ad), ['--yalniz-adres', ...argumanlar], {
    env: { ...process.env, XDG_DATA_HOME: veriKoku, XDG_DOCUMENTS_DIR: belgeler, DBUS_SESSION_BUS_ADDRESS: '' },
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
    veri: join(veriKoku, 'ORVIKA', 'Veri'),
    disa: join(belgeler, 'ORVİKA'),
    stderr: () => stderr,
    async kapat() {
      if (cocuk.exitCode === null) cocuk.kill('SIGTERM');
      const zorla = setTimeout(() => cocuk.kill('SIGKILL'), 5000);
      await bitti;
      clearTimeout(zorla);
      rmSync(kok, { recursive: true, force: true });
    },
  };
}
