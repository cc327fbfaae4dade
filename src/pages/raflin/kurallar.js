// RAFLİN's rules without the page: filters and counters, product and import rules, bulk prices
// and rounding, label sources, cells and pages, label markup, texts. Node loads this file (after
// the shared library's pure part) for the tests; the page uses the same functions.
(function (kok) {
  'use strict';
  var OV = kok.OV;

  // ---- templates, colours and settings -------------------------------------------------------

  // w×h label, s columns × r rows, pw×ph sheet, (mx, my) first label's offset; raf: shelf strip
  var SABLON = [
    { k: 'a4-3x8', ad: 'A4 · 3×8 (70×37 mm) — 24 etiket', w: 70, h: 37.125, s: 3, r: 8, pw: 210, ph: 297, mx: 0, my: 0 },
    { k: 'a4-3x7', ad: 'A4 · 3×7 (70×42,3 mm) — 21 etiket', w: 70, h: 42.3, s: 3, r: 7, pw: 210, ph: 297, mx: 0, my: 0.45 },
    { k: 'a4-4x10', ad: 'A4 · 4×10 (52,5×29,7 mm) — 40 etiket', w: 52.5, h: 29.7, s: 4, r: 10, pw: 210, ph: 297, mx: 0, my: 0 },
    { k: 'a4-2x5', ad: 'A4 · 2×5 büyük raf etiketi (105×59,4 mm)', w: 105, h: 59.4, s: 2, r: 5, pw: 210, ph: 297, mx: 0, my: 0 },
    { k: 'a4-raf', ad: 'A4 · Raf şeridi 3×10 (70×29,7 mm)', w: 70, h: 29.7, s: 3, r: 10, pw: 210, ph: 297, mx: 0, my: 0, raf: true },
    { k: 't-58x40', ad: 'Termal rulo · 58×40 mm', w: 58, h: 40, s: 1, r: 1, pw: 58, ph: 40, mx: 0, my: 0 },
    { k: 't-50x30', ad: 'Termal rulo · 50×30 mm', w: 50, h: 30, s: 1, r: 1, pw: 50, ph: 30, mx: 0, my: 0 },
    { k: 't-40x30', ad: 'Termal rulo · 40×30 mm', w: 40, h: 30, s: 1, r: 1, pw: 40, ph: 30, mx: 0, my: 0 },
    { k: 't-100x50', ad: 'Termal rulo · 100×50 mm (raf)', w: 100, h: 50, s: 1, r: 1, pw: 100, ph: 50, mx: 0, my: 0 },
  ];

  var RENKLER = [['#e11d2e', 'Kırmızı'], ['#ea580c', 'Turuncu'], ['#7c3aed', 'Mor'], ['#15803d', 'Yeşil'], ['#111111', 'Siyah']];

  // The eight check boxes of the print section, in their order on screen.
  var GORUNUM = ['gBarkod', 'gBirim', 'gIndirim', 'gMagaza', 'gTarih', 'gMensei', 'gRaf', 'gCer'];

  function varsayilanAyar() {
    return {
      sablon: 'a4-3x8', gBarkod: true, gBirim: true, gIndirim: true, gMagaza: true, gTarih: true, gMensei: false,
      gRaf: false, gCer: true, renk: '#e11d2e', bosluk: 2, magaza: '', mensei: '', yuv: '',
    };
  }

  // ayarKur(stored) → the defaults with the stored fields laid over them
  function ayarKur(kayitli) { return OV.ustuneKoy(varsayilanAyar(), kayitli); }

  function sablonBul(k) {
    for (var i = 0; i < SABLON.length; i++) if (SABLON[i].k === k) return SABLON[i];
    return SABLON[0];
  }

  // ---- marks on a product --------------------------------------------------------------------

  function degisenMi(u) { return !u.basildi || (u.fiyatTarih || 0) > u.basildi; }
  function barkodHatali(u) { return !u.barkod || !OV.barkodCoz(u.barkod); }

  // ---- product list --------------------------------------------------------------------------

  // suz(products, {kategori, filtre, ara}, selection) → the products the table shows, in order
  function suz(U, f, secili) {
    var ara = OV.kucuk(String(f.ara || '').trim());
    return U.filter(function (u) {
      if (f.kategori && (u.kategori || '') !== f.kategori) return false;
      switch (f.filtre) {
        case 'degisen': if (!degisenMi(u)) return false; break;
        case 'indirim': if (!OV.indirimdeMi(u)) return false; break;
        case 'secili': if (!secili[u.id]) return false; break;
        case 'barkodsuz': if (!barkodHatali(u)) return false; break;
      }
      if (!ara) return true;
      return aramaMetni(u).indexOf(ara) >= 0;
    });
  }

  // Turkish lower-casing is the costly part of a search over many products: each product keeps
  // its lower-cased text for as long as the fields it is made of stay the same.
  var aramaOnbellek = typeof WeakMap === 'function' ? new WeakMap() : null;
  function aramaMetni(u) {
    var ham = [u.ad || '', u.barkod || '', u.raf || '', u.kategori || ''].join(' ');
    var o = aramaOnbellek && aramaOnbellek.get(u);
    if (o && o.ham === ham) return o.kucuk;
    var k = OV.kucuk(ham);
    if (aramaOnbellek) aramaOnbellek.set(u, { ham: ham, kucuk: k });
    return k;
  }

  function sayaclar(U, secili) {
    var s = { urun: U.length, degisen: 0, indirim: 0, secili: Object.keys(secili).length };
    U.forEach(function (u) {
      if (degisenMi(u)) s.degisen++;
      if (OV.indirimdeMi(u)) s.indirim++;
    });
    return s;
  }

  var siralayici = new Intl.Collator('tr');
  function kategoriler(U) {
    var g = {};
    U.forEach(function (u) { if (u.kategori) g[u.kategori] = 1; });
    return Object.keys(g).sort(siralayici.compare);
  }

  var SINIR = 600;
  function sinirSatiri(n) { return 'İlk 600 ürün gösteriliyor — aramayı daraltın (' + n + ' sonuç).'; }

  // adetOku(typed) → whole number 1..99 (unreadable → 1)
  function adetOku(v) {
    var n = parseInt(String(v), 10);
    if (!isFinite(n)) return 1;
    return Math.min(99, Math.max(1, n));
  }

  // bilgiSatiri(barcode, price, quantity, unit) → the product dialog's information line
  function bilgiSatiri(barkod, fiyat, miktar, birim) {
    var parca = [];
    var b = String(barkod || '').replace(/\s/g, '');
    if (b) {
      var k = OV.barkodCoz(b);
      if (!k) parca.push('Barkod okunamadı');
      else if (k.tur === 'code128') parca.push('Code128 barkod');
      else parca.push(k.tur.toUpperCase() + ' barkod geçerli' + (k.yazi !== b ? ' (kontrol hanesiyle: ' + k.yazi + ')' : ''));
    }
    var bf = OV.birimFiyat({ fiyat: OV.sayi(fiyat), miktar: miktar, birim: birim });
    if (bf) parca.push('Birim fiyat: ' + bf);
    return parca.join(' · ');
  }

  // urunKaydet(products, product being edited or null, fields typed, now)
  //   → {hata} or {urun, yeni}; a new product goes to the front of the list
  function urunKaydet(U, mevcut, g, simdi) {
    var ad = String(g.ad || '').trim(), fiyat = OV.sayi(g.fiyat);
    if (!ad || !(fiyat > 0)) return { hata: 'Ürün adı ve fiyat zorunlu.' };
    var barkod = String(g.barkod || '').replace(/\s/g, '');
    var k = barkod && OV.barkodCoz(barkod);
    if (k && k.tur !== 'code128') barkod = k.yazi;
    if (barkod) {
      for (var i = 0; i < U.length; i++) {
        if (U[i] !== mevcut && U[i].barkod === barkod) return { hata: 'Bu barkod zaten kayıtlı: ' + U[i].ad };
      }
    }
    var eski = OV.sayi(g.eski);
    var u = mevcut || { id: OV.kimlik(), adet: 1, eklendi: simdi };
    if (!mevcut || OV.sayi(mevcut.fiyat) !== fiyat || OV.sayi(mevcut.eski) !== eski) u.fiyatTarih = simdi;
    u.barkod = barkod;
    u.ad = ad;
    u.fiyat = fiyat;
    u.eski = eski;
    u.miktar = OV.sayi(g.miktar);
    u.birim = g.birim || 'adet';
    u.mensei = String(g.mensei || '').trim();
    u.raf = String(g.raf || '').trim();
    u.kategori = String(g.kategori || '').trim();
    if (!mevcut) U.unshift(u);
    return { urun: u, yeni: !mevcut };
  }

  // iceAktarOnizleme(products, rows) → {satir, yeni, guncelleme, ilk}
  function iceAktarOnizleme(U, satirlar) {
    var d = OV.barkodDizini(U), s = { satir: satirlar.length, yeni: 0, guncelleme: 0, ilk: satirlar[0] || null };
    satirlar.forEach(function (r) {
      if (r.barkod && d[r.barkod]) s.guncelleme++;
      else s.yeni++;
    });
    return s;
  }

  // iceAktar(products, rows, default origin, now) → {eklenen, guncellenen (prices)}
  function iceAktar(U, satirlar, mensei, simdi) {
    var d = OV.barkodDizini(U), s = { eklenen: 0, guncellenen: 0 };
    satirlar.forEach(function (r) {
      var u = r.barkod && d[r.barkod];
      if (u) {
        // Former prices are compared only where the row brings a price: a row without one leaves
        // both prices as they are, so it must not mark the product as changed.
        if (r.fiyat && (r.fiyat !== OV.sayi(u.fiyat) || OV.sayi(r.eski) !== OV.sayi(u.eski))) {
          u.fiyatTarih = simdi;
          s.guncellenen++;
        }
        ['ad', 'birim', 'mensei', 'raf', 'kategori'].forEach(function (a) {
          if (r[a] && !(a === 'birim' && r[a] === 'adet')) u[a] = r[a];
        });
        if (r.fiyat) {
          u.fiyat = r.fiyat;
          u.eski = r.eski || 0;
        }
        if (r.miktar) u.miktar = r.miktar;
      } else if (r.ad && r.fiyat > 0) {
        var yeni = {
          id: OV.kimlik(), barkod: r.barkod || '', ad: r.ad, fiyat: r.fiyat, eski: r.eski || 0, birim: r.birim || 'adet',
          miktar: r.miktar || 0, mensei: r.mensei || mensei || '', raf: r.raf || '', kategori: r.kategori || '',
          adet: 1, eklendi: simdi, fiyatTarih: simdi,
        };
        U.push(yeni);
        if (yeni.barkod) d[yeni.barkod] = yeni;
        s.eklenen++;
      }
    });
    return s;
  }

  // ---- bulk price ----------------------------------------------------------------------------

  var ISLEMLER = [
    ['yuzde', 'Yüzde artır (%)'], ['yuzdeAz', 'Yüzde indir (%)'], ['tutar', 'Tutar ekle (₺)'],
    ['indirim', 'İndirime al (eski fiyat korunur, %)'], ['indirimBitir', 'İndirimi bitir (eski fiyata dön)'],
  ];

  function kurus(x) {
    // Halves upward; the small bias absorbs binary noise such as 11 × 1.1 = 12.100000000000001.
    return Math.floor(x * 100 + 0.5 + 1e-7) / 100;
  }

  // yuvarla(amount, rule) → cents first, then "" | "0.5" | "1" | "0.9" | "0.99"
  function yuvarla(x, yuv) {
    var c = kurus(x);
    switch (String(yuv || '')) {
      case '0.5': return Math.floor(c * 2 + 0.5 + 1e-7) / 2;
      case '1': return Math.floor(c + 0.5 + 1e-7);
      case '0.9': return kurus(Math.floor(c) + 0.9);
      case '0.99': return kurus(Math.floor(c) + 0.99);
      default: return c;
    }
  }

  // topluHesapla(product, operation, value, rule) → {fiyat, eski}
  function topluHesapla(u, islem, d, yuv) {
    var f = OV.sayi(u.fiyat), eski = OV.sayi(u.eski), v = OV.sayi(d);
    var e = eski > f ? eski : f;
    switch (islem) {
      case 'yuzde': return { fiyat: yuvarla(f * (1 + v / 100), yuv), eski: eski };
      case 'yuzdeAz': return { fiyat: yuvarla(f * (1 - v / 100), yuv), eski: eski };
      case 'tutar': return { fiyat: yuvarla(f + v, yuv), eski: eski };
      case 'indirim': return { fiyat: yuvarla(e * (1 - v / 100), yuv), eski: e };
      case 'indirimBitir': return { fiyat: e, eski: 0 };
      default: return { fiyat: f, eski: eski };
    }
  }

  // topluUygula(selected products, operation, value, rule, now) → number of products changed
  function topluUygula(liste, islem, d, yuv, simdi) {
    var n = 0;
    liste.forEach(function (u) {
      var y = topluHesapla(u, islem, d, yuv);
      if (!(y.fiyat > 0)) return;
      if (y.fiyat === OV.sayi(u.fiyat) && y.eski === OV.sayi(u.eski)) return;
      u.fiyat = y.fiyat;
      u.eski = y.eski || 0;
      u.fiyatTarih = simdi;
      n++;
    });
    return n;
  }

  // ---- labels and pages ----------------------------------------------------------------------

  // etiketKaynagi(products, source, selection) → {urunler, etiketler} in list order
  function etiketKaynagi(U, kaynak, secili) {
    var urunler = U.filter(function (u) {
      if (kaynak === 'degisen') return degisenMi(u);
      if (kaynak === 'indirim') return OV.indirimdeMi(u);
      if (kaynak === 'hepsi') return true;
      return !!secili[u.id];
    });
    var etiketler = [];
    urunler.forEach(function (u) {
      var n = u.adet ? adetOku(u.adet) : 1;
      for (var i = 0; i < n; i++) etiketler.push(u);
    });
    return { urunler: urunler, etiketler: etiketler };
  }

  // atlaSiniri(template, typed skip) → skip actually used
  function atlaSiniri(s, v) {
    var c = s.s * s.r;
    if (c <= 1) return 0;
    var n = parseInt(String(v), 10);
    if (!isFinite(n)) n = 0;
    return Math.min(c - 1, Math.max(0, n));
  }

  // hucreler(template, skip, label count) → {sayfa: page count, yer: [{sayfa, j, x, y}] per label}
  function hucreler(s, atla, n) {
    var c = s.s * s.r, a = atlaSiniri(s, atla), yer = [];
    for (var i = 0; i < n; i++) {
      var h = a + i, j = h % c;
      yer.push({ sayfa: Math.floor(h / c), j: j, x: s.mx + (j % s.s) * s.w, y: s.my + Math.floor(j / s.s) * s.h });
    }
    return { sayfa: Math.max(1, Math.ceil((a + n) / c)), yer: yer };
  }

  function ozet(urun, etiket, sayfa) {
    return urun + ' ürün · ' + etiket + ' etiket · ' + (etiket ? sayfa : 0) + ' sayfa';
  }

  function mm(v) { return Math.round(v * 1000) / 1000 + 'mm'; }

  // fiyatBoyu(amount, template, inner margin, share of the width) → the price's type size in mm:
  // 30% of the label height, made smaller only where the figures would run into the next column
  // (narrow thermal labels, four-figure prices). Widths are those of bold figures in em.
  function fiyatBoyu(f, s, p, pay) {
    var t = OV.para(f, true).split(',')[0];
    var em = 0;
    for (var i = 0; i < t.length; i++) em += t.charAt(i) === '.' ? 0.34 : 0.64;
    em += 1.5;  // the raised ",kk ₺" at half size
    return Math.min(s.h * 0.3, Math.max(0, (s.w - 2 * p) * pay) / em);
  }

  // altSatir(product, settings, today) → the parts of the bottom line
  function altSatir(u, A, bugun) {
    var p = [];
    if (A.gMagaza && A.magaza) p.push(A.magaza);
    if (A.gRaf && u.raf) p.push('Raf ' + u.raf);
    if (A.gMensei && u.mensei) p.push('Menşe: ' + u.mensei);
    if (A.gTarih) p.push(OV.tarihKisa(bugun));
    return p;
  }

  // etiketHtml(product, template, settings, today, cut lines, position) → one label box
  function etiketHtml(u, s, A, bugun, cer, yer) {
    var h = s.h, ind = !!(A.gIndirim && OV.indirimdeMi(u));
    var bf = A.gBirim ? OV.birimFiyat(u) : '';
    var bk = A.gBarkod && u.barkod ? OV.barkodSvg(u.barkod, h >= 33) : '';
    var eski = ind ? '<div class="es">' + OV.para(u.eski) + '</div>' : '';
    var sinif = 'et' + (s.raf ? ' serit' : '') + (ind ? ' ind' : '') + (cer ? ' cer' : '');
    var stil = 'width:' + mm(s.w) + ';height:' + mm(h) + ';--h:' + mm(h) + ';--p:' + mm(OV.sayi(A.bosluk)) +
      ';--r:' + OV.esc(A.renk || '#e11d2e');
    if (yer) stil = 'left:' + mm(yer.x) + ';top:' + mm(yer.y) + ';' + stil;
    var ic = ind ? '<div class="bant"><b>İNDİRİM %' + OV.indirimYuzde(u) + '</b></div>' : '';
    var ad = '<div class="ad">' + OV.esc(u.ad) + '</div>';
    var boy = fiyatBoyu(u.fiyat, s, OV.sayi(A.bosluk), s.raf ? 0.6 : (eski || bk ? 0.56 : 1));
    var fiyat = '<div class="fy"' + (boy < s.h * 0.3 ? ' style="font-size:' + mm(boy) + '"' : '') + '>' + OV.fiyatHtml(u.fiyat) + '</div>';
    var birim = bf ? '<div class="bf">' + OV.esc(bf) + '</div>' : '';
    if (s.raf) {
      ic += '<div class="sol">' + ad + (bk ? '<div class="bkk">' + bk + '</div>' : '') + '</div>' +
        '<div class="sag">' + (eski || '<div class="es"></div>') + fiyat + birim + '</div>';
    } else {
      var alt = h >= 28 ? altSatir(u, A, bugun) : [];
      ic += ad + '<div class="alt"><div class="fb">' + fiyat + birim + '</div>' +
        (eski || bk ? '<div class="sg">' + eski + (bk ? '<div class="bkk">' + bk + '</div>' : '') + '</div>' : '') + '</div>' +
        (alt.length ? '<div class="ds">' + alt.map(function (x) { return '<span>' + OV.esc(x) + '</span>'; }).join('') + '</div>' : '');
    }
    return '<div class="' + sinif + '" style="' + stil + '">' + ic + '</div>';
  }

  // sayfalarHtml(labels, template, settings, skip, today, cut lines) → {html, sayfa}
  function sayfalarHtml(etiketler, s, A, atla, bugun, cer) {
    var hc = hucreler(s, atla, etiketler.length), sayfalar = [];
    for (var p = 0; p < hc.sayfa; p++) sayfalar.push([]);
    etiketler.forEach(function (u, i) {
      var y = hc.yer[i];
      sayfalar[y.sayfa].push(etiketHtml(u, s, A, bugun, cer, y));
    });
    var html = sayfalar.map(function (l) {
      return '<div class="sayfa" style="width:' + mm(s.pw) + ';height:' + mm(s.ph) + '">' + l.join('') + '</div>';
    }).join('');
    return { html: html, sayfa: hc.sayfa };
  }

  // ---- settings and ERP texts ----------------------------------------------------------------

  var YUVARLAMA = [['', 'Yuvarlama yok'], ['0.5', "0,50'ye"], ['1', 'Tam liraya'], ['0.9', 'x,90 ile bitir'], ['0.99', 'x,99 ile bitir']];


  function sonEsitleme(K) {
    if (!K || !K.son) return '';
    var t = 'Son eşitleme: ' + OV.tarihSaat(K.son);
    if (K.firma) t += ' · ' + K.firma;
    if (K.adet) t += ' · ' + K.adet + ' ürün';
    return t;
  }

  function disaDosyaAdi(ms) { return 'urunler-' + new Date(ms).toISOString().slice(0, 10) + '.csv'; }

  kok.RAF = {
    SABLON: SABLON, RENKLER: RENKLER, GORUNUM: GORUNUM, ISLEMLER: ISLEMLER, YUVARLAMA: YUVARLAMA, SINIR: SINIR,
    varsayilanAyar: varsayilanAyar, ayarKur: ayarKur, sablonBul: sablonBul,
    degisenMi: degisenMi, barkodHatali: barkodHatali,
    suz: suz, sayaclar: sayaclar, kategoriler: kategoriler, sinirSatiri: sinirSatiri, adetOku: adetOku,
    bilgiSatiri: bilgiSatiri, urunKaydet: urunKaydet, iceAktarOnizleme: iceAktarOnizleme, iceAktar: iceAktar,
    yuvarla: yuvarla, topluHesapla: topluHesapla, topluUygula: topluUygula,
    etiketKaynagi: etiketKaynagi, atlaSiniri: atlaSiniri, hucreler: hucreler, ozet: ozet,
    fiyatBoyu: fiyatBoyu, altSatir: altSatir, etiketHtml: etiketHtml, sayfalarHtml: sayfalarHtml,
    sonEsitleme: sonEsitleme, disaDosyaAdi: disaDosyaAdi,
  };
})(typeof window !== 'undefined' ? window : globalThis);
