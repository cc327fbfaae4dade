// TARVİK's customer screen: views, scanner input, look-up, beeps, statistics, idle slides, upkeep.
(function (kok) {
  'use strict';
  var OV = kok.OV, TAR = kok.TAR, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };

  // products, idx code look-up, settings, ist statistics, the ERP record
  var T = kok.TARVIK = {
    urunler: [], idx: {}, ayar: TAR.varsayilanAyar(), ist: { o: {}, y: {} }, erp: {}, yonetim: false, pinAcik: false,
    sonEtkinlik: Date.now(), tampon: '', sayac: 0,
  };
  var donus = 0, tamponZaman = 0, slaytZaman = 0;

  T.listeKur = function (l) {
    T.urunler = OV.urunListesiDuzelt(l);
    T.idx = TAR.idxKur(T.urunler, T.ayar.terazi);
  };
  T.listeyiYenile = function () { return OV.oku('urunler').then(T.listeKur); };

  // ---- settings on the screen ------------------------------------------------------------------

  T.ayarlariUygula = function () {
    var A = T.ayar, kokStil = d.documentElement.style;
    kokStil.setProperty('--r', A.renk);
    kokStil.setProperty('--ra', TAR.acikRenk(A.renk));
    $('magazaAd').textContent = A.ad;
    $('magazaAlt').textContent = A.alt;
    var l = TAR.kayanlar(A.kayan);
    $('kayan').hidden = !l.length;
    var ic = l.map(function (s) { return '<span>' + OV.esc(s) + '</span>'; }).join('');
    $('kayanIc').innerHTML = ic + ic;
    $('kayanIc').style.animationDuration = TAR.kayanSure(l) + 's';
  };

  function saatCiz() {
    var t = new Date();
    $('saat').textContent = TAR.saat(t);
    $('gun').textContent = TAR.gun(t);
  }
  saatCiz();
  kok.setInterval(saatCiz, 15000);

  // ---- views -----------------------------------------------------------------------------------

  function gorunum(ad) {
    ['bekle', 'sonuc', 'yok'].forEach(function (g) { $(g).hidden = g !== ad; });
  }
  T.bekle = function () {
    kok.clearTimeout(donus);
    gorunum('bekle');
  };

  // Restarts a CSS animation of an element (the entry of a result or a slide).
  function yenidenOynat(e, sure) {
    e.style.animation = 'none';
    void e.offsetWidth;
    e.style.animation = '';
    if (sure) e.style.animationDuration = sure;
  }

  T.bip = function (hz, sn) {
    if (String(T.ayar.ses) !== '1') return;
    try {
      var Ses = kok.AudioContext || kok.webkitAudioContext;
      var ctx = T.sesBaglami || (T.sesBaglami = new Ses());
      var o = ctx.createOscillator(), g = ctx.createGain();
      o.frequency.value = hz;
      g.gain.value = 0.08;
      o.connect(g);
      g.connect(ctx.destination);
      o.start();
      o.stop(ctx.currentTime + sn);
    } catch (e) {
      // no sound output: the screen alone answers
    }
  };

  function istatistikYaz() { OV.yaz('fiyat-istatistik', T.ist); }

  T.goster = function (kod) {
    kod = String(kod || '').replace(/\s/g, '');
    if (!kod) return;
    T.slaytKapat();
    T.sonEtkinlik = Date.now();
    kok.clearTimeout(donus);
    var u = TAR.bul(T.idx, kod), tarti = null;
    if (!u) {
      var t = TAR.tartiBul(T.idx, kod, T.ayar.terazi);   // a label printed by the store's scale
      if (t) { u = t.u; tarti = t.tarti; }
    }
    $('bekle').hidden = true;
    if (!u) {
      gorunum('yok');
      T.bip(330, 0.25);
      T.ist.y[kod] = (T.ist.y[kod] || 0) + 1;
      istatistikYaz();
      donus = kok.setTimeout(T.bekle, 4500);
      return;
    }
    T.bip(1320, 0.09);
    T.ist.o[u.barkod] = (T.ist.o[u.barkod] || 0) + 1;
    istatistikYaz();
    var ind = !tarti && OV.indirimdeMi(u);
    $('sAd').textContent = u.ad || '';
    var cip = TAR.cipler(u);
    if (tarti) cip.unshift('Tartı: ' + TAR.kiloMetni(tarti.agirlik));
    $('sCipler').innerHTML = cip.map(function (c) { return '<span>' + OV.esc(c) + '</span>'; }).join('');
    $('sFiyat').innerHTML = OV.fiyatHtml(tarti ? tarti.fiyat : u.fiyat);
    $('sFiyat').classList.toggle('ind', ind);
    $('sRozet').hidden = !ind;
    $('sRozet').textContent = ind ? '%' + OV.indirimYuzde(u) + ' İNDİRİM' : '';
    $('sEski').hidden = !ind;
    $('sEski').textContent = ind ? OV.para(u.eski) : '';
    $('sBirim').textContent = tarti ? OV.para(tarti.kiloFiyati) + ' / kg' : OV.birimFiyat(u);
    gorunum('sonuc');
    var sure = OV.sayi(T.ayar.sure) || 8;
    yenidenOynat(d.querySelector('#sonuc .kart'));
    var cubuk = $('sCubuk');
    cubuk.classList.remove('akar');
    void cubuk.offsetWidth;
    cubuk.style.animationDuration = sure + 's';
    cubuk.classList.add('akar');
    donus = kok.setTimeout(T.bekle, sure * 1000);
  };

  // ---- slides ----------------------------------------------------------------------------------

  T.slaytAcik = function () { return !$('slayt').hidden; };
  T.slaytKapat = function () {
    kok.clearTimeout(slaytZaman);
    $('slayt').hidden = true;
  };
  T.slaytGoster = function () {
    var l = TAR.slaytListesi(T.ayar, T.urunler);
    if (!l.length || T.yonetim) return;
    var s = l[T.sayac % l.length];
    T.sayac++;
    $('slE').textContent = s.e || 'Kampanya';
    $('slB').textContent = s.b;
    $('slA').innerHTML = s.eski ? '<s>' + OV.para(s.eski) + '</s><b>' + OV.para(s.fiyat) + '</b>' : OV.esc(s.a);
    var e = $('slayt');
    e.hidden = false;
    yenidenOynat(e);
    T.bekle();
    kok.clearTimeout(slaytZaman);
    slaytZaman = kok.setTimeout(T.slaytGoster, (OV.sayi(T.ayar.sl) || 7) * 1000);
  };

  kok.setInterval(function () {
    if (T.yonetim || T.pinAcik || T.slaytAcik() || $('bekle').hidden) return;
    if (Date.now() - T.sonEtkinlik > (OV.sayi(T.ayar.bos) || 45) * 1000) T.slaytGoster();
  }, 1000);

  // ---- scanner ---------------------------------------------------------------------------------

  d.addEventListener('keydown', function (e) {
    if (T.yonetim || T.pinAcik) return;
    var k = e.key;
    if (k === 'F11') {
      e.preventDefault();
      if (typeof kok.ovTamEkran === 'function') kok.ovTamEkran();
      return;
    }
    if (k === 'F10') {
      e.preventDefault();
      T.pinAc();
      return;
    }
    if (k === 'Enter') {
      e.preventDefault();
      var kod = T.tampon;
      T.tampon = '';
      kok.clearTimeout(tamponZaman);
      T.goster(kod);
      return;
    }
    T.slaytKapat();
    if (k && k.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
      e.preventDefault();
      T.tampon += k;
      kok.clearTimeout(tamponZaman);
      // A scanner that sends no Enter: the code is whole once the characters stop; hand typing is dropped.
      tamponZaman = kok.setTimeout(function () {
        var b = T.tampon;
        T.tampon = '';
        if (b.length >= 6) T.goster(b);
      }, 250);
    }
  });

  d.addEventListener('pointerdown', function () {
    if (T.yonetim) return;
    T.sonEtkinlik = Date.now();
    T.slaytKapat();
  });

  // ---- upkeep ----------------------------------------------------------------------------------

  kok.setInterval(function () {
    if (!T.yonetim && !T.pinAcik) $('gizli').focus();
  }, 1500);
  // Prices changed in RAFLİN show here within seconds: the program's cheap sign of the product
  // document (size and write time) is looked at every 3 s and the list read again when it moves;
  // a host without it reads the list every minute.
  var imza = null;
  if (typeof kok.ovVeriImza === 'function') {
    // the first sign is taken now, before the list is read at start-up
    kok.ovVeriImza('urunler').then(function (i) { if (imza === null) imza = i; }, function () {});
    kok.setInterval(function () {
      kok.ovVeriImza('urunler').then(function (i) {
        var degisti = imza !== null && i !== imza;
        imza = i;
        if (degisti && !T.yonetim) T.listeyiYenile();
      }, function () {});
    }, 3000);
  }
  kok.setInterval(function () {
    if (!T.yonetim) T.listeyiYenile();
  }, 60000);
})(window);
