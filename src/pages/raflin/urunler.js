// RAFLİN's product section: state, table, counters, filters, sections and the page's keys.
(function (kok) {
  'use strict';
  var OV = kok.OV, RAF = kok.RAF, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };

  // products in display order, the selection (id → 1, never stored), the label settings, the ERP record
  var S = kok.RAFLIN = { urunler: [], secili: {}, ayar: RAF.varsayilanAyar(), erp: {}, bolum: 'urunler' };

  // kaydet(changed products?, earlier list?): the list is written (deferred) and counted; with the
  // products that changed (and the list a rule made the current one from) the counters follow
  // them instead of going over the whole list
  S.kaydet = function (degisenler, onceki) {
    OV.yaz('urunler', S.urunler);
    S.say(degisenler, onceki);
  };

  S.bul = function (id) {
    for (var i = 0; i < S.urunler.length; i++) if (S.urunler[i].id === id) return S.urunler[i];
    return null;
  };

  // ---- counters, categories --------------------------------------------------------------

  var sayim = null, cizilenKategoriler = null;
  S.say = function (degisenler, onceki) {
    if (!degisenler || !sayim || !RAF.sayimGuncelle(sayim, S.urunler, degisenler, onceki)) sayim = RAF.sayimKur(S.urunler);
    var s = { urun: sayim.urun, degisen: sayim.degisen, indirim: sayim.indirim, secili: Object.keys(S.secili).length };
    $('rUrun').textContent = s.urun;
    $('sUrun').textContent = s.urun;
    $('sDegisen').textContent = s.degisen;
    $('rDegisen').textContent = s.degisen;
    $('rDegisen').hidden = !s.degisen;
    $('sIndirim').textContent = s.indirim;
    $('sSecili').textContent = s.secili;
    $('kSecili').textContent = s.secili + ' ürün';
    $('kDegisen').textContent = s.degisen + ' ürün';
    $('kIndirim').textContent = s.indirim + ' ürün';
    $('kHepsi').textContent = s.urun + ' ürün';
    $('bToplu').disabled = !s.secili;
    // the category lists are drawn again only when their names change
    var kat = RAF.kategoriAdlari(sayim.yazim), liste = $('kategori'), secilen = liste.value;
    if (cizilenKategoriler === kat.join('\n')) return;
    cizilenKategoriler = kat.join('\n');
    liste.innerHTML = '<option value="">Tüm kategoriler</option>' +
      kat.map(function (k) { return '<option>' + OV.esc(k) + '</option>'; }).join('');
    liste.value = kat.indexOf(secilen) >= 0 ? secilen : '';
    $('kategoriOneri').innerHTML = kat.map(function (k) { return '<option value="' + OV.esc(k) + '">'; }).join('');
  };

  // ---- table -----------------------------------------------------------------------------

  function filtre() {
    return { kategori: $('kategori').value, filtre: $('filtre').value, ara: $('ara').value, ayar: S.ayar };
  }
  S.suzulmus = function () { return RAF.suz(S.urunler, filtre(), S.secili); };

  function satirHtml(u) {
    var bk = u.barkod ? OV.esc(u.barkod) : '<span class="soluk">—</span>';
    if (RAF.barkodHatali(u)) bk += '<span class="unlem" title="Barkod doğrulanamadı">!</span>';
    var ad = '<b>' + OV.esc(u.ad) + '</b>';
    if (RAF.degisenMi(u)) ad += '<span class="etiket-rozet yeni">yeni fiyat</span>';
    var ind = OV.indirimdeMi(u);
    if (ind) ad += '<span class="etiket-rozet ind">%' + OV.indirimYuzde(u) + ' indirim</span>';
    var fiyat = (ind ? '<s>' + OV.para(u.eski) + '</s>' : '') + '<b>' + OV.para(u.fiyat) + '</b>';
    var rk = [u.raf, u.kategori].filter(function (x) { return x; }).map(OV.esc).join(' · ');
    var sec = !!S.secili[u.id];
    return '<tr data-id="' + OV.esc(u.id) + '"' + (sec ? ' class="secili"' : '') + '>' +
      '<td class="k"><input type="checkbox" class="sec"' + (sec ? ' checked' : '') + ' aria-label="Seç"></td>' +
      '<td class="bk">' + bk + '</td><td class="ad">' + ad + '</td><td class="sayi fiyat">' + fiyat + '</td>' +
      '<td class="sayi">' + OV.esc(OV.birimFiyat(u)) + '</td><td class="rk">' + rk + '</td>' +
      '<td class="adet"><input type="number" class="adet-g" min="1" max="99" value="' + RAF.adetOku(u.adet || 1) + '" aria-label="Etiket adedi"></td>' +
      '<td class="islem"><button type="button" class="duzenle">Düzenle</button></td></tr>';
  }

  S.ciz = function () {
    var l = S.suzulmus(), n = Math.min(l.length, RAF.SINIR), parca = [];
    for (var i = 0; i < n; i++) parca.push(satirHtml(l[i]));
    if (l.length > RAF.SINIR) parca.push('<tr class="sinir"><td colspan="8">' + RAF.sinirSatiri(l.length) + '</td></tr>');
    else if (!l.length && S.urunler.length) parca.push('<tr class="sonuc-yok"><td colspan="8">Aramaya uyan ürün yok.</td></tr>');
    $('satirlar').innerHTML = parca.join('');
    $('bos').hidden = S.urunler.length > 0;
    $('hepsi').checked = l.length > 0 && l.every(function (u) { return S.secili[u.id]; });
  };

  // urunDegisti(product): one product changed in place. Where the table shows every product (no
  // search, filter or category) its row alone is drawn again: the list's membership and order
  // cannot have changed, and redrawing 600 rows would stop the page for a noticeable moment.
  S.urunDegisti = function (u) {
    var f = filtre(), tr = d.querySelector('#satirlar tr[data-id="' + (kok.CSS && kok.CSS.escape ? kok.CSS.escape(String(u.id)) : u.id) + '"]');
    if (f.kategori || f.filtre || String(f.ara || '').trim() || !tr) return S.ciz();
    tr.outerHTML = satirHtml(u);
  };

  S.tumunuCiz = function () {
    S.say();
    S.ciz();
    if (S.bolum === 'yazdir' && S.onizle) S.onizle();
  };

  var bekleme = 0;
  function gecikmeliCiz() {
    kok.clearTimeout(bekleme);
    bekleme = kok.setTimeout(S.ciz, 120);
  }
  $('ara').addEventListener('input', gecikmeliCiz);
  $('filtre').addEventListener('change', gecikmeliCiz);
  $('kategori').addEventListener('change', gecikmeliCiz);

  $('hepsi').addEventListener('change', function () {
    var ac = this.checked;
    S.suzulmus().forEach(function (u) {
      if (ac) S.secili[u.id] = 1;
      else delete S.secili[u.id];
    });
    S.say([]);
    S.ciz();
  });

  var tablo = $('satirlar');
  tablo.addEventListener('change', function (e) {
    var tr = e.target.closest('tr[data-id]');
    var u = tr && S.bul(tr.getAttribute('data-id'));
    if (!u) return;
    if (e.target.classList.contains('sec')) {
      if (e.target.checked) S.secili[u.id] = 1;
      else delete S.secili[u.id];
      tr.classList.toggle('secili', e.target.checked);
      S.say([]);
      var l = S.suzulmus();
      $('hepsi').checked = l.length > 0 && l.every(function (x) { return S.secili[x.id]; });
    } else if (e.target.classList.contains('adet-g')) {
      var onceki = S.urunler, r = RAF.adetle(onceki, u, e.target.value);
      if (!r) return;
      S.urunler = r.urunler;
      e.target.value = r.urun.adet;
      S.kaydet([r.urun], onceki);
    }
  });
  tablo.addEventListener('click', function (e) {
    if (!e.target.classList.contains('duzenle')) return;
    var tr = e.target.closest('tr[data-id]');
    if (tr) S.urunAc(S.bul(tr.getAttribute('data-id')));
  });
  tablo.addEventListener('dblclick', function (e) {
    if (e.target.closest('input, button, select')) return;
    var tr = e.target.closest('tr[data-id]');
    if (tr) S.urunAc(S.bul(tr.getAttribute('data-id')));
  });

  // ---- export, delete --------------------------------------------------------------------

  S.disaAktar = function () {
    return OV.disaKaydet(RAF.disaDosyaAdi(Date.now()), OV.csvYaz(S.urunler)).then(function (yol) {
      if (yol) OV.bildir('Kaydedildi: ' + yol, 'ok');
    }, function () {});
  };
  $('bDisa').addEventListener('click', S.disaAktar);

  function seciliSil() {
    var n = Object.keys(S.secili).length;
    if (!n || !kok.confirm(n + ' seçili ürün silinsin mi?')) return;
    S.urunler = S.urunler.filter(function (u) { return !S.secili[u.id]; });
    S.secili = {};
    S.kaydet();
    S.ciz();
  }

  // ---- sections --------------------------------------------------------------------------

  S.bolumAc = function (b) {
    if (b === 'yazdir' && !Object.keys(S.secili).length && S.urunler.some(RAF.degisenMi)) S.kaynakSec('degisen');
    S.bolum = b;
    ['urunler', 'yazdir', 'ayarlar'].forEach(function (x) { $(x).hidden = x !== b; });
    d.querySelectorAll('.gez').forEach(function (g) { g.classList.toggle('secik', g.getAttribute('data-bolum') === b); });
    $('ana').scrollTop = 0;
    if (b === 'yazdir' && S.onizle) S.onizle();
  };
  d.querySelectorAll('.gez').forEach(function (g) {
    g.addEventListener('click', function () { S.bolumAc(g.getAttribute('data-bolum')); });
  });

  // ---- keys ------------------------------------------------------------------------------

  // a field the key belongs to; a ticked check box or radio button is no field
  function alanda(e) {
    var t = e.target, a = t && t.closest && t.closest('input, textarea, select, [contenteditable="true"]');
    return !!a && !(a.tagName === 'INPUT' && (a.type === 'checkbox' || a.type === 'radio'));
  }
  function araAc() {
    S.bolumAc('urunler');
    $('ara').focus();
    $('ara').select();
  }

  d.addEventListener('keydown', function (e) {
    var ctrl = e.ctrlKey || e.metaKey, k = e.key;
    var tus = k && k.length === 1 ? k.toLowerCase() : k;
    var yap = null;
    if (k === 'Escape') yap = S.diyaloglariKapat;
    else if (ctrl && tus === 'n') yap = function () { S.urunAc(null); };
    else if (ctrl && tus === 'p') yap = function () { if (S.bolum === 'yazdir') S.yazdir(); else S.bolumAc('yazdir'); };
    else if (ctrl && tus === 'f') yap = araAc;
    else if (k === '/' && !ctrl && !alanda(e)) yap = araAc;
    else if (k === 'Delete' && !alanda(e) && S.bolum === 'urunler' && Object.keys(S.secili).length && !S.diyalogAcik()) yap = seciliSil;
    else if (k === 'F11' && typeof kok.ovTamEkran === 'function') yap = function () { kok.ovTamEkran(); };
    if (!yap) return;
    e.preventDefault();
    yap();
  });
})(window);
