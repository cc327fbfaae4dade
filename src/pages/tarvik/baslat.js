// TARVİK's start-up: products, settings and statistics together, then the ERP record and a silent sync.
(function (kok) {
  'use strict';
  var OV = kok.OV, TAR = kok.TAR, T = kok.TARVIK, d = kok.document;

  // RAFLİN or another window wrote meanwhile: our write was merged with theirs; take the result.
  OV.birlesince('urunler', T.listeKur);
  OV.birlesince('fiyat-ayar', function (v) {
    T.ayar = TAR.ayarKur(v);
    T.idx = TAR.idxKur(T.urunler, T.ayar.terazi);
    T.ayarlariUygula();
  });
  OV.birlesince('fiyat-istatistik', function (v) { T.ist = TAR.istatistikKur(v); });
  OV.birlesince('urun-kaynak', function (v) {
    T.erp = OV.kaynakDuzelt(v);
    T.erpCiz();
  });
  T.hazir = Promise.all([OV.oku('urunler'), OV.oku('fiyat-ayar'), OV.oku('fiyat-istatistik')]).then(function (b) {
    T.ayar = TAR.ayarKur(b[1]);   // before the list: the scale layout shapes the look-up
    T.listeKur(b[0]);
    T.ist = TAR.istatistikKur(b[2]);
    // A PIN kept in the clear by an older version is replaced by its digest straight away.
    if (/^\d{4}$/.test(String(T.ayar.pin || ''))) T.pinDegistir(String(T.ayar.pin));
    T.ayarlariUygula();
    d.getElementById('gizli').focus();
    d.body.setAttribute('data-hazir', '1');
    return OV.oku('urun-kaynak');
  }).then(function (k) {
    T.erp = OV.kaynakDuzelt(k);
    T.erpCiz();
    if (T.erp.jeton) return T.erpEsitle(true);
  });
  if (typeof kok.ovSurum === 'function') {
    kok.ovSurum().then(function (v) { d.getElementById('ySurum').textContent = v; }, function () {});
  }
})(window);
