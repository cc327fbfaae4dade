// RAFLİN's print section: sources, template and look controls, the preview and printing.
(function (kok) {
  'use strict';
  var OV = kok.OV, RAF = kok.RAF, S = kok.RAFLIN, d = kok.document;
  var $ = function (id) { return d.getElementById(id); };

  $('sablon').innerHTML = ''; // filled at start-up, from the template table
  $('renk').innerHTML = RAF.RENKLER.map(function (r) { return '<option value="' + r[0] + '">' + OV.esc(r[1]) + '</option>'; }).join('');

  S.sablonlariDoldur = function () {
    $('sablon').innerHTML = RAF.SABLON.map(function (s) { return '<option value="' + s.k + '">' + OV.esc(s.ad) + '</option>'; }).join('');
  };

  function kaynak() {
    var r = d.querySelector('input[name="kaynak"]:checked');
    return r ? r.value : 'secili';
  }
  S.kaynakSec = function (v) {
    var r = d.querySelector('input[name="kaynak"][value="' + v + '"]');
    if (r) r.checked = true;
  };

  // Text widths in the label's own face, measured by the browser (the price is sized by them).
  var tuval = d.createElement('canvas').getContext('2d'), olculen = {};
  RAF.olcer = function (t, kalin) {
    var a = (kalin ? 'k' : 'n') + t;
    if (!(a in olculen)) {
      tuval.font = (kalin ? '900' : '400') + ' 100px "Segoe UI", Arial, sans-serif';
      olculen[a] = tuval.measureText(t).width / 100;
    }
    return olculen[a];
  };

  function dpiGoster() { $('dpi').value = String(RAF.cozunurluk(S.ayar, RAF.sablonBul($('sablon').value))); }

  // Controls ← settings (start-up)
  S.yazdirAyarlariniGoster = function () {
    var A = S.ayar;
    $('sablon').value = RAF.sablonBul(A.sablon).k;
    $('bosluk').value = OV.sayi(A.bosluk);
    $('renk').value = A.renk;
    if ($('renk').value !== A.renk) $('renk').value = '#e11d2e';
    RAF.GORUNUM.forEach(function (g) { $(g).checked = !!A[g]; });
    dpiGoster();
  };

  // Settings ← controls, on any change of the section
  function ayarlariAl(e) {
    var A = S.ayar;
    A.sablon = $('sablon').value;
    // the resolution belongs to the template: a new template shows its own, a choice is kept for it
    if (e && e.target.id === 'dpi') {
      if (!A.cozunurluk || typeof A.cozunurluk !== 'object' || Array.isArray(A.cozunurluk)) A.cozunurluk = {};
      A.cozunurluk[A.sablon] = +$('dpi').value;
    } else {
      dpiGoster();
    }
    A.bosluk = OV.sayi($('bosluk').value);
    RAF.GORUNUM.forEach(function (g) { A[g] = $(g).checked; });
    A.renk = $('renk').value;
    OV.yaz('etiket-ayar', A);
    S.onizle();
  }
  $('secenekler').addEventListener('change', ayarlariAl);
  $('secenekler').addEventListener('input', function (e) { if (e.target.type === 'number') ayarlariAl(e); });

  function secim() { return RAF.etiketKaynagi(S.urunler, kaynak(), S.secili); }

  function sayfalar(cer) {
    var sec = secim(), s = RAF.sablonBul(S.ayar.sablon);
    var p = RAF.sayfalarHtml(sec.etiketler, s, S.ayar, $('atla').value, Date.now(), cer);
    return { sec: sec, s: s, html: p.html, sayfa: p.sayfa };
  }

  S.onizle = function () {
    var p = sayfalar(!!S.ayar.gCer), alan = $('onizleme');
    $('ozet').textContent = RAF.ozet(p.sec.urunler.length, p.sec.etiketler.length, p.sayfa);
    var eksik = RAF.denetimMetni(RAF.denetim(p.sec.etiketler, S.ayar, p.s));
    $('denetim').hidden = !eksik;
    $('denetimMetni').textContent = eksik;
    if (!p.sec.etiketler.length) {
      alan.innerHTML = '<div class="bos"><b>Basılacak etiket yok</b><p>Ürünler ekranında ürün seçin ya da soldan başka bir kaynak seçin.</p></div>';
      return;
    }
    var olcek = Math.min(1.6, Math.max(0.3, (alan.clientWidth - 44) / (p.s.pw * 3.78)));
    alan.innerHTML = p.html;
    alan.querySelectorAll('.sayfa').forEach(function (x) { x.style.zoom = olcek; });
  };

  var boyut = 0;
  kok.addEventListener('resize', function () {
    if (S.bolum !== 'yazdir') return;
    kok.clearTimeout(boyut);
    boyut = kok.setTimeout(S.onizle, 150);
  });

  S.yazdir = function () {
    var p = sayfalar(false);
    $('baski').innerHTML = p.sec.etiketler.length ? p.html : '';
    if (!p.sec.etiketler.length) {
      OV.bildir('Basılacak etiket yok.', 'h');
      return;
    }
    var stil = $('sayfaStil');
    if (!stil) {
      stil = d.createElement('style');
      stil.id = 'sayfaStil';
      d.head.appendChild(stil);
    }
    stil.textContent = '@page { size: ' + p.s.pw + 'mm ' + p.s.ph + 'mm; margin: 0; }';
    kok.setTimeout(function () {
      kok.print();
      // The browser does not tell printed from cancelled: both count as printed.
      S.urunler = RAF.basildiIsaretle(S.urunler, p.sec.urunler, Date.now());
      S.kaydet();
      S.ciz();
      S.onizle();
      OV.bildir(p.sec.etiketler.length + ' etiket yazdırmaya gönderildi.', 'ok');
    }, 60);
  };
  $('bYazdir').addEventListener('click', S.yazdir);
  $('bEksikler').addEventListener('click', function () {
    $('filtre').value = 'eksik';
    S.bolumAc('urunler');
    S.ciz();
  });
})(window);
