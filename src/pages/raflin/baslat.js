// RAFLİN's start-up: templates, the three documents, controls, version, first drawing, first sync.
(function (kok) {
  'use strict';
  var OV = kok.OV, RAF = kok.RAF, S = kok.RAFLIN, d = kok.document;

  S.sablonlariDoldur();

  // The search's folded texts are made in small pieces while the page is idle, so that the first
  // keystroke over a long list costs no more than the others.
  function aramayaHazirla(U, i) {
    if (U !== S.urunler || i >= U.length) return;
    var bekle = kok.requestIdleCallback || function (f) { return kok.setTimeout(function () { f({ timeRemaining: function () { return 8; } }); }, 1); };
    bekle(function (b) {
      var j = i;
      while (j < U.length && (j - i < 200 || b.timeRemaining() > 2)) RAF.aramaMetni(U[j++]);
      aramayaHazirla(U, j);
    });
  }
  // Another window or the kiosk wrote meanwhile: our write was merged with theirs; show the result.
  OV.birlesince('urunler', function (v) {
    S.urunler = v;
    S.tumunuCiz();
  });
  OV.birlesince('urun-kaynak', function (v) {
    S.erp = OV.kaynakDuzelt(v);
    S.erpGoster();
  });
  S.hazir = Promise.all([OV.oku('urunler'), OV.oku('etiket-ayar'), OV.oku('urun-kaynak')]).then(function (b) {
    S.erp = OV.kaynakDuzelt(b[2]);
    S.urunler = OV.urunListesiDuzelt(b[0]);
    S.urunler.forEach(function (u) { if (!u.id) u.id = OV.kimlik(); });
    S.ayar = RAF.ayarKur(b[1]);
    S.yazdirAyarlariniGoster();
    S.magazaGoster();
    if (typeof kok.ovSurum === 'function') {
      kok.ovSurum().then(function (v) { d.getElementById('surum').textContent = v; }, function () {});
    }
    S.tumunuCiz();
    S.erpGoster();
    d.body.setAttribute('data-hazir', '1');
    aramayaHazirla(S.urunler, 0);
    if (S.erp.jeton && S.erp.oto !== false) return S.erpEsitle(true);
  });
})(window);
