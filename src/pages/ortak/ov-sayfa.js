// The shared page library, part 2: what needs the page — documents (the program's native store,
// or the browser's local storage outside it), export, the ERP fetch and notices.
(function (kok) {
  'use strict';
  var OV = kok.OV || (kok.OV = {});
  kok.__msKabuk = true;  // the integration script leaves keys and the wheel to this page

  var yerel = typeof kok.ovVeri === 'function';
  var surumlu = yerel && typeof kok.ovVeriSurumlu === 'function' && typeof kok.ovVeriYazSurumlu === 'function';
  OV.yerelMi = yerel;
  var bekleyen = {};   // document name → { zaman: timer, adim: the write } of its deferred write
  var surumler = {};   // document name → revision last read or written (the store's)
  var tabanlar = {};   // document name → text of that revision: what our changes are measured from
  var dinleyiciler = {};  // document name → function(merged value) when another writer's changes came in
  var damgalar = {};   // document name → { product id → change time this page gave it }
  // A list is written in small steps where the program takes a text in pieces: the page never
  // stops for the whole list at once (serialising 50,000 products, or handing 12 MB to one call).
  var parcali = surumlu && typeof kok.ovVeriParca === 'function' && typeof kok.ovVeriYazParcali === 'function';
  var tabanOgeleri = {};  // document name → Dizin of the base (each product's JSON in it), made when needed
  var gonderim = 0, acele = false;

  function coz(metin) {
    if (!metin) return null;
    try {
      return JSON.parse(metin);
    } catch (e) {
      return null;
    }
  }

  // Reads with the revision when the store has it: "<revision>\n<notice>\n<text>"; the notice
  // says that a damaged document was replaced by its last good copy.
  function surumluOku(ad) {
    return kok.ovVeriSurumlu(ad).then(function (ham) {
      var i = ham.indexOf('\n'), j = ham.indexOf('\n', i + 1);
      var metin = ham.slice(j + 1), uyari = ham.slice(i + 1, j);
      surumler[ad] = ham.slice(0, i);
      tabanlar[ad] = metin;
      delete tabanOgeleri[ad];
      if (uyari && kok.document) OV.bildir(uyari, 'h');
      return metin;
    });
  }

  // oku(name) → promise of the parsed document, or null
  OV.oku = function (ad) {
    if (surumlu) return surumluOku(ad).then(coz, function () { return null; });
    if (yerel) return kok.ovVeri(ad).then(coz, function () { return null; });
    try {
      return Promise.resolve(coz(kok.localStorage.getItem('ov.' + ad)));
    } catch (e) {
      return Promise.resolve(null);
    }
  };

  // birlesince(name, fn): fn(value) gets the document after our write was merged with another
  // writer's (the other program, another window); the page takes it as its state
  OV.birlesince = function (ad, fn) { dinleyiciler[ad] = fn; };

  // ---- a list written in steps ----

  var ADIM_MS = 10, PARCA = 1 << 18;
  function simdiMs() { return kok.performance ? kok.performance.now() : Date.now(); }
  // dilimle(n, fn) → promise once fn(i) ran for every i < n, in tasks of about ADIM_MS each
  function dilimle(n, fn) {
    return new Promise(function (bitti) {
      var i = 0;
      (function adim() {
        var son = simdiMs() + ADIM_MS;
        while (i < n) {
          fn(i++);
          if ((i & 7) === 0 && simdiMs() > son) break;
        }
        if (i < n) kok.setTimeout(adim, 0); else bitti();
      })();
    });
  }

  // A list as one text and where each product's JSON starts and ends in it, by id. A product's
  // new JSON is compared in place: no string per product is kept between writes (50,000 of them
  // would make every collection of the page's memory slower).
  function Dizin() { this.metin = ''; this.yer = new Map(); this.bas = []; this.son = []; }
  Dizin.prototype.ekle = function (id, bas, son) {
    this.yer.set(id, this.bas.length);
    this.bas.push(bas);
    this.son.push(son);
  };
  Dizin.prototype.ayni = function (id, j) {
    var k = this.yer.get(id);
    return k !== undefined && this.son[k] - this.bas[k] === j.length && this.metin.startsWith(j, this.bas[k]);
  };
  Dizin.prototype.oku = function (id) {
    var k = this.yer.get(id);
    return k === undefined ? null : coz(this.metin.slice(this.bas[k], this.son[k]));
  };

  // tabanOgeleriKur(name) → promise of the Dizin of the base text, read in steps: the text is cut
  // at its top-level commas, each product read and written back as the page's own JSON.stringify
  // writes it (so that an unchanged product compares equal).
  function tabanOgeleriKur(ad) {
    if (tabanOgeleri[ad]) return Promise.resolve(tabanOgeleri[ad]);
    var metin = tabanlar[ad] || '', dizin = new Dizin(), ogeler = [], yazilar = [], konum = 1;
    var i = metin.indexOf('['), derin = 0, dizgede = false, bas = i + 1, j = i + 1;
    if (i < 0) return Promise.resolve(tabanOgeleri[ad] = dizin);
    var adim = 1 << 16;
    return dilimle(Math.ceil((metin.length - i) / adim), function (k) {
      // j goes on from where the last step stopped (an escape may have carried it one further)
      var son = Math.min(metin.length, i + 1 + (k + 1) * adim);
      for (; j < son; j++) {
        var c = metin.charCodeAt(j);
        if (dizgede) {
          if (c === 92) j++;              // \ skips the escaped character
          else if (c === 34) dizgede = false;
        } else if (c === 34) dizgede = true;
        else if (c === 123 || c === 91) derin++;
        else if (c === 125 || c === 93) {
          if (derin === 0) { if (j > bas) ogeler.push(metin.slice(bas, j)); bas = metin.length; break; }
          derin--;
        } else if (c === 44 && derin === 0) { ogeler.push(metin.slice(bas, j)); bas = j + 1; }
      }
    }).then(function () {
      return dilimle(ogeler.length, function (k) {
        var u = coz(ogeler[k]);
        if (!u || typeof u !== 'object' || Array.isArray(u)) return;
        var y = JSON.stringify(u);
        yazilar.push(y);
        dizin.ekle(u.id, konum, konum + y.length);
        konum += y.length + 1;
      });
    }).then(function () {
      dizin.metin = '[' + yazilar.join(',') + ']';
      return (tabanOgeleri[ad] = dizin);
    });
  }

  // parcaliYaz(name, list, now) → promise of the store's answer: every product that differs from
  // the base gets `degisti` = now, the text is made and sent in pieces, then written against the
  // revision it was based on.
  function parcaliYaz(ad, liste, simdi) {
    var parcalar = [], yeni = new Dizin(), oturum = ad + ':' + (++gonderim), birikim = [], boy = 0, konum = 1;
    // pieces of about PARCA characters, each ending between two products
    var ekle = function (j, son) {
      birikim.push(j);
      boy += j.length + 1;
      if (boy >= PARCA || son) {
        parcalar.push((parcalar.length ? ',' : '[') + birikim.join(',') + (son ? ']' : ''));
        birikim = [];
        boy = 0;
      }
    };
    return tabanOgeleriKur(ad).then(function (eski) {
      if (!liste.length) parcalar.push('[]');
      return dilimle(liste.length, function (k) {
        var u = liste[k], j = JSON.stringify(u);
        if (u !== null && typeof u === 'object' && !Array.isArray(u)) {
          if (!eski.ayni(u.id, j)) { u.degisti = simdi; j = JSON.stringify(u); }
          yeni.ekle(u.id, konum, konum + j.length);
        }
        if (j === undefined) j = 'null';
        konum += j.length + 1;
        ekle(j, k === liste.length - 1);
      });
    }).then(function () {
      var zincir = Promise.resolve(true);
      parcalar.forEach(function (p, k) {
        zincir = zincir.then(function (ok) { return ok && kok.ovVeriParca(oturum, p, k === 0); });
      });
      return zincir;
    }).then(function (ok) {
      if (!ok) return { ok: false };
      return kok.ovVeriYazParcali(ad, oturum, surumler[ad]);
    }).then(function (r) {
      if (!r || !r.ok) return { r: r, metin: '' };
      yeni.metin = parcalar.join('');
      tabanOgeleri[ad] = yeni;
      return { r: r, metin: yeni.metin };
    });
  }

  // A write that names the revision it was based on; when another writer came first, the current
  // document is read, merged with ours, and written again.
  function surumluYaz(ad, deger, deneme) {
    if (parcali && !acele && Array.isArray(deger) && surumler[ad] !== undefined) return surumluListeYaz(ad, deger, deneme);
    var simdi = Date.now();
    var taban = coz(tabanlar[ad]);
    if (Array.isArray(deger)) deger = OV.degisimleriIsaretle(taban, deger, simdi);
    var metin = JSON.stringify(deger);
    return kok.ovVeriYazSurumlu(ad, metin, surumler[ad]).then(function (r) {
      if (r && r.ok) {
        surumler[ad] = r.rev;
        tabanlar[ad] = metin;
        if (Array.isArray(deger)) {
          var dm = damgalar[ad] || (damgalar[ad] = {}), once = {};
          (Array.isArray(taban) ? taban : []).forEach(function (u) { if (u) once[u.id] = u; });
          deger.forEach(function (u) {
            if (u && u.degisti === simdi) dm[u.id] = { t: simdi, yazilan: JSON.parse(JSON.stringify(u)), onceki: once[u.id] || {} };
          });
        }
        return { ok: true, deger: deger };
      }
      if (!r || !r.cakisma || deneme >= 5) return { ok: false };
      return birlestirVeYaz(ad, taban, deger, simdi, deneme);
    });
  }

  // Another writer came first: their document is read, merged with ours over the base, and
  // written again (at most five times); the answer says that a merge took place and how many of
  // our changes gave way.
  function birlestirVeYaz(ad, taban, deger, simdi, deneme) {
    return surumluOku(ad).then(function (onlarMetni) {
      var onlar = coz(onlarMetni);
      var b = OV.belgeBirlestir(taban, deger, onlar, simdi);
      b.kaybeden += ustuneYazilan(ad, onlar);
      return surumluYaz(ad, b.deger, deneme + 1).then(function (s) {
        if (s.ok) {
          s.birlesti = true;
          s.kaybeden = (s.kaybeden || 0) + b.kaybeden;
        }
        return s;
      });
    });
  }

  function surumluListeYaz(ad, deger, deneme) {
    var simdi = Date.now(), tabanMetni = tabanlar[ad], eskiOgeler = null;
    return tabanOgeleriKur(ad).then(function (m) {
      eskiOgeler = m;
      return parcaliYaz(ad, deger, simdi);
    }).then(function (y) {
      var r = y.r;
      if (r && r.ok) {
        surumler[ad] = r.rev;
        tabanlar[ad] = y.metin;
        var dm = damgalar[ad] || (damgalar[ad] = {}), degisen = [];
        deger.forEach(function (u) { if (u && u.degisti === simdi) degisen.push(u); });
        // what these products were before: only they are read from the base
        degisen.forEach(function (u) {
          var o = eskiOgeler.oku(u.id);
          dm[u.id] = { t: simdi, yazilan: JSON.parse(JSON.stringify(u)), onceki: o || {} };
        });
        return { ok: true, deger: deger };
      }
      if (!r || !r.cakisma || deneme >= 5) return { ok: false };
      return birlestirVeYaz(ad, coz(tabanMetni), deger, simdi, deneme);
    });
  }

  // How many products this page changed in an earlier write that another writer has changed
  // again since (their change is later, so it stands): the user is told of them once.
  function ustuneYazilan(ad, onlar) {
    var dm = damgalar[ad], n = 0;
    if (!dm || !Array.isArray(onlar)) return 0;
    onlar.forEach(function (u) {
      var d = u && dm[u.id];
      if (!d || !((Number(u.degisti) || 0) > d.t)) return;
      // Counted only where a field this page changed now holds another value.
      var kayip = Object.keys(d.yazilan).some(function (a) {
        return a !== 'degisti' && JSON.stringify(d.yazilan[a]) !== JSON.stringify(d.onceki[a]) &&
          JSON.stringify(u[a]) !== JSON.stringify(d.yazilan[a]);
      });
      if (kayip) n++;
      delete dm[u.id];
    });
    return n;
  }

  function yazAdimi(ad, deger) {
    if (surumlu && surumler[ad] !== undefined) {
      return surumluYaz(ad, deger, 0).then(function (s) {
        if (s.ok && s.birlesti) {
          if (dinleyiciler[ad]) dinleyiciler[ad](s.deger);
          if (s.kaybeden) OV.bildir('Başka bir pencerede daha yeni bir değişiklik vardı; ' + s.kaybeden + ' üründe o değişiklik geçerli oldu.', 'h');
        }
        return s.ok;
      }, function () { return false; });
    }
    var metin = JSON.stringify(deger);
    if (yerel) return kok.ovVeriYaz(ad, metin).then(function (r) { return r === true; }, function () { return false; });
    try {
      kok.localStorage.setItem('ov.' + ad, metin);
    } catch (e) {
      // storage full or off: nothing more to do in a plain browser
    }
    return Promise.resolve(true);
  }

  // A failed write is tried once more; then the user is told that the change is not saved.
  function guvenceliYaz(ad, deger) {
    return yazAdimi(ad, deger).then(function (ok) {
      if (ok) return true;
      return new Promise(function (coz) { kok.setTimeout(coz, 500); }).then(function () {
        return yazAdimi(ad, deger);
      }).then(function (ok2) {
        if (!ok2) OV.bildir('Değişiklik kaydedilemedi. Lütfen tekrar deneyin; sorun sürerse programı kapatmadan verilerinizi dışa aktarın.', 'h');
        return ok2;
      });
    });
  }

  // yaz(name, value, now) → promise of true when written; deferred by 350 ms unless asked for now
  OV.yaz = function (ad, deger, hemen) {
    if (bekleyen[ad]) {
      kok.clearTimeout(bekleyen[ad].zaman);
      delete bekleyen[ad];
    }
    if (hemen) return guvenceliYaz(ad, deger);
    var adim = function () {
      delete bekleyen[ad];
      return guvenceliYaz(ad, deger);
    };
    bekleyen[ad] = { zaman: kok.setTimeout(adim, 350), adim: adim };
    return Promise.resolve(true);
  };

  // bosalt() → promise once every deferred write has been made (before the page goes away)
  // (These writes go in one call each: a page that goes away runs no further steps.)
  OV.bosalt = function () {
    var isler = [];
    acele = true;
    try {
      Object.keys(bekleyen).forEach(function (ad) {
        var b = bekleyen[ad];
        kok.clearTimeout(b.zaman);
        isler.push(b.adim());
      });
    } finally {
      acele = false;
    }
    return Promise.all(isler);
  };

  // The program's own ovKapat ends it only after the pending writes are on disk.
  if (typeof kok.ovKapat === 'function') {
    var kapatHam = kok.ovKapat;
    kok.ovKapat = function () {
      var a = arguments;
      return OV.bosalt().then(function () { return kapatHam.apply(kok, a); });
    };
  }
  // kapat(): the program (or the browser tab) ends after its pending writes are on disk
  OV.kapat = function () {
    if (typeof kok.ovKapat === 'function') return kok.ovKapat();
    return OV.bosalt().then(function () { kok.close(); });
  };
  if (kok.addEventListener) {
    kok.addEventListener('pagehide', function () { OV.bosalt(); });
    kok.addEventListener('visibilitychange', function () { if (kok.document.visibilityState === 'hidden') OV.bosalt(); });
  }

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

  // dosyaMetni(bytes) → text of a chosen file: UTF-16 with its byte-order mark (Excel's "Unicode
  // metin"), UTF-8, or Windows-1254 (the Turkish code page of spreadsheet exports) when UTF-8
  // gives the replacement character
  OV.dosyaMetni = function (baytlar) {
    if (baytlar.length >= 2 && baytlar[0] === 0xff && baytlar[1] === 0xfe) return new kok.TextDecoder('utf-16le').decode(baytlar);
    if (baytlar.length >= 2 && baytlar[0] === 0xfe && baytlar[1] === 0xff) return new kok.TextDecoder('utf-16be').decode(baytlar);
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
