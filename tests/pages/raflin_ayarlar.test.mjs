// RAFLİN's settings: the store card and print settings survive a restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tarayiciAc } from './tarayici.mjs';
import { raflinAc, belgeBekle, metin } from './yerel_sayfa.mjs';

let tarayici;
before(async () => { tarayici = await tarayiciAc(); });
after(() => tarayici?.close());

test('settings round trip; a restart keeps products, settings and the connection', async () => {
  let r = await raflinAc(tarayici);
  try {
    assert.equal(await metin(r.sayfa, '#surum'), '1.2.0');
    await r.sayfa.click('.gez[data-bolum=ayarlar]');
    await r.sayfa.fill('#magaza', '  Yıldız Market ');
    await r.sayfa.fill('#mensei', 'Türkiye');
    await r.sayfa.selectOption('#yuv', '0.99');
    await r.sayfa.fill('#indirimGun', '45');
    await r.sayfa.click('.gez[data-bolum=yazdir]');
    await r.sayfa.selectOption('#sablon', 't-58x40');
    await r.sayfa.fill('#bosluk', '3.5');
    await r.sayfa.uncheck('#gBarkod');
    await r.sayfa.check('#gRaf');
    await r.sayfa.selectOption('#renk', '#7c3aed');
    await r.sayfa.keyboard.press('Control+n');
    assert.equal(await r.sayfa.inputValue('#uMensei'), 'Türkiye');   // the default origin
    await r.sayfa.fill('#uAd', 'Zeytin');
    await r.sayfa.fill('#uFiyat', '120');
    await r.sayfa.press('#uAd', 'Enter');
    const ayar = await belgeBekle(r.p, 'etiket-ayar', (a) => a.renk === '#7c3aed');
    assert.deepEqual(ayar, { sablon: 't-58x40', gBarkod: false, gBirim: true, gIndirim: true, gMagaza: true, gTarih: true, gMensei: true,
      gRaf: true, gCer: true, renk: '#7c3aed', bosluk: 3.5, magaza: 'Yıldız Market', mensei: 'Türkiye', yuv: '0.99', indirimGun: 45, yerliLogo: null });
    await belgeBekle(r.p, 'urunler', (u) => u.length === 1);
    await r.sayfa.click('.gez[data-bolum=ayarlar]');
    await r.sayfa.uncheck('#oto');                         // written at once
    assert.deepEqual(await belgeBekle(r.p, 'urun-kaynak', (k) => k.oto === false), { oto: false });
    await r.kapat({ sakla: true });

    r = await raflinAc(tarayici, { kok: r.p.kok });
    const s = r.sayfa;
    assert.deepEqual(await s.$$eval('#satirlar tr[data-id] td.ad b', (e) => e.map((x) => x.textContent)), ['Zeytin']);
    assert.equal(await metin(s, '#sSecili'), '0');        // the selection is never stored
    assert.deepEqual([await s.inputValue('#magaza'), await s.inputValue('#mensei'), await s.inputValue('#yuv'), await s.inputValue('#indirimGun')],
      ['Yıldız Market', 'Türkiye', '0.99', '45']);
    assert.deepEqual([await s.inputValue('#sablon'), await s.inputValue('#bosluk'), await s.inputValue('#renk'), await s.isChecked('#gBarkod'), await s.isChecked('#gRaf'), await s.isChecked('#oto')],
      ['t-58x40', '3.5', '#7c3aed', false, true, false]);
    assert.equal(await s.isVisible('#urunler'), true);     // the page opens on the product list
    assert.deepEqual(r.hatalar, []);
  } finally {
    await r.kapat();
  }
});
