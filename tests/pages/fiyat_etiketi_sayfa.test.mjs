// Price labels in RAFLİN as a store uses it (Chromium through the portable host): the store's
// "Yerli Üretim" logo, origin, price date and unit price on every template; a product edited and
// then discounted shows the lowest former price; the check before printing leads to the products.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { tarayiciAc } from './tarayici.mjs';
import { raflinAc, belgeBekle, bildirimler, metin } from './yerel_sayfa.mjs';

const GUN = 864e5;
const LOGO = '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="150" viewBox="0 0 300 150"><rect width="300" height="150" rx="20" fill="#c00"/>' +
  '<text x="150" y="95" font-size="48" text-anchor="middle" fill="#fff" font-family="sans-serif">YERLİ ÜRETİM</text></svg>';

let tarayici, klasor;
before(async () => { tarayici = await tarayiciAc(); klasor = mkdtempSync(join(tmpdir(), 'ov-fiyat-')); });
after(async () => { await tarayici?.close(); rmSync(klasor, { recursive: true, force: true }); });

// OV_ETIKET_KLASOR keeps pictures of a discount label and a domestic product's label there.
async function resim(sayfa, secici, ad) {
  if (process.env.OV_ETIKET_KLASOR) await sayfa.locator(secici).screenshot({ path: join(process.env.OV_ETIKET_KLASOR, ad) });
}

test('logo, origin, price date and unit price on every template', async () => {
  const fiyatTarihi = new Date(2026, 10, 20, 9, 30).getTime();
  const r = await raflinAc(tarayici, {
    belgeler: {
      urunler: [
        { id: 'y', ad: 'Fındık İç 500 g', barkod: '8690000000005', fiyat: 189.9, eski: 0, birim: 'g', miktar: 500, mensei: 'Türkiye', fiyatTarih: fiyatTarihi, adet: 1 },
        { id: 'i', ad: 'Makarna 500 g', barkod: '8690000000012', fiyat: 42.5, eski: 0, birim: 'g', miktar: 500, mensei: 'İtalya', fiyatTarih: fiyatTarihi, adet: 1 },
      ],
    },
    olcek: 2,
  });
  const { sayfa } = r;
  try {
    // The store picks the logo file once, in the settings.
    await sayfa.click('.gez[data-bolum=ayarlar]');
    const dosya = join(klasor, 'yerli-uretim.svg');
    writeFileSync(dosya, LOGO);
    await sayfa.setInputFiles('#logoDosya', dosya);
    await sayfa.waitForFunction(() => !document.getElementById('logoOnizleme').hidden);
    const ayar = await belgeBekle(r.p, 'etiket-ayar', (a) => a.yerliLogo);
    assert.deepEqual([ayar.yerliLogo.en, ayar.yerliLogo.boy, ayar.yerliLogo.veri.startsWith('data:image/svg+xml;base64,')], [300, 150, true]);

    await sayfa.click('.gez[data-bolum=yazdir]');
    await sayfa.check('input[name=kaynak][value=hepsi]');
    const tarih = '20.11.2026';
    for (const k of await sayfa.$$eval('#sablon option', (e) => e.map((o) => o.value))) {
      await sayfa.selectOption('#sablon', k);
      const et = await sayfa.$$eval('#onizleme .et', (e) => e.map((x) => {
        const logo = x.querySelector('img.logo');
        const a = x.getBoundingClientRect(), b = logo && logo.getBoundingClientRect();
        const icinde = (e) => { const r = e.getBoundingClientRect(); return r.left >= a.left - 0.5 && r.right <= a.right + 0.5 && r.top >= a.top - 0.5 && r.bottom <= a.bottom + 0.5; };
        return {
          gorunur: [...x.querySelectorAll('.ds, svg.bk, .fy, .bf')].every(icinde),
          logo: logo ? logo.naturalWidth > 0 && b.left >= a.left && b.right <= a.right + 0.5 && b.bottom <= a.bottom + 0.5 && Math.abs(b.width / b.height - 2) < 0.05 : null,
          metin: x.textContent,
          birim: x.querySelector('.bf')?.textContent,
        };
      }));
      assert.equal(et[0].logo, true, `${k}: the domestic product carries the logo, whole and in proportion`);
      assert.deepEqual(et.map((e) => e.gorunur), [true, true], `${k}: date, barcode, price and unit price inside the label`);
      assert.equal(et[1].logo, null, k);
      assert.ok(et[1].metin.includes('Menşe: İtalya') && !et[0].metin.includes('Menşe'), k);
      assert.ok(et.every((e) => e.metin.includes(tarih)), `${k}: the date is the price's`);
      assert.deepEqual(et.map((e) => e.birim), ['₺379,80 / kg', '₺85,00 / kg'], k);
      if (k === 't-58x40') await resim(sayfa, '#onizleme .et >> nth=0', 'yerli-58x40.png');
      if (k === 'a4-raf') await resim(sayfa, '#onizleme .et >> nth=0', 'yerli-raf.png');
    }
    assert.equal(await sayfa.isHidden('#denetim'), true);     // nothing lacking
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});

test('a product edited in RAFLİN, then discounted, shows the lowest price of the 30 days before', async () => {
  const simdi = Date.now();
  const r = await raflinAc(tarayici, {
    belgeler: {
      urunler: [
        // 55 until five days ago, 70 since
        { id: 'z', ad: 'Zeytinyağı 1 lt', barkod: '8690000000029', fiyat: 70, eski: 0, birim: 'lt', miktar: 1, mensei: 'Türkiye',
          fiyatTarih: simdi - 5 * GUN, fiyatGecmisi: [[simdi - 20 * GUN, 55], [simdi - 5 * GUN, 70]], adet: 1, basildi: simdi - 4 * GUN },
        { id: 'm', ad: 'Peynir', fiyat: 120, eski: 0, birim: 'kg', miktar: 0, adet: 2 },
      ],
    },
    olcek: 2,
  });
  const { sayfa } = r;
  try {
    await sayfa.click('tr[data-id="z"] .duzenle');
    await sayfa.fill('#uFiyat', '65');
    await sayfa.click('#uKaydet');
    await sayfa.check('tr[data-id="z"] .sec');
    await sayfa.click('#bToplu');
    await sayfa.selectOption('#tIslem', 'indirim');
    await sayfa.fill('#tDeger', '20');
    await sayfa.click('#tUygula');
    const d = await belgeBekle(r.p, 'urunler', (x) => x.find((u) => u.id === 'z').fiyat === 52);
    assert.deepEqual(d.find((u) => u.id === 'z').fiyatGecmisi.map((e) => e[1]), [55, 70, 65, 52]);

    await sayfa.click('.gez[data-bolum=yazdir]');
    await sayfa.check('input[name=kaynak][value=hepsi]');
    await sayfa.selectOption('#sablon', 't-58x40');
    assert.equal(await metin(sayfa, '#onizleme .et.ind .es'), '₺55,00');   // typed 65, lowest 55
    assert.equal(await metin(sayfa, '#onizleme .et.ind .bant'), 'İNDİRİM %5');
    await resim(sayfa, '#onizleme .et.ind', 'indirim-58x40.png');
    // The check names what the cheese label lacks and leads to it in the product list.
    assert.equal(await metin(sayfa, '#denetimMetni'),
      '2 etikette birim fiyat yok (miktar bilinmiyor) · 2 etikette menşe yok · 2 etikette fiyat tarihi yok');
    await sayfa.click('#bEksikler');
    assert.equal(await sayfa.isVisible('#urunler'), true);
    assert.equal(await sayfa.inputValue('#filtre'), 'eksik');
    assert.deepEqual(await sayfa.$$eval('#satirlar tr[data-id]', (e) => e.map((x) => x.dataset.id)), ['m']);

    // A bulk discount that would not lower a price leaves it and says so.
    await sayfa.selectOption('#filtre', '');
    await sayfa.check('tr[data-id="m"] .sec');
    await sayfa.uncheck('tr[data-id="z"] .sec').catch(() => {});
    await sayfa.click('#bToplu');
    await sayfa.selectOption('#tIslem', 'indirim');
    await sayfa.fill('#tDeger', '0');
    await sayfa.click('#tUygula');
    await sayfa.waitForFunction(() => [...document.querySelectorAll('#bildirim .bld')].some((b) => b.textContent.startsWith('Fiyatı düşmeyeceği')));
    assert.ok((await bildirimler(sayfa)).includes('Fiyatı düşmeyeceği için indirim uygulanmadı: Peynir.'));
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});
