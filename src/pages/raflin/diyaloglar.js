// RAFLİN's dialogs: product, import and bulk price.
(function (kok) {
  'use strict';
  var OV = kok.OV, RAF = kok.RAF, S = kok.RAFLIN, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };
  var DIYALOGLAR = ['dUrun', 'dIce', 'dToplu'];

  function ac(id) { $(id).hidden = false; }
  function kapat(id) { $(id).hidden = true; }
  S.diyaloglariKapat = function () { DIYALOGLAR.forEach(kapat); };
  S.diyalogAcik = function () { return DIYALOGLAR.some(function (id) { return !$(id).hidden; }); };
  DIYALOGLAR.forEach(function (id) {
    $(id).querySelectorAll('.kapat, .vazgec').forEach(function (b) { b.addEventListener('click', function () { kapat(id); }); });
  });

  // ---- product -------------------------------------------------------------------------------

  var duzenlenen = null;
  var ALANLAR = { barkod: 'uBarkod', kategori: 'uKategori', ad: 'uAd', fiyat: 'uFiyat', eski: 'uEski', miktar: 'uMiktar', birim: 'uBirim', mensei: 'uMensei', raf: 'uRaf' };
  function tutar(v) { return OV.sayi(v) ? OV.para(v, true) : ''; }

  function bilgi() {
    $('uBilgi').textContent = RAF.bilgiSatiri($('uBarkod').value, $('uFiyat').value, $('uMiktar').value, $('uBirim').value);
  }
  ['uBarkod', 'uFiyat', 'uMiktar', 'uBirim'].forEach(function (id) {
    $(id).addEventListener('input', bilgi);
    $(id).addEventListener('change', bilgi);
  });

  S.urunAc = function (u) {
    S.diyaloglariKapat();
    duzenlenen = u;
    $('dUrunBaslik').textContent = u ? 'Ürünü düzenle' : 'Yeni ürün';
    var v = u || { birim: 'adet', mensei: S.ayar.mensei || '' };
    $('uBarkod').value = v.barkod || '';
    $('uKategori').value = v.kategori || '';
    $('uAd').value = v.ad || '';
    $('uFiyat').value = tutar(v.fiyat);
    $('uEski').value = tutar(v.eski);
    $('uMiktar').value = OV.sayi(v.miktar) ? String(v.miktar).replace('.', ',') : '';
    $('uBirim').value = v.birim || 'adet';
    if (!$('uBirim').value) $('uBirim').value = 'adet';
    $('uMensei').value = v.mensei || '';
    $('uRaf').value = v.raf || '';
    $('uSil').hidden = !u;
    bilgi();
    ac('dUrun');
    (u ? $('uFiyat') : $('uBarkod')).focus();
  };

  function urunKaydet() {
    var g = {};
    for (var a in ALANLAR) g[a] = $(ALANLAR[a]).value;
    var onceki = S.urunler, r = RAF.urunKaydet(onceki, duzenlenen, g, OV.ortam());
    if (r.hata) {
      OV.bildir(r.hata, 'h');
      return;
    }
    S.urunler = r.urunler;
    if (r.yeni) S.secili[r.urun.id] = 1;
    S.kaydet(r.yeni ? null : [r.urun], onceki);
    if (r.yeni) S.ciz();
    else S.urunDegisti(r.urun);
    kapat('dUrun');
    OV.bildir(r.yeni ? 'Ürün eklendi ve yazdırma için seçildi.' : 'Ürün güncellendi.', 'ok');
  }
  $('uKaydet').addEventListener('click', urunKaydet);
  ['uAd', 'uFiyat'].forEach(function (id) {
    $(id).addEventListener('keydown', function (e) {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      urunKaydet();
    });
  });
  $('uSil').addEventListener('click', function () {
    var u = duzenlenen;
    if (!u || !kok.confirm('“' + u.ad + '” silinsin mi?')) return;
    // by id as well: a merge with another window's write may have replaced the list's record
    S.urunler = S.urunler.filter(function (x) { return x !== u && !(u.id && x.id === u.id); });
    delete S.secili[u.id];
    S.kaydet();
    S.ciz();
    kapat('dUrun');
  });
  $('bYeni').addEventListener('click', function () { S.urunAc(null); });

  // ---- import --------------------------------------------------------------------------------

  var satirlar = [], secim = null;
  // sorunlarHtml(refused rows, notes) → the list under the preview: what will not be imported and why
  function sorunlarHtml(red, notlar) {
    var h = '';
    if (red.length) h += '<b>Aktarılmayacak ' + red.length + ' satır:</b><ul>' + OV.satirListesi(red).map(function (t) { return '<li>' + OV.esc(t) + '</li>'; }).join('') + '</ul>';
    if (notlar.length) h += '<b>Kontrol edin:</b><ul>' + OV.satirListesi(notlar).map(function (t) { return '<li>' + OV.esc(t) + '</li>'; }).join('') + '</ul>';
    return h;
  }
  function sutunSecimi(o) {
    $('iSutunlar').hidden = !(o.eksik || secim) || !o.basliklar.length;
    if ($('iSutunlar').hidden) return;
    $('iBaslikli').checked = o.baslikli;
    var ters = {};
    for (var a in o.sutun) ters[o.sutun[a]] = a;
    $('iSutunListe').innerHTML = o.basliklar.map(function (b, i) {
      return '<label>' + (i + 1) + '. sütun <em>' + OV.esc(String(b).slice(0, 30)) + '</em><select data-i="' + i + '"><option value="">— kullanma —</option>' +
        Object.keys(OV.ALAN_ADLARI).map(function (a) {
          return '<option value="' + a + '"' + (ters[i] === a ? ' selected' : '') + '>' + OV.ALAN_ADLARI[a] + '</option>';
        }).join('') + '</select></label>';
    }).join('');
  }
  function onizle() {
    var o = OV.iceAktarimOku($('iMetin').value, secim);
    satirlar = o.satirlar;
    var p = RAF.iceAktarOnizleme(S.urunler, satirlar), red = o.reddedilen.concat(p.reddedilen);
    red.sort(function (x, y) { return x.satir - y.satir; });
    var okunan = satirlar.length + o.reddedilen.length;
    $('iAktar').disabled = !(p.yeni + p.guncelleme);
    $('iOnizleme').innerHTML = okunan
      ? '<b>' + okunan + '</b> satır okundu · <b>' + p.yeni + '</b> yeni ürün · <b>' + p.guncelleme + '</b> güncelleme' +
        (red.length ? ' · <b class="kirmizi-yazi">' + red.length + '</b> satır aktarılmayacak' : '') + '.' +
        (p.ilk ? ' İlk satır: ' + OV.esc(p.ilk.ad) + ' · ' + OV.para(p.ilk.fiyat) : '')
      : 'Henüz okunacak satır yok.';
    $('iSorunlar').hidden = !(red.length || o.notlar.length);
    $('iSorunlar').innerHTML = sorunlarHtml(red, o.notlar);
    sutunSecimi(o);
  }
  $('iMetin').addEventListener('input', function () { secim = null; onizle(); });
  $('iSutunlar').addEventListener('change', function () {
    var sutun = {};
    $('iSutunListe').querySelectorAll('select').forEach(function (x) { if (x.value && sutun[x.value] === undefined) sutun[x.value] = +x.getAttribute('data-i'); });
    secim = { baslikli: $('iBaslikli').checked, sutun: sutun };
    onizle();
  });

  OV.dosyadanMetne($('iDosya'), $('iMetin'), function () { secim = null; onizle(); });

  S.iceAc = function () {
    S.diyaloglariKapat();
    $('iMetin').value = '';
    $('iDosya').value = '';
    secim = null;
    onizle();
    ac('dIce');
    $('iMetin').focus();
  };
  $('bIce').addEventListener('click', S.iceAc);
  $('iAktar').addEventListener('click', function () {
    if (!satirlar.length) return;
    var red = OV.iceAktarimOku($('iMetin').value, secim).reddedilen;
    var s = RAF.iceAktar(S.urunler, satirlar, S.ayar.mensei, OV.ortam());
    S.urunler = s.urunler;
    red = red.concat(s.reddedilen);
    S.kaydet();
    S.ciz();
    var sonuc = s.eklenen + ' ürün eklendi, ' + s.guncellenen + ' ürünün fiyatı güncellendi';
    if (!red.length) {
      kapat('dIce');
      OV.bildir(sonuc + '.', 'ok');
      return;
    }
    // the dialog stays open with every row that was not imported, so nothing is lost unseen
    red.sort(function (x, y) { return x.satir - y.satir; });
    OV.bildir(sonuc + '; ' + red.length + ' satır aktarılmadı.', 'h');
    $('iOnizleme').innerHTML = '<b>Aktarıldı:</b> ' + OV.esc(sonuc) + '. <b class="kirmizi-yazi">' + red.length + '</b> satır aktarılmadı.';
    $('iSorunlar').innerHTML = sorunlarHtml(red, []);
    $('iSorunlar').hidden = false;
    $('iSutunlar').hidden = true;
    $('iAktar').disabled = true;
    satirlar = [];
  });

  // ---- bulk price ----------------------------------------------------------------------------

  $('tIslem').innerHTML = RAF.ISLEMLER.map(function (i) { return '<option value="' + i[0] + '">' + OV.esc(i[1]) + '</option>'; }).join('');
  function secililer() { return S.urunler.filter(function (u) { return S.secili[u.id]; }); }

  function topluOnizle() {
    var islem = $('tIslem').value, l = secililer();
    $('tDeger').disabled = islem === 'indirimBitir';
    var satir = l.slice(0, 4).map(function (u) {
      var y = RAF.topluHesapla(u, islem, $('tDeger').value, S.ayar.yuv);
      if (islem === 'indirim' && !(y.fiyat < OV.sayi(u.fiyat))) return '<div>' + OV.esc(u.ad) + ': ' + OV.para(u.fiyat) + ' → değişmez (fiyat düşmüyor)</div>';
      return '<div>' + OV.esc(u.ad) + ': ' + OV.para(u.fiyat) + ' → <b>' + OV.para(y.fiyat) + '</b>' +
        (y.eski > y.fiyat ? ' (eski ' + OV.para(y.eski) + ')' : '') + '</div>';
    });
    if (l.length > 4) satir.push('<div>…</div>');
    $('tOnizleme').innerHTML = satir.join('');
  }
  $('tIslem').addEventListener('change', topluOnizle);
  $('tDeger').addEventListener('input', topluOnizle);

  S.topluAc = function () {
    if (!Object.keys(S.secili).length) return;
    S.diyaloglariKapat();
    $('tSayi').textContent = secililer().length;
    $('tDeger').value = '10';
    topluOnizle();
    ac('dToplu');
    $('tIslem').focus();
  };
  $('bToplu').addEventListener('click', S.topluAc);
  $('tUygula').addEventListener('click', function () {
    var r = RAF.topluUygula(S.urunler, S.secili, $('tIslem').value, $('tDeger').value, S.ayar.yuv, Date.now());
    var n = r.degisen.length, dusmeyen = r.dusmeyen;
    S.urunler = r.urunler;
    // the print section then offers exactly the products whose price changed
    S.secili = {};
    r.degisen.forEach(function (u) { S.secili[u.id] = 1; });
    if (S.kaynakSec) S.kaynakSec('secili');
    S.kaydet();
    S.ciz();
    kapat('dToplu');
    OV.bildir(n + ' ürünün fiyatı güncellendi. Etiketleri “Fiyatı değişenler” ile basabilirsiniz.', 'ok');
    if (dusmeyen.length) OV.bildir(RAF.dusmeyenMetni(dusmeyen), 'h');
  });
})(window);
