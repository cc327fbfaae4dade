// RAFLİN's settings section: store card, VELİS connection and synchronisation, backup, about.
(function (kok) {
  'use strict';
  var OV = kok.OV, RAF = kok.RAF, S = kok.RAFLIN, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };

  $('yuv').innerHTML = RAF.YUVARLAMA.map(function (y) { return '<option value="' + y[0] + '">' + OV.esc(y[1]) + '</option>'; }).join('');

  function logoGoster() {
    var l = RAF.logoGecerli(S.ayar.yerliLogo) ? S.ayar.yerliLogo : null;
    $('logoOnizleme').hidden = !l;
    $('bLogoKaldir').hidden = !l;
    if (l) $('logoOnizleme').src = l.veri;
    else $('logoOnizleme').removeAttribute('src');
  }
  S.magazaGoster = function () {
    $('magaza').value = S.ayar.magaza || '';
    $('mensei').value = S.ayar.mensei || '';
    $('yuv').value = S.ayar.yuv || '';
    $('indirimGun').value = RAF.indirimGunu(S.ayar);
    logoGoster();
  };
  function magazaAl(e) {
    S.ayar.magaza = $('magaza').value.trim();
    S.ayar.mensei = $('mensei').value.trim();
    S.ayar.yuv = $('yuv').value;
    // a half-typed number is not stored; leaving the field shows what is kept
    if ($('indirimGun').value !== '' || (e && e.type === 'change')) S.ayar.indirimGun = RAF.indirimGunu({ indirimGun: $('indirimGun').value });
    if (e && e.type === 'change' && e.target.id === 'indirimGun') $('indirimGun').value = S.ayar.indirimGun;
    OV.yaz('etiket-ayar', S.ayar);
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
      var img = new Image(), bozuk = function () { OV.bildir('Logo okunamadı: dosya bozuk ya da resim değil.', 'h'); };
      img.onload = function () {
        if (!(img.naturalWidth > 0 && img.naturalHeight > 0)) return bozuk();
        S.ayar.yerliLogo = { veri: veri, en: img.naturalWidth, boy: img.naturalHeight, ad: f.name };
        OV.yaz('etiket-ayar', S.ayar);
        logoGoster();
        if (S.onizle) S.onizle();
        OV.bildir('“Yerli Üretim” logosu kaydedildi.', 'ok');
      };
      img.onerror = bozuk;
      img.src = veri;
      girdi.value = '';
    };
    r.onerror = function () { OV.bildir('Logo dosyası okunamadı.', 'h'); };
    r.readAsDataURL(f);
  });
  $('bLogoKaldir').addEventListener('click', function () {
    S.ayar.yerliLogo = null;
    OV.yaz('etiket-ayar', S.ayar);
    logoGoster();
    if (S.onizle) S.onizle();
  });

  ['magaza', 'mensei', 'yuv', 'indirimGun'].forEach(function (id) {
    $(id).addEventListener('input', magazaAl);
    $(id).addEventListener('change', magazaAl);
  });

  // ---- VELİS ---------------------------------------------------------------------------------

  S.erpGoster = function () {
    var bagli = !!S.erp.jeton;
    $('bagli').hidden = !bagli;
    $('bKaldir').hidden = !bagli;
    $('bErp').hidden = !bagli;
    $('jeton').value = S.erp.jeton || '';
    $('oto').checked = S.erp.oto !== false;
    $('sonEsitleme').textContent = RAF.sonEsitleme(S.erp);
  };

  function kaynakYaz() { return OV.yaz('urun-kaynak', S.erp, true); }

  S.erpEsitle = function (sessiz) {
    if (!S.erp.jeton) {
      if (!sessiz) OV.bildir('Önce VELİS bağlantı kodunu girin.', 'h');
      return Promise.resolve();
    }
    if (!sessiz) OV.bildir('VELİS\'ten ürünler alınıyor…');
    return OV.erpCek(S.erp.jeton).then(function (ham) {
      var c = OV.erpYaniti(ham);
      if (!c.ok) {
        if (!sessiz) OV.bildir(c.mesaj, 'h');
        return;
      }
      var s = OV.erpBirlestir(S.urunler, c.urunler);
      S.erp.son = Date.now();
      S.erp.firma = c.firma;
      S.erp.adet = c.adet;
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
    S.erp.jeton = kod;
    $('jeton').value = kod;
    kaynakYaz();
    S.erpGoster();
    S.erpEsitle(false);
  });
  $('bErp').addEventListener('click', function () { S.erpEsitle(false); });
  $('oto').addEventListener('change', function () {
    S.erp.oto = this.checked;
    kaynakYaz();
  });
  $('bKaldir').addEventListener('click', function () {
    if (!kok.confirm('VELİS bağlantısı kaldırılsın mı? Ürünleriniz silinmez.')) return;
    S.erp = {};
    kaynakYaz();
    S.erpGoster();
  });

  // Every 15 minutes from the page's start, silently, while a code is set and automatic sync is on.
  kok.setInterval(function () {
    if (S.erp.jeton && S.erp.oto !== false) S.erpEsitle(true);
  }, 900000);

  // ---- backup, delete all --------------------------------------------------------------------

  $('bYedek').addEventListener('click', S.disaAktar);
  $('bHepsiniSil').addEventListener('click', function () {
    if (!S.urunler.length || !kok.confirm('Tüm ürünler (' + S.urunler.length + ') silinsin mi? Bu işlem geri alınamaz.')) return;
    S.urunler = [];
    S.secili = {};
    S.kaydet();
    S.tumunuCiz();
  });
})(window);
