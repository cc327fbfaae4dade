// RAFLİN's settings section: store card, VELİS connection and synchronisation, backup, about.
(function (kok) {
  'use strict';
  var OV = kok.OV, RAF = kok.RAF, S = kok.RAFLIN, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };

  $('yuv').innerHTML = RAF.YUVARLAMA.map(function (y) { return '<option value="' + y[0] + '">' + OV.esc(y[1]) + '</option>'; }).join('');

  function logoGoster() {
    var l = RAF.logoGecerli(S.A.yerliLogo) ? S.A.yerliLogo : null;
    $('logoOnizleme').hidden = !l;
    $('bLogoKaldir').hidden = !l;
    if (l) $('logoOnizleme').src = l.veri;
    else $('logoOnizleme').removeAttribute('src');
  }
  S.magazaGoster = function () {
    $('magaza').value = S.A.magaza || '';
    $('mensei').value = S.A.mensei || '';
    $('yuv').value = S.A.yuv || '';
    $('indirimGun').value = RAF.indirimGunu(S.A);
    logoGoster();
  };
  function magazaAl(e) {
    S.A.magaza = $('magaza').value.trim();
    S.A.mensei = $('mensei').value.trim();
    S.A.yuv = $('yuv').value;
    // a half-typed number is not stored; leaving the field shows what is kept
    if ($('indirimGun').value !== '' || (e && e.type === 'change')) S.A.indirimGun = RAF.indirimGunu({ indirimGun: $('indirimGun').value });
    if (e && e.type === 'change' && e.target.id === 'indirimGun') $('indirimGun').value = S.A.indirimGun;
    OV.yaz('etiket-ayar', S.A);
  }

  // The logo is kept in the settings as a data address with its proportions, so that labels print
  // it without the original file.
  var LOGO_EN_COK = 512 * 1024;
  $('logoDosya').addEventListener('change', function () {
    var f = this.files && this.files[0], girdi = this;
    if (!f) return;
    var svg = /\.svg$/i.test(f.name) || f.type === 'image/svg+xml', png = /\.png$/i.test(f.name) || f.type === 'image/png';
    if (!svg && !png) return OV.bildir('Logo SVG ya da PNG dosyası olmalı.', 'h');
    if (f.size > LOGO_EN_COK) return OV.bildir('Logo dosyası çok büyük (en çok 512 KB).', 'h');
    var r = new FileReader();
    r.onload = function () {
      var veri = 'data:image/' + (svg ? 'svg+xml' : 'png') + ';base64,' + String(r.result).split(',')[1];
      var img = new Image();
      img.onload = function () {
        if (!(img.naturalWidth > 0 && img.naturalHeight > 0)) return OV.bildir('Logo okunamadı.', 'h');
        S.A.yerliLogo = { veri: veri, en: img.naturalWidth, boy: img.naturalHeight, ad: f.name };
        OV.yaz('etiket-ayar', S.A);
        logoGoster();
        if (S.onizle) S.onizle();
        OV.bildir('“Yerli Üretim” logosu kaydedildi.', 'ok');
      };
      img.onerror = function () { OV.bildir('Logo okunamadı: dosya bozuk ya da resim değil.', 'h'); };
      img.src = veri;
      girdi.value = '';
    };
    r.onerror = function () { OV.bildir('Logo dosyası okunamadı.', 'h'); };
    r.readAsDataURL(f);
  });
  $('bLogoKaldir').addEventListener('click', function () {
    S.A.yerliLogo = null;
    OV.yaz('etiket-ayar', S.A);
    logoGoster();
    if (S.onizle) S.onizle();
  });

  ['magaza', 'mensei', 'yuv', 'indirimGun'].forEach(function (id) {
    $(id).addEventListener('input', magazaAl);
    $(id).addEventListener('change', magazaAl);
  });

  // ---- VELİS ---------------------------------------------------------------------------------

  S.erpGoster = function () {
    var bagli = !!S.K.jeton;
    $('bagli').hidden = !bagli;
    $('bKaldir').hidden = !bagli;
    $('bErp').hidden = !bagli;
    $('jeton').value = S.K.jeton || '';
    $('oto').checked = S.K.oto !== false;
    $('sonEsitleme').textContent = RAF.sonEsitleme(S.K);
  };

  function kaynakYaz() { return OV.yaz('urun-kaynak', S.K, true); }

  S.erpEsitle = function (sessiz) {
    if (!S.K.jeton) {
      if (!sessiz) OV.bildir('Önce VELİS bağlantı kodunu girin.', 'h');
      return Promise.resolve();
    }
    if (!sessiz) OV.bildir('VELİS\'ten ürünler alınıyor…');
    return OV.erpCek(S.K.jeton).then(function (ham) {
      var c = OV.erpYaniti(ham);
      if (!c.ok) {
        if (!sessiz) OV.bildir(c.mesaj, 'h');
        return;
      }
      var s = OV.erpBirlestir(S.U, c.urunler);
      S.K.son = Date.now();
      S.K.firma = c.firma;
      S.K.adet = c.adet;
      kaynakYaz();
      S.kaydet();
      S.tumunuCiz();
      S.erpGoster();
      if (!sessiz || s.yeni || s.fiyat) OV.bildir('VELİS: ' + s.yeni + ' yeni ürün, ' + s.fiyat + ' fiyat değişikliği.', 'ok');
    });
  };

  $('bEsitle').addEventListener('click', function () {
    var kod = OV.erpKodu($('jeton').value);
    if (!kod) {
      OV.bildir('Kod QZT- ile başlayan 24 karakter olmalı.', 'h');
      return;
    }
    S.K.jeton = kod;
    $('jeton').value = kod;
    kaynakYaz();
    S.erpGoster();
    S.erpEsitle(false);
  });
  $('bErp').addEventListener('click', function () { S.erpEsitle(false); });
  $('oto').addEventListener('change', function () {
    S.K.oto = this.checked;
    kaynakYaz();
  });
  $('bKaldir').addEventListener('click', function () {
    if (!kok.confirm('VELİS bağlantısı kaldırılsın mı? Ürünleriniz silinmez.')) return;
    S.K = {};
    kaynakYaz();
    S.erpGoster();
  });

  // Every 15 minutes from the page's start, silently, while a code is set and automatic sync is on.
  kok.setInterval(function () {
    if (S.K.jeton && S.K.oto !== false) S.erpEsitle(true);
  }, 900000);

  // ---- backup, delete all --------------------------------------------------------------------

  $('bYedek').addEventListener('click', S.disaAktar);
  $('bHepsiniSil').addEventListener('click', function () {
    if (!S.U.length || !kok.confirm('Tüm ürünler (' + S.U.length + ') silinsin mi? Bu işlem geri alınamaz.')) return;
    S.U = [];
    S.secili = {};
    S.kaydet();
    S.tumunuCiz();
  });
})(window);
