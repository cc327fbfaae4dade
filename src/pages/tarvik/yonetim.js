// TARVİK's administration: PIN dialog, the screen and its four tabs, import, quick price fix,
// VELİS connection, campaigns, statistics and settings.
(function (kok) {
  'use strict';
  var OV = kok.OV, TAR = kok.TAR, T = kok.TARVIK, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };
  var fabrika = function () { return String(kok.TARVIK_FABRIKA_PIN || ''); };

  T.ayarYaz = function () { OV.yaz('fiyat-ayar', T.ayar); };
  // The digest takes a moment: it goes into the settings as they are when it is ready.
  T.pinDegistir = function (pin) {
    return TAR.pinKaydi(pin, kok.crypto).then(function (kayit) {
      T.ayar = TAR.pinli(T.ayar, kayit);
      T.ayarYaz();
    });
  };

  // ---- PIN dialog ------------------------------------------------------------------------------

  var giris = '', denetleniyor = false;
  function noktaCiz() {
    d.querySelectorAll('#pinNokta i').forEach(function (n, i) { n.classList.toggle('dolu', i < giris.length); });
  }
  T.pinAc = function () {
    if (T.yonetim) return;
    T.slaytKapat();
    giris = '';
    noktaCiz();
    T.pinAcik = true;
    $('pin').hidden = false;
  };
  function pinKapat() {
    T.pinAcik = false;
    $('pin').hidden = true;
  }
  function tus(t) {
    if (denetleniyor) return;
    if (t === 'C') giris = '';
    else if (t === '←') giris = giris.slice(0, -1);
    else if (/^\d$/.test(t) && giris.length < 4) giris += t;
    noktaCiz();
    if (giris.length !== 4) return;
    denetleniyor = true;
    TAR.pinDogru(T.ayar, giris, fabrika(), kok.crypto).then(function (dogru) {
      if (dogru) {
        denetleniyor = false;
        pinKapat();
        yonetimAc();
        return;
      }
      T.bip(330, 0.25);
      kok.setTimeout(function () {
        denetleniyor = false;
        giris = '';
        noktaCiz();
      }, 300);
    });
  }
  d.querySelectorAll('#pin [data-t]').forEach(function (b) {
    b.addEventListener('click', function () { tus(b.getAttribute('data-t')); });
  });
  $('pinVazgec').addEventListener('click', pinKapat);

  // Five taps on the top right corner, each within 1.8 s of the previous one.
  var dokunus = 0, dokunusZaman = 0;
  $('kose').addEventListener('click', function () {
    if (T.yonetim || T.pinAcik) return;
    dokunus++;
    kok.clearTimeout(dokunusZaman);
    if (dokunus >= 5) {
      dokunus = 0;
      T.pinAc();
      return;
    }
    dokunusZaman = kok.setTimeout(function () { dokunus = 0; }, 1800);
  });

  d.addEventListener('keydown', function (e) {
    if (T.pinAcik) {
      e.preventDefault();
      if (/^\d$/.test(e.key)) tus(e.key);
      else if (e.key === 'Backspace') tus('←');
      else if (e.key === 'Escape') pinKapat();
    } else if (T.yonetim && e.key === 'Escape') {
      e.preventDefault();
      yonetimKapat();
    }
  });

  // ---- the screen ------------------------------------------------------------------------------

  function teraziGoster() {
    var t = T.ayar.terazi;
    $('tOnek').value = t.onek;
    $('tKod').value = String(t.kod);
    $('tTur').value = t.tur;
    $('tOndalik').value = String(t.ondalik);
  }
  function yonetimAc() {
    T.slaytKapat();
    var A = T.ayar;
    $('aAd').value = A.ad;
    $('aAlt').value = A.alt;
    $('aSure').value = A.sure;
    $('aBos').value = A.bos;
    $('aSl').value = A.sl;
    $('aRenk').value = A.renk;
    $('aSes').value = String(A.ses) === '0' ? '0' : '1';
    $('aPin').value = '';
    $('yOto').checked = !!A.oto;
    $('yKayan').value = A.kayan || '';
    slaytlariCiz();
    istatistikCiz();
    urunSayisi();
    T.erpCiz();
    teraziGoster();
    $('yonetim').hidden = false;
    T.yonetim = true;   // only once the screen is drawn: scanning stops with it, never before
    if (TAR.fabrikaPiniMi(A)) OV.bildir('Güvenlik için Ayarlar sekmesinden PIN kodunu değiştirin.');
  }
  function yonetimKapat() {
    T.yonetim = false;
    $('yonetim').hidden = true;
    T.ayarlariUygula();
    T.bekle();
    T.sonEtkinlik = Date.now();
    $('gizli').focus();
  }
  $('yDon').addEventListener('click', yonetimKapat);
  $('yTamEkran').addEventListener('click', function () { if (typeof kok.ovTamEkran === 'function') kok.ovTamEkran(); });
  $('yKapat').addEventListener('click', function () {
    // Pending writes go out before the question: timers stop while it is open.
    OV.bosalt();
    if (!kok.confirm('TARVİK kapatılsın mı?')) return;
    OV.kapat();
  });
  d.querySelectorAll('.sekmeler button').forEach(function (b) {
    b.addEventListener('click', function () {
      var s = b.getAttribute('data-sekme');
      d.querySelectorAll('.sekmeler button').forEach(function (x) { x.classList.toggle('secik', x === b); });
      d.querySelectorAll('#yonetim .panel').forEach(function (p) { p.hidden = p.getAttribute('data-panel') !== s; });
    });
  });

  // ---- products: import, quick fix -------------------------------------------------------------

  function urunSayisi() { $('yUrunSayi').textContent = T.urunler.length; }
  var satirlar = [];
  var okunan = null;
  function redListesi(red) {
    $('yRed').hidden = !red.length;
    $('yRed').innerHTML = red.length ? '<b>Aktarılmayan ' + red.length + ' satır:</b><ul>' +
      OV.satirListesi(red).map(function (t) { return '<li>' + OV.esc(t) + '</li>'; }).join('') + '</ul>' : '';
  }
  function okunanlar() {
    okunan = OV.iceAktarimOku($('yMetin').value);
    satirlar = okunan.satirlar;
    var red = okunan.reddedilen, n = satirlar.length + red.length;
    $('yAktarDurum').textContent = n ? n + ' satır okundu' + (red.length ? ', ' + red.length + ' satır aktarılmayacak' : '') : '';
    redListesi(red.concat(okunan.notlar));
  }
  $('yMetin').addEventListener('input', okunanlar);
  OV.dosyadanMetne($('yDosya'), $('yMetin'), okunanlar);
  $('yAktar').addEventListener('click', function () {
    if (!satirlar.length) return;
    var l = satirlar, onceki = okunan ? okunan.reddedilen : [];
    T.listeyiYenile().then(function () {
      var s = TAR.iceAktar(T.urunler, l, OV.ortam());
      T.urunler = s.urunler;
      return OV.yaz('urunler', T.urunler, true).then(function () {
        T.idx = TAR.idxKur(T.urunler, T.ayar.terazi);
        $('yMetin').value = '';
        $('yDosya').value = '';
        okunanlar();
        urunSayisi();
        var red = onceki.concat(s.reddedilen).sort(function (x, y) { return x.satir - y.satir; });
        redListesi(red);
        OV.bildir(s.yeni + ' ürün eklendi, ' + s.guncel + ' fiyat güncellendi' + (red.length ? '; ' + red.length + ' satır aktarılmadı.' : '.'), red.length ? 'h' : 'ok');
      });
    });
  });

  var hizli = null;
  $('yAra').addEventListener('input', function () {
    var t = this.value;
    hizli = TAR.hizliBul(T.urunler, T.idx, t);
    $('yBilgi').textContent = hizli ? hizli.ad + ' · şu an ' + OV.para(hizli.fiyat) : (t.trim() ? 'Bulunamadı' : '');
  });
  $('yFiyatKaydet').addEventListener('click', function () {
    var f = OV.sayi($('yFiyat').value), secilen = hizli;
    if (!secilen || !(f > 0)) {
      OV.bildir('Ürün ve fiyat seçin.', 'h');
      return;
    }
    T.listeyiYenile().then(function () {
      var r = TAR.hizliFiyat(T.urunler, T.idx, secilen, f, Date.now());
      if (!r) return;
      var u = r.urun;
      T.urunler = r.urunler;
      return OV.yaz('urunler', T.urunler, true).then(function () {
        T.idx = TAR.idxKur(T.urunler, T.ayar.terazi);
        OV.bildir(u.ad + ': ' + OV.para(f) + ' (RAFLİN\'te “fiyatı değişen” olarak işaretlendi)', 'ok');
        $('yAra').value = '';
        $('yFiyat').value = '';
        $('yBilgi').textContent = '';
        hizli = null;
      });
    });
  });

  // ---- VELİS -----------------------------------------------------------------------------------

  T.erpCiz = function () {
    $('yErpDurum').textContent = TAR.erpDurum(T.erp);
    $('yJeton').value = T.erp.jeton || '';
  };

  T.erpEsitle = function (sessiz) {
    return OV.oku('urun-kaynak').then(function (k) {
      if (k && typeof k === 'object' && !Array.isArray(k)) T.erp = OV.kaynakDuzelt(k);
      if (!T.erp.jeton) return;
      return OV.erpCek(T.erp.jeton).then(function (ham) {
        var c = OV.erpYaniti(ham);
        if (!c.ok) {
          if (!sessiz) OV.bildir(c.mesaj, 'h');
          return;
        }
        return T.listeyiYenile().then(function () {
          var s = OV.erpBirlestir(T.urunler, c.urunler);
          T.erp.son = Date.now();
          T.erp.adet = c.adet;
          T.erp.firma = c.firma;
          return Promise.all([OV.yaz('urunler', T.urunler, true), OV.yaz('urun-kaynak', T.erp, true)]).then(function () {
            T.idx = TAR.idxKur(T.urunler, T.ayar.terazi);
            T.erpCiz();
            urunSayisi();
            if (!sessiz) OV.bildir('VELİS: ' + s.yeni + ' yeni ürün, ' + s.fiyat + ' fiyat değişikliği.', 'ok');
          });
        });
      });
    });
  };

  $('yEsitle').addEventListener('click', function () {
    var kod = OV.erpKodu($('yJeton').value);
    if (!kod) {
      OV.bildir('Kod QZT- ile başlayan 24 karakter olmalı.', 'h');
      return;
    }
    T.erp.jeton = kod;
    OV.yaz('urun-kaynak', T.erp, true).then(function () {
      T.erpCiz();
      T.erpEsitle(false);
    });
  });

  kok.setInterval(function () {
    if (!T.yonetim) T.erpEsitle(true);
  }, 600000);

  // ---- campaigns -------------------------------------------------------------------------------

  function slaytlariCiz() {
    $('ySlaytlar').innerHTML = T.ayar.slaytlar.map(function (s, i) {
      var alan = function (f, ad) {
        return '<input data-i="' + i + '" data-f="' + f + '" placeholder="' + ad + '" value="' + OV.esc(s[f] || '') + '">';
      };
      return '<div class="slayt-satiri">' + alan('b', 'Başlık') + alan('a', 'Alt yazı') + alan('e', 'Etiket') +
        '<button type="button" data-sil="' + i + '" aria-label="Slaytı sil">×</button></div>';
    }).join('');
  }
  $('ySlaytlar').addEventListener('input', function (e) {
    var i = e.target.getAttribute('data-i'), f = e.target.getAttribute('data-f');
    if (i === null || !T.ayar.slaytlar[i]) return;
    T.ayar.slaytlar[i][f] = e.target.value;
    T.ayarYaz();
  });
  $('ySlaytlar').addEventListener('click', function (e) {
    var i = e.target.getAttribute('data-sil');
    if (i === null) return;
    T.ayar.slaytlar.splice(+i, 1);
    slaytlariCiz();
    T.ayarYaz();
  });
  $('ySlaytEkle').addEventListener('click', function () {
    T.ayar.slaytlar.push({ e: 'Kampanya', b: '', a: '' });
    slaytlariCiz();
    T.ayarYaz();
  });
  $('yOto').addEventListener('change', function () {
    T.ayar.oto = this.checked;
    T.ayarYaz();
  });
  $('yKayan').addEventListener('input', function () {
    T.ayar.kayan = this.value;
    T.ayarYaz();
  });

  // ---- statistics ------------------------------------------------------------------------------

  function istatistikCiz() {
    var l = TAR.enCok(T.ist, T.idx);
    $('yIstTablo').innerHTML = l.length
      ? l.map(function (r) { return '<tr><td>' + OV.esc(r[0]) + '</td><td>' + OV.esc(r[1]) + '</td><td><b>' + r[2] + '</b></td></tr>'; }).join('')
      : '<tr><td colspan="3">Henüz okutma yok.</td></tr>';
    $('yBulunamayan').textContent = TAR.bulunamayanSatiri(T.ist);
  }
  $('yIstSifirla').addEventListener('click', function () {
    if (!kok.confirm('İstatistik sıfırlansın mı?')) return;
    T.ist = { o: {}, y: {} };
    OV.yaz('fiyat-istatistik', T.ist, true);
    istatistikCiz();
  });
  $('yIstDisa').addEventListener('click', function () {
    OV.disaKaydet('bulunamayan-barkodlar.csv', TAR.bulunamayanCsv(T.ist)).then(function (yol) {
      if (yol) OV.bildir('Kaydedildi: ' + yol, 'ok');
    }, function () {});
  });

  // ---- settings --------------------------------------------------------------------------------

  $('aRenk').innerHTML = TAR.RENKLER.map(function (r) { return '<option value="' + r[0] + '">' + OV.esc(r[1]) + '</option>'; }).join('');
  [['aAd', 'ad'], ['aAlt', 'alt'], ['aRenk', 'renk'], ['aSes', 'ses']].forEach(function (x) {
    var f = function () {
      T.ayar[x[1]] = $(x[0]).value;
      T.ayarYaz();
    };
    $(x[0]).addEventListener('input', f);
    $(x[0]).addEventListener('change', f);
  });
  [['aSure', 'sure'], ['aBos', 'bos'], ['aSl', 'sl']].forEach(function (x) {
    $(x[0]).addEventListener('change', function () {
      T.ayar[x[1]] = TAR.sinirla(x[1], this.value);
      this.value = T.ayar[x[1]];
      T.ayarYaz();
    });
  });
  ['tOnek', 'tKod', 'tTur', 'tOndalik'].forEach(function (id) {
    $(id).addEventListener('change', function () {
      var eski = T.ayar.terazi;
      var ondalik = id === 'tTur' ? ($('tTur').value === 'fiyat' ? 2 : 3) : $('tOndalik').value;
      T.ayar.terazi = TAR.teraziKur({ onek: $('tOnek').value, kod: $('tKod').value, tur: $('tTur').value, ondalik: ondalik });
      if (id === 'tOnek' && T.ayar.terazi.onek !== $('tOnek').value.replace(/\s/g, '')) OV.bildir('Önek 20 ile 29 arası iki rakam olmalı (birden çoksa virgülle).', 'h');
      teraziGoster();
      if (JSON.stringify(eski) === JSON.stringify(T.ayar.terazi)) return;
      T.idx = TAR.idxKur(T.urunler, T.ayar.terazi);
      T.ayarYaz();
    });
  });
  $('aPin').addEventListener('change', function () {
    var pin = this.value;
    this.value = '';  // a PIN is never shown
    if (!/^\d{4}$/.test(pin)) {
      OV.bildir('PIN 4 rakam olmalı.', 'h');
      return;
    }
    T.pinDegistir(pin).then(function () {
      OV.bildir('PIN güncellendi.', 'ok');
    });
  });
})(window);
