// The local program's native functions, called by its page through the portable host.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { tarayiciAc } from './tarayici.mjs';
import { programBaslat } from './program.mjs';

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

test('store, export, version, ERP code check and closing', async () => {
  const p = await programBaslat('raflin');
  try {
    const sayfa = await tarayici.newPage();
    await sayfa.goto(p.adres);
    await sayfa.waitForFunction(() => typeof window.ovKapat === 'function');
    const s = await sayfa.evaluate(async () => ({
      bos: await window.ovVeri('urunler'),
      yaz: await window.ovVeriYaz('urunler', '[{"ad":"Çay"}]'),
      oku: await window.ovVeri('urunler'),
      kotuAd: await window.ovVeriYaz('Urunler', 'x'),
      kotuOku: await window.ovVeri('../pencere-raflin'),
      disa: await window.ovDisaKaydet('etiketler.csv', 'ad;fiyat\nÇay;12,50'),
      disaRet: await window.ovDisaKaydet('a?b.csv', 'x'),
      surum: await window.ovSurum(),
      erp: JSON.parse(await window.ovErpCek('QZT-123')),
      kutuphane: window.__msKabuk,
    }));
    assert.deepEqual(s, {
      bos: '', yaz: true, oku: '[{"ad":"Çay"}]', kotuAd: false, kotuOku: '',
      disa: `${p.disa}/etiketler.csv`, disaRet: '', surum: '1.2.0',
      erp: { ok: false, mesaj: 'Bağlantı kodu QZT-… biçiminde olmalı.' }, kutuphane: true,
    });
    assert.equal(readFileSync(`${p.veri}/urunler.json`, 'utf8'), '[{"ad":"Çay"}]');
    assert.deepEqual([...readFileSync(`${p.disa}/etiketler.csv`).subarray(0, 3)], [0xef, 0xbb, 0xbf]);

    assert.equal(await sayfa.evaluate(() => window.ovKapat()), null);  // resolves before the window goes
    const kod = await Promise.race([p.bitti, new Promise((r) => setTimeout(() => r('açık kaldı'), 10000))]);
    assert.equal(kod, 0);
  } finally {
    await p.kapat();
  }
});
