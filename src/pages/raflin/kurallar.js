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
      sablon: 'a4-3x8', gBarkod: true, gBirim: true, gIndirim: true, gMagaza: true, gTarih: true, gMensei: true,
      gRaf: false, gCer: true, renk: '#e11d2e', bosluk: 2, magaza: '', mensei: '', yuv: '', indirimGun: 30, yerliLogo: null,
    };
  }

  // ayarKur(stored) → the defaults with the stored fields laid over them
  // (each field of its own kind; a template key, colour or rounding that is not offered falls back)
  function ayarKur(kayitli) {
    var A = OV.ustuneKoy(varsayilanAyar(), kayitli), v = varsayilanAyar();
    A.bosluk = Math.min(6, Math.max(0, A.bosluk));
    if (!/^#[0-9a-f]{6}$/i.test(A.renk)) A.renk = v.renk;
    if (!Object.prototype.hasOwnProperty.call(YUVARLAMA_DEGERLERI, A.yuv)) A.yuv = v.yuv;
    if (A.cozunurluk !== undefined && (A.cozunurluk === null || typeof A.cozunurluk !== 'object' || Array.isArray(A.cozunurluk))) delete A.cozunurluk;
    return A;
  }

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
    var ara = OV.katla(String(f.ara || '').trim()), kat = f.kategori ? OV.kucuk(f.kategori) : '', kucukler = {};
    return U.filter(function (u) {
      if (kat) {
        var c = u.kategori || '';
        if ((kucukler[c] === undefined ? (kucukler[c] = OV.kucuk(c)) : kucukler[c]) !== kat) return false;
      }
      switch (f.filtre) {
        case 'degisen': if (!degisenMi(u)) return false; break;
        case 'indirim': if (!OV.indirimdeMi(u)) return false; break;
        case 'secili': if (!secili[u.id]) return false; break;
        case 'barkodsuz': if (!barkodHatali(u)) return false; break;
        case 'eksik': if (!eksikMi(u, f.ayar || {})) return false; break;
      }
      if (!ara) return true;
      return aramaMetni(u).indexOf(ara) >= 0;
    });
  }

  // Turkish folding is the costly part of a search over many products: each product keeps its
  // folded text for as long as the fields it is made of stay the same.
  var aramaOnbellek = typeof WeakMap === 'function' ? new WeakMap() : null;
  function aramaMetni(u) {
    var ham = [u.ad || '', u.barkod || '', u.raf || '', u.kategori || ''].join(' ');
    var o = aramaOnbellek && aramaOnbellek.get(u);
    if (o && o.ham === ham) return o.kucuk;
    var k = OV.katla(ham);
    if (aramaOnbellek) aramaOnbellek.set(u, { ham: ham, kucuk: k });
    return k;
  }

  // Counters kept up to date: over 50,000 products a recount after every keystroke would stop
  // the page. sayimKur(products) counts the list and remembers each product's share by id;
  // sayimGuncelle(count, products, changed, earlier list?) moves the totals by the changed
  // products' difference, or answers false where the list must be counted again (another list or
  // length, an unknown or repeated id, a category name that comes or goes). A rule's new list
  // (`products`, made from `earlier` by replacing the changed records) is followed too.
  function urunPayi(u) { return { d: degisenMi(u) ? 1 : 0, i: OV.indirimdeMi(u) ? 1 : 0, k: u.kategori || '' }; }
  function sayimKur(U) {
    var s = { liste: U, urun: U.length, degisen: 0, indirim: 0, yazim: new Map(), paylar: new Map(), tekil: true };
    U.forEach(function (u) {
      var p = urunPayi(u);
      if (s.paylar.has(u.id)) s.tekil = false;
      s.paylar.set(u.id, p);
      s.degisen += p.d;
      s.indirim += p.i;
      if (p.k) s.yazim.set(p.k, (s.yazim.get(p.k) || 0) + 1);
    });
    return s;
  }
  function sayimGuncelle(s, U, degisenler, onceki) {
    if (!s.tekil || (s.liste !== U && (!onceki || s.liste !== onceki)) || s.urun !== U.length) return false;
    var yeni = [];
    for (var i = 0; i < degisenler.length; i++) {
      var u = degisenler[i], o = s.paylar.get(u.id), p = urunPayi(u);
      if (!o) return false;
      if (p.k !== o.k && ((p.k && !s.yazim.has(p.k)) || (o.k && s.yazim.get(o.k) === 1))) return false;
      yeni.push([u.id, o, p]);
    }
    yeni.forEach(function (x) {
      var o = x[1], p = x[2];
      s.degisen += p.d - o.d;
      s.indirim += p.i - o.i;
      if (o.k) s.yazim.set(o.k, s.yazim.get(o.k) - 1);
      if (p.k) s.yazim.set(p.k, s.yazim.get(p.k) + 1);
      s.paylar.set(x[0], p);
    });
    s.liste = U;
    return true;
  }

  function sayaclar(U, secili) {
    var s = sayimKur(U);
    return { urun: s.urun, degisen: s.degisen, indirim: s.indirim, secili: Object.keys(secili).length };
  }

  var siralayici = new Intl.Collator('tr');
  // kategoriAdlari(spelling → count, in the order first seen) → one name per category, letter
  // case aside (Turkish rules), each in its most common spelling (the first seen on a tie)
  function kategoriAdlari(yazim) {
    var g = {};
    yazim.forEach(function (n, y) {
      var k = OV.kucuk(y), e = g[k] || (g[k] = { say: {}, ilk: y });
      e.say[y] = n;
    });
    return Object.keys(g).map(function (k) {
      var e = g[k], en = e.ilk;
      for (var y in e.say) if (e.say[y] > e.say[en]) en = y;
      return en;
    }).sort(siralayici.compare);
  }
  function kategoriler(U) { return kategoriAdlari(sayimKur(U).yazim); }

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

  // konum(products, product) → its place in the list, or -1: the record itself or, where the list
  // has been replaced meanwhile (a merge with another window's write), the record of the same id
  function konum(U, u) {
    var i = U.indexOf(u);
    if (i >= 0 || !u || !u.id) return i;
    for (i = 0; i < U.length; i++) if (U[i].id === u.id) return i;
    return -1;
  }

  // urunKaydet(products, product being edited or null, fields typed, ortam)
  //   → {hata} or {urunler, urun, yeni}: the new list, where a new product is at the front and an
  //   edited one takes the place of the list's version of it (or goes to the front when the list
  //   no longer has it: what was typed is not lost). The given list and products are not changed.
  function urunKaydet(U, mevcut, g, o) {
    var ad = String(g.ad || '').trim(), fiyat = OV.sayi(g.fiyat);
    if (!ad || !(fiyat > 0)) return { hata: 'Ürün adı ve fiyat zorunlu.' };
    var yer = mevcut ? konum(U, mevcut) : -1;
    if (yer >= 0) mevcut = U[yer];
    var barkod = String(g.barkod || '').replace(/\s/g, '');
    var k = barkod && OV.barkodCoz(barkod);
    if (k && k.tur !== 'code128') barkod = k.yazi;
    if (barkod) {
      for (var i = 0; i < U.length; i++) {
        if (i !== yer && U[i].barkod === barkod) return { hata: 'Bu barkod zaten kayıtlı: ' + U[i].ad };
      }
    }
    var eski = OV.sayi(g.eski), simdi = o.simdi;
    var u = mevcut ? OV.kopya(mevcut) : { id: o.kimlik(), adet: 1, eklendi: simdi };
    if (!mevcut || OV.sayi(mevcut.fiyat) !== fiyat) u = OV.fiyatla(u, fiyat, simdi);
    else if (OV.sayi(mevcut.eski) !== eski) u.fiyatTarih = simdi;
    u.barkod = barkod;
    u.ad = ad;
    u.eski = eski;
    u.miktar = OV.sayi(g.miktar);
    u.birim = g.birim || 'adet';
    u.mensei = String(g.mensei || '').trim();
    u.raf = String(g.raf || '').trim();
    u.kategori = String(g.kategori || '').trim();
    var urunler;
    if (yer >= 0) {
      urunler = U.slice();
      urunler[yer] = u;
    } else {
      urunler = [u].concat(U);
    }
    return { urunler: urunler, urun: u, yeni: !mevcut };
  }

  // adetle(products, product, count typed) → {urunler, urun}: the new list with the product's
  // label count made a whole number 1..99; null when the list no longer has the product
  function adetle(U, u, v) {
    var i = konum(U, u);
    if (i < 0) return null;
    var l = U.slice();
    l[i] = OV.kopya(U[i], { adet: adetOku(v) });
    return { urunler: l, urun: l[i] };
  }

  // basildiIsaretle(products, printed products, now) → the new list where the printed products
  // (by id) carry the time they were printed
  function basildiIsaretle(U, basilan, simdi) {
    var idler = {};
    basilan.forEach(function (u) { if (u.id) idler[u.id] = 1; });
    return U.map(function (u) { return idler[u.id] ? OV.kopya(u, { basildi: simdi }) : u; });
  }

  // yeniSatirHatasi(row) → why a row for a product not in the list cannot make one, or ''
  function yeniSatirHatasi(r) {
    if (!r.ad) return 'listede olmayan ürün için ürün adı yok';
    if (!(r.fiyat > 0)) return 'listede olmayan ürün için fiyat yok';
    return '';
  }

  // iceAktarOnizleme(products, rows) → {satir, yeni, guncelleme, ilk, reddedilen}
  function iceAktarOnizleme(U, satirlar) {
    var d = OV.barkodDizini(U), s = { satir: satirlar.length, yeni: 0, guncelleme: 0, ilk: satirlar[0] || null, reddedilen: [] };
    satirlar.forEach(function (r) {
      if (r.barkod && d[r.barkod]) s.guncelleme++;
      else if (yeniSatirHatasi(r)) s.reddedilen.push({ satir: r.satir, neden: yeniSatirHatasi(r) });
      else s.yeni++;
    });
    return s;
  }

  // iceAktar(products, rows, default origin, ortam) → {urunler (the new list), eklenen,
  // guncellenen (prices), reddedilen}; the given list and products are not changed
  function iceAktar(U, satirlar, mensei, o) {
    var simdi = o.simdi, e = OV.listeDuzenleyici(U), d = OV.barkodDizini(U);
    var s = { urunler: e.liste, eklenen: 0, guncellenen: 0, reddedilen: [] };
    satirlar.forEach(function (r) {
      var bulunan = r.barkod && d[r.barkod];
      if (bulunan) {
        var u = OV.kopya(e.guncel(bulunan));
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
          if (r.fiyat !== OV.sayi(u.fiyat)) u = OV.fiyatla(u, r.fiyat, simdi);
          u.eski = r.eski || 0;
        }
        if (r.miktar) u.miktar = r.miktar;
        e.koy(bulunan, u);
      } else if (yeniSatirHatasi(r)) {
        s.reddedilen.push({ satir: r.satir, neden: yeniSatirHatasi(r) });
      } else {
        var yeni = e.ekle({
          id: o.kimlik(), barkod: r.barkod || '', ad: r.ad, fiyat: r.fiyat, eski: r.eski || 0, birim: r.birim || 'adet',
          miktar: r.miktar || 0, mensei: r.mensei || mensei || '', raf: r.raf || '', kategori: r.kategori || '',
          adet: 1, eklendi: simdi, fiyatTarih: simdi, fiyatGecmisi: [[simdi, r.fiyat]],
        });
        // a later row of the same barcode updates the product this row made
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

  // topluUygula(products, selection (id → 1), operation, value, rule, now)
  //   → {urunler (the new list), degisen (the changed products, in list order), dusmeyen (names)}.
  // A discount that would not lower the price (",90" rounding of a small discount) is no
  // discount: such a product is left as it is and its name goes into `dusmeyen`. The given list
  // and products are not changed.
  function topluUygula(U, secili, islem, d, yuv, simdi) {
    var sonuc = { urunler: U.slice(), degisen: [], dusmeyen: [] };
    U.forEach(function (u, i) {
      if (!secili[u.id]) return;
      var y = topluHesapla(u, islem, d, yuv), f = OV.sayi(u.fiyat);
      if (!(y.fiyat > 0)) return;
      if (islem === 'indirim' && !(y.fiyat < f)) {
        sonuc.dusmeyen.push(u.ad || u.barkod || 'adsız ürün');
        return;
      }
      if (y.fiyat === f && y.eski === OV.sayi(u.eski)) return;
      var v = y.fiyat !== f ? OV.fiyatla(u, y.fiyat, simdi) : OV.kopya(u, { fiyatTarih: simdi });
      v.eski = y.eski || 0;
      sonuc.urunler[i] = v;
      sonuc.degisen.push(v);
    });
    return sonuc;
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

  // ---- what the price-label rules ask of a label ---------------------------------------------

  // Origins that mean a domestic product (the "Yerli Üretim" logo stands for them).
  var YERLI = ['türkiye', 'turkiye', 'tr', 'yerli', 'yerli üretim', 'yerli malı', 'türk malı'];
  function yerliMi(m) { return YERLI.indexOf(OV.kucuk(String(m || '').trim()).replace(/\s+/g, ' ')) >= 0; }

  // The store's logo file as kept in the settings: a PNG or SVG data address and its proportions.
  function logoGecerli(l) {
    return !!(l && typeof l === 'object' && typeof l.veri === 'string' && /^data:image\/(png|svg\+xml)[;,]/.test(l.veri) &&
      OV.sayi(l.en) > 0 && OV.sayi(l.boy) > 0);
  }
  function logoBasilir(u, A) { return !!(A.gMensei && logoGecerli(A.yerliLogo) && yerliMi(u.mensei)); }

  // indirimGunu(settings) → the days looked back for a discount's former price (1..90, default 30)
  function indirimGunu(A) {
    var g = Math.round(OV.sayi(A && A.indirimGun));
    return g >= 1 ? Math.min(90, g) : 30;
  }

  // etiketEskisi(product, settings) → the former price a discount label may show, 0 for none: the
  // typed one, or the lowest price of the days before the discount where that is lower. When even
  // that is not above today's price, the label is no discount label.
  function etiketEskisi(u, A) {
    if (!OV.indirimdeMi(u)) return 0;
    var e = OV.sayi(u.eski), en = OV.enDusukOnceki(u, indirimGunu(A));
    if (en && en < e) e = en;
    return e > OV.sayi(u.fiyat) ? e : 0;
  }

  // etiketEksikleri(product, settings) → what the label of the product would lack
  function etiketEksikleri(u, A) {
    return {
      birim: (u.birim || 'adet') !== 'adet' && !(A.gBirim && OV.birimFiyat(u)),
      mensei: !logoBasilir(u, A) && !(A.gMensei && String(u.mensei || '').trim()),
      tarih: !(A.gTarih && u.fiyatTarih),
    };
  }
  function eksikMi(u, A) { var e = etiketEksikleri(u, A); return e.birim || e.mensei || e.tarih; }

  // denetim(labels, settings, template) → counts of labels lacking each item, of discounts that
  // cannot be shown, and of barcodes that do not fit the template
  function denetim(etiketler, A, s) {
    var d = { birim: 0, mensei: 0, tarih: 0, indirim: 0, barkod: 0 }, onceki = null, o = null;
    etiketler.forEach(function (u) {
      if (u !== onceki) {
        o = etiketEksikleri(u, A);
        o.indirim = A.gIndirim && OV.indirimdeMi(u) && !etiketEskisi(u, A);
        o.barkod = !!(s && A.gBarkod && u.barkod && !OV.teraziKodu(u) && OV.barkodCoz(u.barkod) && etiketDuzeni(u, s, A, null, RAF.olcer, 0).duzen === 'yazi');
        onceki = u;
      }
      for (var k in d) if (o[k]) d[k]++;
    });
    return d;
  }
  function denetimMetni(d) {
    var p = [];
    if (d.birim) p.push(d.birim + ' etikette birim fiyat yok (miktar bilinmiyor)');
    if (d.mensei) p.push(d.mensei + ' etikette menşe yok');
    if (d.tarih) p.push(d.tarih + ' etikette fiyat tarihi yok');
    if (d.indirim) p.push(d.indirim + ' etikette indirim gösterilmiyor (son günlerin en düşük fiyatı bugünkünden düşük değil)');
    if (d.barkod) p.push(d.barkod + ' etikette barkod sığmıyor, yalnız numarası basılır');
    return p.join(' · ');
  }

  function dusmeyenMetni(adlar) {
    var t = adlar.slice(0, 5).join(', ');
    if (adlar.length > 5) t += ' ve ' + (adlar.length - 5) + ' ürün daha';
    return 'Fiyatı düşmeyeceği için indirim uygulanmadı: ' + t + '.';
  }

  // ---- label layout --------------------------------------------------------------------------

  var DPI = [203, 300, 600];

  // cozunurluk(settings, template) → the printer's dots per inch for the template: the stored
  // choice, else 203 for thermal rolls and 600 for A4 sheets.
  function cozunurluk(A, s) {
    var c = A && A.cozunurluk, v = c && typeof c === 'object' ? +c[s.k] : 0;
    return DPI.indexOf(v) >= 0 ? v : (s.k.charAt(0) === 't' ? 203 : 600);
  }

  // Width in em of a text in the label's face. The page puts a measurement of the real font in
  // RAF.olcer; this table of a common sans-serif face stands in where there is no font (Node).
  function tabloOlcer(t, kalin) {
    var em = 0;
    for (var i = 0; i < t.length; i++) {
      var c = t.charAt(i);
      em += /\d/.test(c) ? 0.556 : /[.,:;' ]/.test(c) ? 0.278 : c === '₺' ? 0.6 : /[A-ZÇĞİÖŞÜ]/.test(c) ? 0.72 : 0.56;
    }
    return em * (kalin ? 1.1 : 1);
  }

  // fiyatBoyu(amount, largest size mm, width mm, measurer) → the price's type size in mm: the
  // largest up to the given size whose figures, comma part and "₺" fit the width.
  function fiyatBoyu(f, enFazla, genislik, olc) {
    var p = OV.para(f, true).split(',');
    var em = olc(p[0], true) + 0.04 + olc(',' + p[1] + ' ₺', true) * 0.5;
    return Math.max(0, Math.min(enFazla, genislik / (em * 1.03)));
  }

  // modulSec(code, width for the bars, width for bars and quiet zones, dpi) → printer dots per
  // module: the most that fits between 0.25 and 0.66 mm, 0 when even 0.25 mm does not fit.
  function modulSec(k, ic, dis, dpi) {
    var nokta = 25.4 / dpi, q = OV.SESSIZ[k.tur], n = k.bit.length;
    for (var m = Math.floor(0.66 / nokta + 1e-9); m * nokta >= 0.25 - 1e-9; m--) {
      if (n * m * nokta <= ic + 1e-9 && (n + q[0] + q[1]) * m * nokta <= dis + 1e-9) return m;
    }
    return 0;
  }

  // etiketDuzeni(product, template, settings, position, measurer, today) → where the barcode goes and
  // how large everything is. The barcode comes first: it sits in the right-hand column when it
  // fits there at 0.25 mm modules, else it takes a row of its own across the label, else only its
  // text is printed (a barcode that cannot be printed to scan is worse than none). Bars start on
  // a whole printer dot of the sheet, so every bar is a whole number of dots wide.
  function etiketDuzeni(u, s, A, yer, olc, bugun) {
    var h = s.h, w = s.w, p = Math.min(6, Math.max(0, OV.sayi(A.bosluk))), W = w - 2 * p;
    var eskiF = A.gIndirim ? etiketEskisi(u, A) : 0, ind = eskiF > 0, dpi = cozunurluk(A, s), nokta = 25.4 / dpi;
    var D = { ind: ind, p: p, dpi: dpi, nokta: 0, modul: 0, k: null, duzen: 'yok', ad: 2, rakam: false, bar: 0, gen: 0, sol: 0 };
    D.bf = A.gBirim ? OV.birimFiyat(u) : '';
    D.eski = ind ? OV.para(eskiF) : '';
    D.yuzde = ind ? OV.indirimYuzde({ fiyat: u.fiyat, eski: eskiF }) : 0;
    // the strip has a compact line of origin and date in its price column, the others a bottom line
    D.alt = s.raf ? altSatir(u, { gMensei: A.gMensei, gTarih: A.gTarih, yerliLogo: A.yerliLogo }, bugun) : h < 28 ? [] : altSatir(u, A, bugun);
    D.logo = logoBasilir(u, A) ? A.yerliLogo : null;
    // a weighed product: the scale prints the customer's barcode, the shelf shows the kilogram
    // price and the item code the staff key into the scale
    D.terazi = OV.teraziKodu(u);
    if (D.terazi) D.bf = OV.para(OV.kiloFiyati(u)) + ' / kg';
    var k = A.gBarkod && u.barkod && !D.terazi ? OV.barkodCoz(u.barkod) : null;
    var Hc = h - p - (ind ? h * 0.1 + p * (s.raf ? 0.4 : 0.6) : p);
    var adH = h * 0.12 * 1.12, bfH = D.bf ? h * 0.075 * 1.2 + h * 0.02 : 0, esH = D.eski ? h * 0.1 * 1.2 : 0;
    var altH = D.alt.length ? h * 0.062 * 1.25 + h * 0.02 : 0, ara = h * 0.02;
    var esEm = D.eski ? olc(D.eski) * h * 0.1 : 0, bfEm = D.bf ? olc(D.bf) * h * 0.075 : 0;
    if (k) {
      var q = OV.SESSIZ[k.tur], T = k.bit.length + q[0] + q[1], enAz = Math.ceil(0.25 / nokta - 1e-9) * nokta, m = 0;
      if (s.raf) {
        D.gen = Math.max(0.4 * W, T * enAz);
        if (D.gen <= 0.7 * W) m = modulSec(k, D.gen, D.gen, dpi);
        D.duzen = m ? 'serit' : 'yazi';
      } else if (T * enAz <= 0.5 * W) {
        D.gen = Math.max(0.42 * W, T * enAz);
        m = modulSec(k, D.gen, D.gen, dpi);
        D.duzen = 'sutun';
      } else {
        m = modulSec(k, W, w - 1, dpi);
        D.duzen = m ? 'satir' : 'yazi';
      }
      D.k = k;
      if (m) {
        D.nokta = m;
        D.modul = m * nokta;
        var Tw = T * D.modul, x0 = (yer ? yer.x : 0) + p;
        // where the symbol's box starts inside its container, then moved onto a whole dot
        var ic = D.duzen === 'sutun' ? D.gen - Tw : (D.duzen === 'satir' ? W : D.gen) / 2 - Tw / 2;
        var kap = D.duzen === 'sutun' ? x0 + W - D.gen : x0;
        // the symbol starts on a whole printer dot of the sheet; its box on a whole CSS pixel
        // (where the browser puts it anyway) just left of that, the rest is a shift inside the box
        var nokt = Math.round((kap + ic) / nokta) * nokta, px = 25.4 / 96;
        var kutu = Math.floor(nokt / px + 1e-6) * px;
        D.sol = kutu - kap;
        D.kayma = nokt - kutu;
      }
    }
    if (D.terazi) D.duzen = 'yazi';
    // digits under the bars: at least 2 mm high, never larger than the symbol's own proportion
    D.yaziBoy = Math.min(9.5 * D.modul, Math.max(2.2, h * 0.07));
    var yaziH = D.yaziBoy * 1.1, enAzBar = Math.max(5, h * 0.16);
    // the price: 30% of the height where it fits its width
    var fGen = D.duzen === 'serit' ? W - D.gen - h * 0.04 : D.duzen === 'sutun' ? W - D.gen - h * 0.03 :
      D.duzen === 'satir' ? W - Math.max(esEm, bfEm) - h * 0.03 : s.raf ? W * 0.6 : W - (D.eski ? Math.min(esEm, 0.5 * W) + h * 0.03 : 0);
    D.fiyat = fiyatBoyu(u.fiyat, h * 0.3, fGen, olc);
    if (s.raf) D.fiyat = Math.max(0, Math.min(D.fiyat, (Hc - esH - bfH - altH) / 0.92));
    D.esBoy = D.eski ? Math.min(h * 0.1, (D.duzen === 'sutun' ? D.gen : s.raf ? W - D.gen : W * 0.5) / (olc(D.eski) * 1.03)) : 0;
    var satir = D.duzen === 'satir' ? Math.max(D.fiyat * 0.92, esH + bfH) : D.fiyat * 0.92 + bfH;
    if (D.duzen === 'sutun') {
      D.bar = h * 0.24;
      var kalan = Hc - altH - ara - adH;  // room for the price row under one line of the name
      D.rakam = kalan >= Math.max(satir, esH + D.bar + yaziH);
      D.bar = Math.max(enAzBar, Math.min(D.bar, kalan - esH - (D.rakam ? yaziH : 0)));
      D.ad = kalan - adH >= Math.max(satir, esH + D.bar + (D.rakam ? yaziH : 0)) ? 2 : 1;
    } else if (D.duzen === 'satir') {
      var B = Hc - altH - satir - 2 * ara - D.fiyat * 0.15;  // name and barcode row
      D.ad = B - 2 * adH - yaziH >= enAzBar ? 2 : 1;
      D.rakam = B - D.ad * adH - yaziH >= enAzBar;
      D.bar = Math.max(4, Math.min(h * 0.3, B - D.ad * adH - (D.rakam ? yaziH : 0)));
    } else if (D.duzen === 'serit') {
      D.bar = h * 0.3;
      D.ad = Hc - 2 * adH - D.bar - yaziH >= 0 ? 2 : 1;
      D.rakam = Hc - D.ad * adH - D.bar - yaziH >= 0;
      D.bar = Math.max(enAzBar, Math.min(D.bar, Hc - D.ad * adH - (D.rakam ? yaziH : 0)));
    } else if (Hc - altH - satir - (D.duzen === 'yazi' ? Math.max(2, h * 0.07) * 1.2 : 0) < 2 * adH) {
      D.ad = 1;
    }
    return D;
  }

  // altSatir(product, settings, today) → the parts of the bottom line
  // altSatir(product, settings, today) → the parts of the bottom line; the date is the one the
  // price applies from (today only for a product that has none)
  function altSatir(u, A, bugun) {
    var p = [];
    if (A.gMagaza && A.magaza) p.push(A.magaza);
    if (A.gRaf && u.raf) p.push('Raf ' + u.raf);
    if (A.gMensei && u.mensei && !logoBasilir(u, A)) p.push('Menşe: ' + u.mensei);
    if (A.gTarih) p.push(OV.tarihKisa(OV.sayi(u.fiyatTarih) || bugun));
    return p;
  }

  // etiketHtml(product, template, settings, today, cut lines, position, measurer) → one label box
  function etiketHtml(u, s, A, bugun, cer, yer, olc) {
    var h = s.h, D = etiketDuzeni(u, s, A, yer, olc || RAF.olcer, bugun);
    var sinif = 'et' + (s.raf ? ' serit' : '') + (D.ind ? ' ind' : '') + (cer ? ' cer' : '');
    var stil = 'width:' + mm(s.w) + ';height:' + mm(h) + ';--h:' + mm(h) + ';--p:' + mm(D.p) + ';--r:' + OV.esc(A.renk || '#e11d2e');
    if (yer) stil = 'left:' + mm(yer.x) + ';top:' + mm(yer.y) + ';' + stil;
    var ic = D.ind ? '<div class="bant"><b>İNDİRİM %' + D.yuzde + '</b></div>' : '';
    var adBoy = D.ad * h * 0.12 * 1.12;
    var ad = '<div class="ad" style="-webkit-line-clamp:' + D.ad + ';max-height:' + mm(adBoy) + '">' + OV.esc(u.ad) + '</div>';
    if (D.logo) {
      // the domestic-production logo beside the name, in its own proportions, as high as the name
      var lg = Math.min(adBoy * D.logo.en / D.logo.boy, (s.w - 2 * D.p) * 0.35), lb = lg * D.logo.boy / D.logo.en;
      ad = '<div class="adsatir">' + ad + '<img class="logo" alt="Yerli Üretim" src="' + OV.esc(D.logo.veri) + '" style="width:' + mm(lg) +
        ';height:' + mm(lb) + '"></div>';
    }
    var fiyat = '<div class="fy"' + (D.fiyat < h * 0.3 - 1e-9 ? ' style="font-size:' + mm(D.fiyat) + '"' : '') + '>' + OV.fiyatHtml(u.fiyat) + '</div>';
    var birim = D.bf ? '<div class="bf">' + OV.esc(D.bf) + '</div>' : '';
    var eski = D.eski ? '<div class="es"' + (D.esBoy < h * 0.1 - 1e-9 ? ' style="font-size:' + mm(D.esBoy) + '"' : '') + '>' + D.eski + '</div>' : '';
    var bk = '';
    if (D.modul) {
      // a row of its own keeps clear of the price's line box, which is lower than the figures' font box
      bk = '<div class="bkk"' + (D.duzen === 'satir' ? ' style="margin-top:' + mm(h * 0.02 + D.fiyat * 0.15) + '"' : '') + '>' +
        OV.barkodBaski(D.k, { modul: D.modul, nokta: D.nokta, bar: D.bar, yazi: D.rakam ? D.yaziBoy : 0, sol: D.sol, kayma: D.kayma }) + '</div>';
    } else if (D.k || D.terazi) {
      bk = '<div class="bkyazi" style="font-size:' + mm(Math.max(2, h * 0.07)) + '">' + OV.esc(D.k ? D.k.yazi : 'Ürün kodu: ' + D.terazi) + '</div>';
    }
    var gen = D.gen ? ' style="width:' + mm(D.gen) + '"' : '';
    if (s.raf) {
      ic += '<div class="sol"' + gen + '>' + ad + bk + '</div>' + '<div class="sag">' + (eski || '<div class="es"></div>') + fiyat + birim +
        (D.alt.length ? '<div class="ds">' + D.alt.map(function (x) { return '<span>' + OV.esc(x) + '</span>'; }).join('') + '</div>' : '') + '</div>';
    } else if (D.duzen === 'satir') {
      ic += ad + '<div class="alt"><div class="fb">' + fiyat + '</div>' +
        (eski || birim ? '<div class="sg oto">' + eski + birim + '</div>' : '') + '</div>' + bk;
    } else {
      ic += ad + '<div class="alt"><div class="fb">' + fiyat + birim + '</div>' +
        (eski || D.duzen === 'sutun' ? '<div class="sg"' + gen + '>' + eski + (D.duzen === 'sutun' ? bk : '') + '</div>' : '') + '</div>' +
        (D.duzen === 'yazi' ? bk : '');
    }
    if (!s.raf && D.alt.length) ic += '<div class="ds">' + D.alt.map(function (x) { return '<span>' + OV.esc(x) + '</span>'; }).join('') + '</div>';
    return '<div class="' + sinif + '" style="' + stil + '" data-duzen="' + D.duzen + '">' + ic + '</div>';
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
  var YUVARLAMA_DEGERLERI = {};
  YUVARLAMA.forEach(function (y) { YUVARLAMA_DEGERLERI[y[0]] = 1; });


  function sonEsitleme(K) {
    if (!K || !K.son) return '';
    var t = 'Son eşitleme: ' + OV.tarihSaat(K.son);
    if (K.firma) t += ' · ' + K.firma;
    if (K.adet) t += ' · ' + K.adet + ' ürün';
    return t;
  }

  function disaDosyaAdi(ms) { return 'urunler-' + new Date(ms).toISOString().slice(0, 10) + '.csv'; }

  var RAF = kok.RAF = {
    SABLON: SABLON, RENKLER: RENKLER, GORUNUM: GORUNUM, ISLEMLER: ISLEMLER, YUVARLAMA: YUVARLAMA, SINIR: SINIR,
    varsayilanAyar: varsayilanAyar, ayarKur: ayarKur, sablonBul: sablonBul,
    degisenMi: degisenMi, barkodHatali: barkodHatali,
    suz: suz, aramaMetni: aramaMetni, sayaclar: sayaclar, kategoriler: kategoriler,
    sayimKur: sayimKur, sayimGuncelle: sayimGuncelle, kategoriAdlari: kategoriAdlari, sinirSatiri: sinirSatiri, adetOku: adetOku,
    bilgiSatiri: bilgiSatiri, urunKaydet: urunKaydet, adetle: adetle, basildiIsaretle: basildiIsaretle, iceAktarOnizleme: iceAktarOnizleme, iceAktar: iceAktar,
    yuvarla: yuvarla, topluHesapla: topluHesapla, topluUygula: topluUygula,
    etiketKaynagi: etiketKaynagi, atlaSiniri: atlaSiniri, hucreler: hucreler, ozet: ozet,
    YERLI: YERLI, yerliMi: yerliMi, logoGecerli: logoGecerli, indirimGunu: indirimGunu, etiketEskisi: etiketEskisi,
    etiketEksikleri: etiketEksikleri, eksikMi: eksikMi, denetim: denetim, denetimMetni: denetimMetni, dusmeyenMetni: dusmeyenMetni,
    DPI: DPI, cozunurluk: cozunurluk, olcer: tabloOlcer, modulSec: modulSec, etiketDuzeni: etiketDuzeni,
    fiyatBoyu: fiyatBoyu, altSatir: altSatir, etiketHtml: etiketHtml, sayfalarHtml: sayfalarHtml,
    sonEsitleme: sonEsitleme, disaDosyaAdi: disaDosyaAdi,
  };
})(typeof window !== 'undefined' ? window : globalThis);
