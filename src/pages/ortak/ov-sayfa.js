// The shared page library, part 2: what needs the page — documents (the program's native store,
// or the browser's local storage outside it), export, the ERP fetch and notices.
(function (kok) {
  'use strict';
  var OV = kok.OV || (kok.OV = {});
  kok.__msKabuk = true;  // the integration script leaves keys and the wheel to this page

  var yerel = typeof kok.ovVeri === 'function';
  OV.yerelMi = yerel;
  var bekleyen = {};  // document name → timer of its deferred write

  function coz(metin) {
    if (!metin) return null;
    try {
      return JSON.parse(metin);
    } catch (e) {
      return null;
    }
  }

  // oku(name) → promise of the parsed document, or null
  OV.oku = function (ad) {
    if (yerel) return kok.ovVeri(ad).then(coz, function () { return null; });
    try {
      return Promise.resolve(coz(kok.localStorage.getItem('ov.' + ad)));
    } catch (e) {
      return Promise.resolve(null);
    }
  };

  // yaz(name, value, now) → promise of true; deferred by 350 ms unless asked for now
  OV.yaz = function (ad, deger, hemen) {
    if (bekleyen[ad]) {
      kok.clearTimeout(bekleyen[ad]);
      delete bekleyen[ad];
    }
    var adim = function () {
      var metin = JSON.stringify(deger);
      if (yerel) return kok.ovVeriYaz(ad, metin);
      try {
        kok.localStorage.setItem('ov.' + ad, metin);
      } catch (e) {
        // storage full or off: nothing more to do in a plain browser
      }
      return Promise.resolve(true);
    };
    if (hemen) return adim();
    bekleyen[ad] = kok.setTimeout(function () {
      delete bekleyen[ad];
      adim();
    }, 350);
    return Promise.resolve(true);
  };

  // disaKaydet(file name, text) → promise of the saved path (or the name), or ""
  OV.disaKaydet = function (ad, metin) {
    if (yerel) return kok.ovDisaKaydet(ad, metin);
    var a = kok.document.createElement('a');
    a.href = kok.URL.createObjectURL(new kok.Blob(['\uFEFF' + metin], { type: 'text/csv' }));
    a.download = ad;
    kok.document.body.appendChild(a);
    a.click();
    a.remove();
    return Promise.resolve(ad);
  };

  // dosyaMetni(bytes) → text of a chosen file: UTF-8, or Windows-1254 (the Turkish code page of
  // spreadsheet exports) when UTF-8 gives the replacement character
  OV.dosyaMetni = function (baytlar) {
    var metin = new kok.TextDecoder('utf-8').decode(baytlar);
    if (metin.indexOf('\uFFFD') >= 0) metin = new kok.TextDecoder('windows-1254').decode(baytlar);
    return metin;
  };

  // dosyadanMetne(file field, text area, then): a chosen file's text goes into the text area
  OV.dosyadanMetne = function (dosyaAlani, metinAlani, sonra) {
    dosyaAlani.addEventListener('change', function () {
      var f = dosyaAlani.files && dosyaAlani.files[0];
      if (!f) return;
      f.arrayBuffer().then(function (b) {
        metinAlani.value = OV.dosyaMetni(new Uint8Array(b));
        sonra();
      });
    });
  };

  // erpCek(code) → promise of the ERP answer object (always with "ok")
  OV.erpCek = function (kod) {
    if (!yerel) return Promise.resolve({ ok: false, mesaj: 'VELİS eşitlemesi yalnızca Windows programında çalışır.' });
    return kok.ovErpCek(kod).then(function (metin) {
      try {
        return JSON.parse(metin);
      } catch (e) {
        return { ok: false, mesaj: 'Yanıt okunamadı.' };
      }
    });
  };

  // bildir(message, kind) → a notice that fades after 3.2 s ("ok" success, "h" failure)
  OV.bildir = function (mesaj, tur) {
    var d = kok.document, kutu = d.getElementById('bildirim');
    if (!kutu) {
      kutu = d.createElement('div');
      kutu.id = 'bildirim';
      d.body.appendChild(kutu);
    }
    var b = d.createElement('div');
    b.className = 'bld' + (tur ? ' ' + tur : '');
    b.textContent = mesaj;
    kutu.appendChild(b);
    kok.setTimeout(function () {
      b.classList.add('git');
      kok.setTimeout(function () { b.remove(); }, 400);
    }, 3200);
  };
})(window);
