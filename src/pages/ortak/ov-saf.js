// The shared page library, part 1: pure functions (numbers, money, escaping, spreadsheet text,
// CSV, unit price, ERP merge, identifiers, barcodes). No page, no timers: Node loads this file
// as it is for the tests.
(function (kok) {
  'use strict';
  var OV = kok.OV || (kok.OV = {});

  // ---- numbers and text -------------------------------------------------------------------

  // sayi(value) → number: Turkish ("1.234,50") and English ("1,234.50") amounts, "₺" and "TL" ignored.
  function sayi(v) {
    if (typeof v === 'number') return isFinite(v) ? v : 0;
    var s = (v == null ? '' : String(v)).trim().replace(/₺/g, '').replace(/\s/g, '').replace(/tl/gi, '');
    if (s === '') return 0;
    if (/,\d{1,3}$/.test(s) && s.indexOf('.') >= 0) s = s.replace(/\./g, '').replace(',', '.');
    else if (/^\d{1,3}(,\d{3})+(\.\d+)?$/.test(s)) s = s.replace(/,/g, '');
    else s = s.replace(',', '.');
    var n = parseFloat(s);
    return isFinite(n) ? n : 0;
  }

  // para(amount, withoutSign) → "₺1.234,50"
  function para(v, isaretsiz) {
    // Cents by the nearest whole number, halves upward; toFixed absorbs binary noise (1.005).
    var kurusTam = Math.round(Number((sayi(v) * 100).toFixed(6)));
    var eksi = kurusTam < 0;
    kurusTam = Math.abs(kurusTam);
    var tam = Math.floor(kurusTam / 100), kurus = kurusTam % 100;
    var t = (eksi ? '-' : '') + String(tam).replace(/\B(?=(\d{3})+(?!\d))/g, '.') + ',' + (kurus < 10 ? '0' : '') + kurus;
    return isaretsiz ? t : '₺' + t;
  }

  // esc(value) → text safe inside HTML
  function esc(v) {
    if (v == null) return '';
    return String(v).replace(/[&<>"']/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
  }

  // kucuk(value) → Turkish lower case ("I" → "ı", "İ" → "i")
  function kucuk(v) {
    return (v ? String(v) : '').toLocaleLowerCase('tr');
  }

  // kimlik() → unique text: time in base 36 and five random base-36 characters
  function kimlik() {
    var r = '';
    while (r.length < 5) r += Math.random().toString(36).slice(2);
    return Date.now().toString(36) + r.slice(0, 5);
  }

  // ortam(now?, id source?) → the clock and the identifiers the rule functions take: {simdi, kimlik}.
  // The pages pass the real ones (ortam()); tests pass their own, so every result is known.
  function ortam(simdi, kimlikKaynagi) {
    return { simdi: simdi == null ? Date.now() : simdi, kimlik: kimlikKaynagi || kimlik };
  }

  // kopya(record, fields) → a new record: the record's own fields with `fields` laid over them
  function kopya(u, alanlar) {
    var y = {}, a;
    for (a in u) if (Object.prototype.hasOwnProperty.call(u, a)) y[a] = u[a];
    for (a in alanlar) y[a] = alanlar[a];
    return y;
  }

  // listeDuzenleyici(products) → copy-on-write over a product list, for rule functions that
  // return a new list: `guncel(u)` is the newest version of a product of the list, `koy(u, v)` puts
  // the version `v` in its place, `ekle(v)` appends (later versions of it go in its place too);
  // `liste` is the new list. The given list and its products are never changed.
  function listeDuzenleyici(U) {
    var liste = U.slice(), yer = new Map();
    U.forEach(function (u, i) { if (!yer.has(u)) yer.set(u, i); });
    return {
      liste: liste,
      guncel: function (u) { return yer.has(u) ? liste[yer.get(u)] : u; },
      koy: function (u, v) { if (yer.has(u)) liste[yer.get(u)] = v; return v; },
      ekle: function (v) { yer.set(v, liste.length); liste.push(v); return v; },
    };
  }

  // ustuneKoy(defaults, stored) → the defaults with the stored document's own fields laid over
  // them, each of the kind its default has: a convertible value is converted ("12" → 12,
  // "false" → false, 7 → "7"), anything else gives the default. Fields without a default (newer
  // versions', other programs') are kept as they are; a default of null takes objects and null.
  function ustuneKoy(varsayilan, kayitli) {
    if (kayitli && typeof kayitli === 'object' && !Array.isArray(kayitli)) {
      for (var k in kayitli) {
        if (!Object.prototype.hasOwnProperty.call(kayitli, k)) continue;
        var v = kayitli[k];
        if (!(k in varsayilan)) varsayilan[k] = v;
        else varsayilan[k] = turuyle(varsayilan[k], v);
      }
    }
    return varsayilan;
  }
  function turuyle(o, v) {
    if (o === null) return v === null || (typeof v === 'object' && !Array.isArray(v)) ? v : null;
    if (Array.isArray(o)) return Array.isArray(v) ? v : o;
    switch (typeof o) {
      case 'number':
        if (typeof v === 'number') return isFinite(v) ? v : o;
        if (typeof v === 'string' && v.trim() !== '' && isFinite(Number(v.replace(',', '.')))) return Number(v.replace(',', '.'));
        return o;
      case 'boolean':
        if (typeof v === 'boolean') return v;
        if (v === 'true' || v === 1 || v === '1') return true;
        if (v === 'false' || v === 0 || v === '0') return false;
        return o;
      case 'string':
        if (typeof v === 'string') return v;
        return typeof v === 'number' && isFinite(v) ? String(v) : o;
      case 'object':
        return v && typeof v === 'object' && !Array.isArray(v) ? v : o;
      default:
        return v;
    }
  }

  // Turkish short date (day.month.year) and date with time, as both programs show them
  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function tarihKisa(ms) {
    var t = new Date(ms);
    return iki(t.getDate()) + '.' + iki(t.getMonth() + 1) + '.' + t.getFullYear();
  }
  function tarihSaat(ms) {
    var t = new Date(ms);
    return tarihKisa(ms) + ' ' + iki(t.getHours()) + ':' + iki(t.getMinutes());
  }

  // ---- the product record ---------------------------------------------------------------------

  // On discount: a former price above a price above 0; the percentage rounded to a whole number.
  function indirimdeMi(u) { return sayi(u.eski) > sayi(u.fiyat) && sayi(u.fiyat) > 0; }
  // indirimYuzde(product) → the discount in whole per cent, exact halves up: worked in kuruş, so
  // 6,00 → 5,73 (4,5 %) is %5 and not the %4 binary fractions would give
  function indirimYuzde(u) {
    var e = Math.round(sayi(u.eski) * 100), f = Math.round(sayi(u.fiyat) * 100);
    if (!(e > 0)) return 0;
    return Math.floor(((e - f) * 100 * 2 + e) / (2 * e));
  }

  // kiloFiyati(product) → the price of one kilogram of a product sold by weight
  function kiloFiyati(u) {
    var f = sayi(u && u.fiyat), m = sayi(u && u.miktar);
    if (u && u.birim === 'g') return f / (m || 1000) * 1000;
    if (u && u.birim === 'kg') return f / (m || 1);
    return f;
  }

  // teraziKodu(product) → the item code a store's scale prints for a weighed product, or '': its
  // barcode is an in-store scale code (27, 28 or 29, a five-digit item) or a short item number
  // of a product sold by the kilogram. Such a product has no barcode of its own to print.
  function teraziKodu(u) {
    var b = String(u && u.barkod || '');
    if (/^2[789]\d{11}$/.test(b) && eanKontrol(b.slice(0, 12)) === +b.charAt(12)) return b.slice(2, 7);
    if (/^\d{1,6}$/.test(b) && (u.birim === 'kg' || u.birim === 'g')) return b;
    return '';
  }

  // ---- price history (a discount label shows the lowest price of the days before it) ---------

  var GUN = 864e5;
  var GECMIS_GUN = 120;   // kept back: the longest discount window offered (90 days) and a margin
  var GECMIS_EN_COK = 200;

  // fiyatGecmisi(product) → [[time ms, price], ...] oldest first, ending with the current price.
  // A product without a history (older lists, other writers) starts one at its current price.
  function fiyatGecmisi(u) {
    var g = [], h = u && u.fiyatGecmisi, f = sayi(u && u.fiyat);
    if (Array.isArray(h)) {
      h.forEach(function (e) {
        if (Array.isArray(e) && typeof e[0] === 'number' && isFinite(e[0]) && sayi(e[1]) > 0) g.push([e[0], sayi(e[1])]);
      });
      g.sort(function (a, b) { return a[0] - b[0]; });
    }
    if (f > 0 && (!g.length || g[g.length - 1][1] !== f)) {
      var t = sayi(u.fiyatTarih) || sayi(u.eklendi) || 0;
      g.push([g.length && t < g[g.length - 1][0] ? g[g.length - 1][0] : t, f]);
    }
    return g;
  }

  // fiyatla(product, price, now) → the product at a new price, the one way a price changes: the
  // price, the date it applies from (`fiyatTarih`, the label's date) and the history, trimmed to
  // its window but keeping the price that was in force when the window began. A new record; the
  // given one is not changed.
  function fiyatla(u, fiyat, simdi) {
    var g = fiyatGecmisi(u);
    g.push([simdi, fiyat]);
    var sinir = simdi - GECMIS_GUN * GUN, i = 0;
    while (i + 1 < g.length && g[i + 1][0] <= sinir) i++;
    return kopya(u, { fiyat: fiyat, fiyatTarih: simdi, fiyatGecmisi: g.slice(Math.max(i, g.length - GECMIS_EN_COK)) });
  }

  function gunu(t) { var d = new Date(t); return d.getFullYear() * 400 + d.getMonth() * 32 + d.getDate(); }

  // enDusukOnceki(product, days) → the lowest price in force during the `days` days before the
  // current price began (0 when the history has no earlier price). A price changed again on the
  // same day counts only as the price that day ended with (a typing slip corrected at once was
  // never a shelf price); the price the current one replaced always counts.
  function enDusukOnceki(u, gun) {
    var g = fiyatGecmisi(u), n = g.length;
    if (n < 2) return 0;
    var sinir = g[n - 1][0] - sayi(gun) * GUN, en = 0;
    for (var i = 0; i < n - 1; i++) {
      if (g[i + 1][0] <= sinir) continue;                              // over before the window
      if (i + 1 < n - 1 && gunu(g[i][0]) === gunu(g[i + 1][0])) continue;  // replaced the same day
      if (!en || g[i][1] < en) en = g[i][1];
    }
    return en;
  }

  // barkodDizini(products) → barcode → the first product with it
  function barkodDizini(U) {
    var d = {};
    U.forEach(function (u) { if (u.barkod && !d[u.barkod]) d[u.barkod] = u; });
    return d;
  }

  // fiyatHtml(amount) → the lira part, then the smaller raised ",kk ₺" (labels and the kiosk)
  function fiyatHtml(f) {
    var p = para(f, true).split(',');
    return '<span class="tl">' + p[0] + '</span><span class="kr">,' + p[1] + ' ₺</span>';
  }

  // ---- product import and export ----------------------------------------------------------

  // katla(text) → Turkish-folded lower case (ş→s, ç→c, ğ→g, ı/İ/I→i, ö→o, ü→u): what staff type
  // without Turkish letters still matches, in searches and in spreadsheet headers
  var KATLA = { 'ş': 's', 'ç': 'c', 'ğ': 'g', 'ı': 'i', 'ö': 'o', 'ü': 'u', 'â': 'a', 'î': 'i', 'û': 'u', '\u0307': '' };
  // Folding makes the Turkish and the plain lower case of I and İ the same, so the plain (fast)
  // lower-casing serves: "İ" becomes "i" and a combining dot, which goes.
  function katla(v) {
    return (v ? String(v) : '').toLowerCase().replace(/[şçğıöüâîû]|\u0307/g, function (c) { return KATLA[c]; });
  }

  // Header words of each field, as shops' spreadsheets and Turkish ERP exports name them.
  var ALAN = [
    ['barkod', ['barkod', 'barcode', 'ean', 'barkodu', 'barkod no', 'gtin', 'ean kodu', 'barkod numarasi']],
    ['ad', ['ad', 'adı', 'urun', 'ürün', 'ürün adı', 'urun adi', 'stok adı', 'stok adi', 'malzeme', 'açıklama', 'name', 'ürünadı',
      'ürün ismi', 'urun ismi', 'stok ismi', 'malzeme adı', 'ürün açıklaması', 'product name', 'isim']],
    ['fiyat', ['fiyat', 'satış fiyatı', 'satis fiyati', 'satış', 'price', 'perakende', 'perakende fiyat', 'kdv dahil fiyat', 'yeni fiyat',
      'perakende satış fiyatı', 'kdv dahil satış fiyatı', 'kdv dahil perakende fiyat', 'satış fiyatı kdv dahil', 'etiket fiyatı', 'birim fiyat']],
    ['eski', ['eski fiyat', 'eski', 'liste fiyatı', 'liste fiyati', 'önceki fiyat', 'old price']],
    ['birim', ['birim', 'unit', 'ölçü', 'olcu', 'ölçü birimi']],
    ['miktar', ['miktar', 'net miktar', 'gramaj', 'hacim', 'içerik']],
    ['mensei', ['menşe', 'mensei', 'menşei', 'üretim yeri', 'origin']],
    ['raf', ['raf', 'raf kodu', 'reyon', 'konum']],
    ['kategori', ['kategori', 'grup', 'stok grubu', 'category', 'ürün grubu']],
    ['kod', ['stok kodu', 'ürün kodu', 'kod', 'malzeme kodu', 'item code']],
  ];
  var ALAN_ADLARI = { barkod: 'Barkod', ad: 'Ürün adı', fiyat: 'Fiyat', eski: 'Eski fiyat', birim: 'Birim', miktar: 'Miktar',
    mensei: 'Menşe', raf: 'Raf', kategori: 'Kategori', kod: 'Stok kodu' };

  // birimCoz(text) → "adet" | "g" | "kg" | "ml" | "lt" | "m"
  function birimCoz(v) {
    var t = kucuk(v).trim();
    if (/^(kg|kilo)/.test(t)) return 'kg';
    if (t === 'gr' || t === 'g' || t === 'gram') return 'g';
    if (/^(lt|l)/.test(t)) return 'lt';
    if (/^(ml|mililitre)/.test(t)) return 'ml';
    if (t === 'm' || t === 'metre') return 'm';
    return 'adet';
  }

  // tabloOku(text) → rows of cells; separator from the first line, quotes as spreadsheets write them
  function tabloOku(metin) {
    return tabloOkuSatirli(metin).map(function (r) { return r.h; });
  }
  // … with the line each row starts on (1-based), for telling the user which row is meant
  function tabloOkuSatirli(metin) {
    var s = String(metin == null ? '' : metin).replace(/^\uFEFF/, '');
    var ilk = s.split('\n')[0].replace(/\r$/, '');
    var say = function (c) { return ilk.split(c).length - 1; };
    var sekme = say('\t'), nokta = say(';'), virgul = say(',');
    var ayirac = sekme >= nokta && sekme >= virgul ? '\t' : nokta >= virgul ? ';' : ',';
    var satirlar = [], satir = [], alan = '', tirnak = false, no = 1, basla = 1;
    var bitirAlan = function () { satir.push(alan); alan = ''; };
    var bitirSatir = function () {
      bitirAlan();
      if (satir.join('').trim() !== '') satirlar.push({ h: satir, satir: basla });
      satir = [];
    };
    for (var i = 0; i < s.length; i++) {
      var c = s.charAt(i);
      if (tirnak) {
        if (c === '\n') no++;
        if (c === '"') {
          if (s.charAt(i + 1) === '"') { alan += '"'; i++; } else tirnak = false;
        } else alan += c;
      } else if (c === '"') tirnak = true;
      else if (c === ayirac) bitirAlan();
      else if (c === '\n' || c === '\r') {
        if (c === '\r' && s.charAt(i + 1) === '\n') i++;
        bitirSatir();
        basla = ++no;
      } else alan += c;
    }
    bitirSatir();
    return satirlar;
  }

  function baslikNormal(h) {
    return katla(h).replace(/[()[\]_.\-:/]+/g, ' ').replace(/\s+/g, ' ').trim().replace(/ (tl|try|₺)$/, '');
  }
  var ALAN_K = ALAN.map(function (a) { return [a[0], a[1].map(baslikNormal)]; });

  // ---- numbers and codes as spreadsheets write them ----

  // A cell's number: "₺", "TL" and the "?" a Windows-1254 export writes for "₺" are currency signs.
  function paraIsaretsiz(ham) {
    return String(ham == null ? '' : ham).trim().replace(/^\?+|\?+$/g, '').replace(/₺/g, '').replace(/\s/g, '').replace(/tl$/i, '').replace(/^tl/i, '');
  }
  // sayiBicimi(cells of a column) → what the column shows of its decimal sign
  function sayiBicimi(hucreler) {
    var b = { virgul: false, nokta: false };
    hucreler.forEach(function (h) {
      var s = paraIsaretsiz(h);
      if (/\d,(\d{1,2}|\d{4,})$/.test(s) || /\d\.\d{3},\d+$/.test(s)) b.virgul = true;
      if (/\d\.(\d{1,2}|\d{4,})$/.test(s) || /\d,\d{3}\.\d+$/.test(s)) b.nokta = true;
    });
    return b;
  }
  // sayiOku(cell, column's form) → {n, belirsiz, okunamadi}. "1.250" is thousands (1250) where the
  // column writes decimals with a comma or has none (Excel's thousands separator), a decimal where
  // the column writes them with a dot; without either in the column the reading is ambiguous.
  function sayiOku(ham, bicim) {
    var s = paraIsaretsiz(ham);
    if (s === '') return { n: 0, bos: true };
    if (!/^-?[\d.,]*\d[\d.,]*$/.test(s)) return { n: 0, okunamadi: true };
    if (/^-?\d{1,3}(\.\d{3})+$/.test(s) && !bicim.nokta) return { n: Number(s.replace(/\./g, '')), belirsiz: !bicim.virgul };
    return { n: sayi(s) };
  }

  // barkodOku(cell) → {barkod, red (why the row cannot be taken), not (what was done or is wrong)}
  function barkodOku(ham) {
    var b = String(ham == null ? '' : ham).replace(/\s/g, '');
    if (/^\d+([.,]\d+)?e\+?\d+$/i.test(b)) {
      return { barkod: '', red: 'barkod bilimsel gösterimde (' + b + '): Excel sayıya çevirmiş, rakamları kaybolmuş; sütunu “Metin” yapıp yeniden kaydedin' };
    }
    if (/^\d{11,12}$/.test(b)) {
      var t = ('00' + b).slice(-13);
      if (eanKontrol(t.slice(0, 12)) === +t.charAt(12)) return { barkod: t, not: 'baştaki sıfırlar eklendi: ' + t };
    }
    if ((/^\d{13}$/.test(b) && eanKontrol(b.slice(0, 12)) !== +b.charAt(12)) || (/^\d{8}$/.test(b) && eanKontrol(b.slice(0, 7)) !== +b.charAt(7))) {
      return { barkod: b, not: 'kontrol hanesi hatalı (' + b + '): EAN olarak okunmaz, Code 128 basılır' };
    }
    return { barkod: b };
  }

  // iceAktarimOku(spreadsheet text, column choice) → {basliklar, sutun, baslikli, eksik, satirlar,
  // reddedilen, notlar}. Rows: partial product records with the line they came from (`satir`);
  // every row that cannot be taken is in `reddedilen` with its reason, readings worth a look
  // (ambiguous numbers, completed or faulty codes) in `notlar`. `eksik`: no name or no price
  // column was recognised. The choice {baslikli, sutun: field → column} overrides the headers.
  function iceAktarimOku(metin, secim) {
    var tablo = tabloOkuSatirli(metin);
    var sonuc = { basliklar: [], sutun: {}, baslikli: true, eksik: false, satirlar: [], reddedilen: [], notlar: [] };
    if (!tablo.length) return sonuc;
    sonuc.basliklar = tablo[0].h.slice();
    var sutun = {};
    tablo[0].h.forEach(function (h, i) {
      var n = baslikNormal(h);
      ALAN_K.forEach(function (a) { if (sutun[a[0]] === undefined && a[1].indexOf(n) >= 0) sutun[a[0]] = i; });
    });
    var baslikli = Object.keys(sutun).length > 0;
    if (!baslikli) sutun = { barkod: 0, ad: 1, fiyat: 2, eski: 3 };
    sonuc.eksik = !baslikli || sutun.ad === undefined || sutun.fiyat === undefined;
    if (secim && secim.sutun) {
      sutun = {};
      for (var a in secim.sutun) if (ALAN_ADLARI[a] && secim.sutun[a] !== '' && secim.sutun[a] != null) sutun[a] = +secim.sutun[a];
      baslikli = secim.baslikli !== false;
    }
    if (sutun.barkod === undefined && sutun.kod !== undefined) { sutun.barkod = sutun.kod; delete sutun.kod; }
    sonuc.sutun = sutun;
    sonuc.baslikli = baslikli;
    var veri = baslikli ? tablo.slice(1) : tablo;
    var al = function (r, ad) { var i = sutun[ad]; return i === undefined || r.h[i] == null ? '' : String(r.h[i]).trim(); };
    var bicim = {};
    ['fiyat', 'eski', 'miktar'].forEach(function (a) { bicim[a] = sayiBicimi(veri.map(function (r) { return al(r, a); })); });
    var ilkSatir = {};
    veri.forEach(function (r) {
      var red = function (neden) { sonuc.reddedilen.push({ satir: r.satir, neden: neden }); };
      var not = function (t) { sonuc.notlar.push({ satir: r.satir, neden: t }); };
      var ad = al(r, 'ad'), bk = barkodOku(al(r, 'barkod'));
      if (!ad && !bk.barkod && !bk.red) return red('ürün adı ve barkod yok');
      if (bk.red) return red(bk.red);
      var sayilar = {}, hata = '';
      ['fiyat', 'eski', 'miktar'].forEach(function (a) {
        var ham = al(r, a), o = sayiOku(ham, bicim[a]);
        if (o.okunamadi && !hata) hata = ALAN_ADLARI[a].toLowerCase() + ' okunamadı (' + ham + ')';
        if (o.belirsiz) not(ALAN_ADLARI[a] + ' “' + ham + '” binlik ayraçlı okundu: ' + (a === 'miktar' ? String(o.n) : para(o.n)));
        sayilar[a] = o;
      });
      if (hata) return red(hata);
      if (!sayilar.fiyat.bos && !(sayilar.fiyat.n > 0)) return red('fiyat ' + al(r, 'fiyat') + ' (sıfır ya da eksi fiyat aktarılmaz)');
      if (bk.barkod) {
        if (ilkSatir[bk.barkod]) return red('aynı barkod dosyada ' + ilkSatir[bk.barkod] + '. satırda da var (' + bk.barkod + ')');
        ilkSatir[bk.barkod] = r.satir;
      }
      if (bk.not) not(bk.not);
      sonuc.satirlar.push({
        barkod: bk.barkod, ad: ad, fiyat: sayilar.fiyat.n, eski: sayilar.eski.n > 0 ? sayilar.eski.n : 0, birim: birimCoz(al(r, 'birim')),
        miktar: sayilar.miktar.n > 0 ? sayilar.miktar.n : 0, mensei: al(r, 'mensei'), raf: al(r, 'raf'), kategori: al(r, 'kategori'), satir: r.satir,
      });
    });
    return sonuc;
  }

  // urunleriCoz(spreadsheet text) → partial product records (no id): the rows the import takes
  function urunleriCoz(metin) { return iceAktarimOku(metin).satirlar; }

  // satirListesi(rows with reasons, at most) → "12. satır: …" lines, the rest counted
  function satirListesi(l, enCok) {
    var n = enCok || 50, out = l.slice(0, n).map(function (x) { return x.satir + '. satır: ' + x.neden; });
    if (l.length > n) out.push('… ve ' + (l.length - n) + ' satır daha');
    return out;
  }

  // csvYaz(products) → CSV text with the import's own headers
  function csvYaz(liste) {
    var alan = function (v) {
      var t = v == null ? '' : String(v);
      return /[;"\n]/.test(t) ? '"' + t.replace(/"/g, '""') + '"' : t;
    };
    var satirlar = [['Barkod', 'Ürün adı', 'Fiyat', 'Eski fiyat', 'Birim', 'Miktar', 'Menşe', 'Raf', 'Kategori'].join(';')];
    (liste || []).forEach(function (u) {
      satirlar.push([u.barkod, u.ad, para(u.fiyat, true), sayi(u.eski) ? para(u.eski, true) : '', u.birim,
        sayi(u.miktar) ? String(sayi(u.miktar)) : '', u.mensei, u.raf, u.kategori].map(alan).join(';'));
    });
    return satirlar.join('\r\n');
  }

  // birimFiyat(product) → "₺90,00 / kg", or "" where a unit price means nothing
  function birimFiyat(u) {
    var m = sayi(u && u.miktar), f = sayi(u && u.fiyat);
    if (!m || !f) return '';
    switch (u.birim) {
      case 'g': return para(f / m * 1000) + ' / kg';
      case 'ml': return para(f / m * 1000) + ' / lt';
      case 'kg': return para(f / m) + ' / kg';
      case 'lt': return para(f / m) + ' / lt';
      case 'm': return para(f / m) + ' / m';
      default: return '';
    }
  }

  // erpYaniti(reply) → the service's reply with its kinds: {ok, mesaj, urunler, firma, adet};
  // a reply of another shape is a failure with the usual message
  function erpYaniti(c) {
    var n = c !== null && typeof c === 'object' && !Array.isArray(c);
    return {
      ok: n && c.ok === true,
      mesaj: n && typeof c.mesaj === 'string' && c.mesaj ? c.mesaj : 'Eşitlenemedi.',
      urunler: n && Array.isArray(c.urunler) ? c.urunler : [],
      firma: n && typeof c.firma === 'string' ? c.firma : '',
      adet: n ? Math.max(0, Math.round(sayi(c.adet))) : 0,
    };
  }

  // erpBirlesimi(products, ERP rows, ortam) → {urunler, yeni, fiyat, toplam}: the new list; the
  // given list and its products are not changed
  function erpBirlesimi(liste, satirlar, o) {
    var simdi = o.simdi, e = listeDuzenleyici(liste);
    var sonuc = { urunler: e.liste, yeni: 0, fiyat: 0, toplam: (satirlar || []).length };
    var barkodla = {}, kodla = {};
    liste.forEach(function (u) {
      if (u.barkod && !barkodla[u.barkod]) barkodla[u.barkod] = u;
      if (u.erpKod && !kodla[u.erpKod]) kodla[u.erpKod] = u;
    });
    (satirlar || []).forEach(function (ham) {
      if (!nesneMi(ham)) return;
      // codes and names a service sends as numbers are text here, so duplicates and filters match
      var r = {};
      for (var a in ham) r[a] = typeof ham[a] === 'number' && a !== 'fiyat' && a !== 'miktar' ? String(ham[a]) : ham[a];
      ['barkod', 'kod', 'ad', 'kategori', 'raf', 'birim'].forEach(function (a) { if (r[a] != null && typeof r[a] !== 'string') r[a] = ''; });
      var fiyat = sayi(r.fiyat);
      if (!r.ad || !(fiyat > 0)) return;
      var bulunan = (r.barkod && barkodla[r.barkod]) || (r.kod && kodla[r.kod]);
      if (bulunan) {
        var u = kopya(e.guncel(bulunan));
        if (Math.abs(sayi(u.fiyat) - fiyat) > 0.004) {
          if (u.eski && !(u.eski > fiyat)) u.eski = 0;
          u = fiyatla(u, fiyat, simdi);
          sonuc.fiyat++;
        }
        u.ad = r.ad;
        u.erpKod = r.kod;
        u.kaynak = 'erp';
        if (r.barkod) u.barkod = r.barkod;
        if (r.kategori) u.kategori = r.kategori;
        if (r.raf) u.raf = r.raf;
        if (r.birim && (r.birim !== 'adet' || !u.birim)) {
          u.birim = r.birim;
          if (r.miktar && !u.miktar) u.miktar = r.miktar;
        }
        e.koy(bulunan, u);
      } else {
        e.ekle({
          id: o.kimlik(), barkod: r.barkod || '', erpKod: r.kod, ad: r.ad, fiyat: fiyat, eski: 0, birim: r.birim || 'adet',
          miktar: r.miktar || 0, raf: r.raf || '', kategori: r.kategori || '', adet: 1, eklendi: simdi, fiyatTarih: simdi, kaynak: 'erp',
          fiyatGecmisi: [[simdi, fiyat]],
        });
        sonuc.yeni++;
      }
    });
    return sonuc;
  }

  // erpBirlestir(products, ERP rows, ortam?) → {yeni, fiyat, toplam}; changes the list in place
  // (the merged list only grows: changed products are replaced, new ones appended)
  function erpBirlestir(liste, satirlar, o) {
    var r = erpBirlesimi(liste, satirlar, o || ortam());
    for (var i = 0; i < r.urunler.length; i++) liste[i] = r.urunler[i];
    return { yeni: r.yeni, fiyat: r.fiyat, toplam: r.toplam };
  }

  // erpKodu(typed) → the connection code trimmed and in capitals, or "" when it is not QZT- and 20 hex digits
  function erpKodu(v) {
    var k = String(v == null ? '' : v).trim().toUpperCase();
    return /^QZT-[A-F0-9]{20}$/.test(k) ? k : '';
  }

  // ---- barcodes (EAN-13, EAN-8: ISO/IEC 15420; Code 128: ISO/IEC 15417) -------------------

  var EL = ['0001101', '0011001', '0010011', '0111101', '0100011', '0110001', '0101111', '0111011', '0110111', '0001011'];
  var EG = ['0100111', '0110011', '0011011', '0100001', '0011101', '0111001', '0000101', '0010001', '0001001', '0010111'];
  var ER = ['1110010', '1100110', '1101100', '1000010', '1011100', '1001110', '1010000', '1000100', '1001000', '1110100'];
  var EP = ['LLLLLL', 'LLGLGG', 'LLGGLG', 'LLGGGL', 'LGLLGG', 'LGGLLG', 'LGGGLL', 'LGLGLG', 'LGLGGL', 'LGGLGL'];
  var C128 = [
    '212222', '222122', '222221', '121223', '121322', '131222', '122213', '122312', '132212', '221213',
    '221312', '231212', '112232', '122132', '122231', '113222', '123122', '123221', '223211', '221132',
    '221231', '213212', '223112', '312131', '311222', '321122', '321221', '312212', '322112', '322211',
    '212123', '212321', '232121', '111323', '131123', '131321', '112313', '132113', '132311', '211313',
    '231113', '231311', '112133', '112331', '132131', '113123', '113321', '133121', '313121', '211331',
    '231131', '213113', '213311', '213131', '311123', '311321', '331121', '312113', '312311', '332111',
    '314111', '221411', '431111', '111224', '111422', '121124', '121421', '141122', '141221', '112214',
    '112412', '122114', '122411', '142112', '142211', '241211', '221114', '413111', '241112', '134111',
    '111242', '121142', '121241', '114212', '124112', '124211', '411212', '421112', '421211', '212141',
    '214121', '412121', '111143', '111341', '131141', '114113', '114311', '411113', '411311', '113141',
    '114131', '311141', '411131', '211412', '211214', '211232', '2331112',
  ];

  // eanKontrol(digits) → GS1 check digit
  function eanKontrol(rakamlar) {
    var t = 0, s = String(rakamlar);
    for (var i = s.length - 1, k = 3; i >= 0; i--, k = 4 - k) t += (s.charCodeAt(i) - 48) * k;
    return (10 - t % 10) % 10;
  }

  function ean13(s) {
    if (/^\d{12}$/.test(s)) s += eanKontrol(s);
    if (!/^\d{13}$/.test(s) || eanKontrol(s.slice(0, 12)) !== +s.charAt(12)) return null;
    var p = EP[+s.charAt(0)], b = '101';
    for (var i = 1; i <= 6; i++) b += (p.charAt(i - 1) === 'L' ? EL : EG)[+s.charAt(i)];
    b += '01010';
    for (i = 7; i <= 12; i++) b += ER[+s.charAt(i)];
    return { bit: b + '101', yazi: s, tur: 'ean13' };
  }

  function ean8(s) {
    if (/^\d{7}$/.test(s)) s += eanKontrol(s);
    if (!/^\d{8}$/.test(s) || eanKontrol(s.slice(0, 7)) !== +s.charAt(7)) return null;
    var b = '101';
    for (var i = 0; i < 4; i++) b += EL[+s.charAt(i)];
    b += '01010';
    for (i = 4; i < 8; i++) b += ER[+s.charAt(i)];
    return { bit: b + '101', yazi: s, tur: 'ean8' };
  }

  // Code 128 symbol values with the shortest standard choice of code sets: set C for runs of
  // digit pairs (4 or more digits at either end, 6 or more inside), set B for the rest; a run of
  // odd length leaves its first digit (or, at the start, its last) to set B.
  function code128Degerleri(s) {
    function rakamlar(i) {
      var j = i;
      while (j < s.length && s.charCodeAt(j) >= 48 && s.charCodeAt(j) <= 57) j++;
      return j - i;
    }
    var n = rakamlar(0), c = n >= 4 || (n === s.length && n % 2 === 0), v = [c ? 105 : 104], i = 0;
    while (i < s.length) {
      if (c) {
        if (rakamlar(i) >= 2) { v.push(+s.substr(i, 2)); i += 2; } else { v.push(100); c = false; }
        continue;
      }
      var r = rakamlar(i);
      if (r >= 6 || (r >= 4 && i + r === s.length)) {
        if (r % 2) v.push(s.charCodeAt(i++) - 32);
        v.push(99);
        c = true;
        continue;
      }
      v.push(s.charCodeAt(i++) - 32);
    }
    return v;
  }

  function code128(s) {
    if (!s || /[^\x20-\x7e]/.test(s)) return null;
    var degerler = code128Degerleri(s), i;
    var kontrol = degerler[0];
    for (i = 1; i < degerler.length; i++) kontrol += degerler[i] * i;
    degerler.push(kontrol % 103, 106);
    var b = '';
    degerler.forEach(function (v) {
      var w = C128[v];
      for (var k = 0; k < w.length; k++) b += (k % 2 ? '0' : '1').repeat(+w.charAt(k));
    });
    return { bit: b, yazi: s, tur: 'code128' };
  }

  // barkodCoz(code) → {bit, yazi, tur} or null
  function barkodCoz(v) {
    var s = (v ? String(v) : '').trim();
    if (s.length === 13 || /^\d{12}$/.test(s)) return ean13(s) || code128(s);
    if (/^\d{7,8}$/.test(s)) return ean8(s) || code128(s);
    return code128(s);
  }

  // barkodSvg(code, withText) → SVG markup, or "" when the code cannot be drawn
  function barkodSvg(v, yaziIle) {
    var k = barkodCoz(v);
    if (!k) return '';
    var yazi = yaziIle !== false, n = k.bit.length, gen = n + 18;
    var ean = k.tur !== 'code128';
    var orta = k.tur === 'ean13' ? 45 : 31;
    var yol = '';
    for (var i = 0; i < n;) {
      if (k.bit.charAt(i) !== '1') { i++; continue; }
      var j = i;
      while (j < n && k.bit.charAt(j) === '1') j++;
      var uzun = ean && (i < 3 || (i >= orta && i <= orta + 4) || i >= n - 3);
      var w = j - i, h = uzun ? 51 : 46;
      yol += 'M' + (9 + i) + ',0h' + w + 'v' + h + 'h-' + w + 'z';
      i = j;
    }
    var metin = '';
    if (yazi) {
      if (k.tur === 'ean13') {
        var yazi13 = ' y="56" font-family="monospace" font-size="9.5"';
        metin = '<text x="4"' + yazi13 + '>' + k.yazi.charAt(0) + '</text>' +
          '<text x="33" text-anchor="middle" letter-spacing="1.6"' + yazi13 + '>' + k.yazi.slice(1, 7) + '</text>' +
          '<text x="79" text-anchor="middle" letter-spacing="1.6"' + yazi13 + '>' + k.yazi.slice(7) + '</text>';
      } else {
        metin = '<text x="' + gen / 2 + '" y="56" text-anchor="middle" font-family="monospace" font-size="9">' + esc(k.yazi) + '</text>';
      }
    }
    return '<svg class="bk" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + gen + ' ' + (yazi ? 58 : 51) +
      '" preserveAspectRatio="none"><path fill="#000" d="' + yol + '"/>' + metin + '</svg>';
  }

  // Quiet zones (modules, left and right) that a scanner needs white beside the bars.
  var SESSIZ = { ean13: [11, 7], ean8: [7, 7], code128: [10, 10] };

  // barkodBaski(result of barkodCoz, {modul, nokta, bar, yazi, sol, kayma}) → SVG for the printer.
  // One module is one unit at a true size of `modul` mm, a whole number (`nokta`) of printer dots,
  // so every bar edge falls on the dot grid; each bar is drawn 0.3 dot narrower on both sides
  // (bar width reduction), so that neither the ink spread of a print head nor a rasteriser that
  // blackens every touched dot makes it a dot wider. The quiet zones are part of the box, `bar` mm
  // is the bars' height, `yazi` (mm, type size) puts the digits under them (EAN in its standard
  // groups, Code 128 centred), `sol` mm is the box's left margin. The browser puts the box on a whole CSS pixel,
  // so the symbol is moved inside it by `kayma` mm to reach the dot the caller chose.
  function barkodBaski(k, o) {
    var q = SESSIZ[k.tur], n = k.bit.length, gen = q[0] + n + q[1], ean = k.tur !== 'code128', modul = o.modul;
    var r4 = function (v) { return Math.round(v * 10000) / 10000; };
    var f = o.yazi ? o.yazi / modul : 0;  // the digits' type size in modules
    var hb = r4(o.bar / modul), uzat = ean ? r4(f * 0.5) : 0, boy = r4(hb + f * 1.1), kis = r4(0.3 / (o.nokta || 1e9));
    var orta = k.tur === 'ean13' ? 45 : 31, yol = '';
    for (var i = 0; i < n;) {
      if (k.bit.charAt(i) !== '1') { i++; continue; }
      var j = i;
      while (j < n && k.bit.charAt(j) === '1') j++;
      var uzun = ean && (i < 3 || (i >= orta && i <= orta + 4) || i >= n - 3);
      yol += 'M' + r4(q[0] + i + kis) + ',0h' + r4(j - i - 2 * kis) + 'v' + (uzun ? hb + uzat : hb) + 'h-' + r4(j - i - 2 * kis) + 'z';
      i = j;
    }
    var metin = '';
    if (o.yazi) {
      var y = ' y="' + r4(hb + f * 0.95) + '" font-family="monospace" font-size="' + r4(f) + '" fill="#000"';
      var grup = function (x, uz, t) { return '<text x="' + (q[0] + x) + '" textLength="' + uz + '" lengthAdjust="spacing"' + y + '>' + t + '</text>'; };
      if (k.tur === 'ean13') {
        metin = '<text x="' + (q[0] - 1.5) + '" text-anchor="end"' + y + '>' + k.yazi.charAt(0) + '</text>' +
          grup(5, 38, k.yazi.slice(1, 7)) + grup(52, 38, k.yazi.slice(7));
      } else if (k.tur === 'ean8') {
        metin = grup(5, 24, k.yazi.slice(0, 4)) + grup(38, 24, k.yazi.slice(4));
      } else {
        metin = '<text x="' + gen / 2 + '" text-anchor="middle"' + y + '>' + esc(k.yazi) + '</text>';
      }
    }
    var vx = -r4((o.kayma || 0) / modul);
    return '<svg class="bk" xmlns="http://www.w3.org/2000/svg" viewBox="' + vx + ' 0 ' + (gen - vx) + ' ' + boy +
      '" preserveAspectRatio="none" style="width:' + r4((gen - vx) * modul) + 'mm;height:' + r4(boy * modul) + 'mm;margin-left:' +
      r4(o.sol || 0) + 'mm" data-modul="' + modul + '" data-sessiz="' + q[0] + ',' + q[1] +
      '"><path fill="#000" shape-rendering="crispEdges" d="' + yol + '"/>' + metin + '</svg>';
  }

  // ---- merging a document that another writer changed since we read it ----------------------
  function ayni(a, b) { return JSON.stringify(a) === JSON.stringify(b); }
  function nesneMi(x) { return x !== null && typeof x === 'object' && !Array.isArray(x); }

  // degisimleriIsaretle(base list, our list, now) → our list, with `degisti` = now set on every
  // product that is new or differs from the base (the per-product change time the merge compares).
  // The page's own objects are marked, so that an unchanged product matches the written base later.
  function degisimleriIsaretle(taban, bizim, simdi) {
    var eski = {};
    (Array.isArray(taban) ? taban : []).forEach(function (u) { if (nesneMi(u)) eski[u.id] = JSON.stringify(u); });
    bizim.forEach(function (u) {
      if (nesneMi(u) && eski[u.id] !== JSON.stringify(u)) u.degisti = simdi;
    });
    return bizim;
  }

  // belgeBirlestir(base, ours, theirs, now) → { deger, kaybeden }: the document as both writers
  // meant it. Lists of objects with `id` (the product list) merge per product: changed by one side,
  // that side; by both, per field, where a field both changed takes the later `degisti`; added by
  // either, kept; deleted by one side, gone unless the other changed it after `now`. Objects merge per field (ours where we changed it). Anything
  // else: ours. `kaybeden` counts our changes that gave way to a later one of the other side.
  function belgeBirlestir(taban, bizim, onlar, simdi) {
    var kaybeden = 0;
    if (Array.isArray(bizim) && Array.isArray(onlar) && bizim.concat(onlar).every(function (u) { return nesneMi(u) && u.id != null; })) {
      var t = {}, b = {}, o = {};
      (Array.isArray(taban) ? taban : []).forEach(function (u) { if (nesneMi(u)) t[u.id] = u; });
      bizim.forEach(function (u) { b[u.id] = u; });
      onlar.forEach(function (u) { o[u.id] = u; });
      var sonuc = [], konan = {};
      var sec = function (id) {
        var tu = t[id], bu = b[id], ou = o[id];
        var bizDegisti = !ayni(tu, bu), onlarDegisti = !ayni(tu, ou);
        if (!bizDegisti) return ou;
        if (!onlarDegisti) return bu;
        if (bu && ou) {
          // Both changed it: field by field, a field changed by one side only takes that side;
          // a field both changed takes the later change.
          var onlarSonra = (Number(ou.degisti) || 0) > (Number(bu.degisti) || 0);
          var sonra = onlarSonra ? ou : bu, once = onlarSonra ? bu : ou, tt = tu || {}, m = {}, a;
          for (a in sonra) m[a] = sonra[a];
          for (a in once) {
            if (a === 'degisti' || ayni(once[a], tt[a])) continue;
            if (ayni(sonra[a], tt[a])) m[a] = once[a];
            else if (onlarSonra && !ayni(sonra[a], once[a])) kaybeden++;
          }
          return m;
        }
        if (!bu) {  // we deleted it; they changed it
          if ((Number(ou.degisti) || 0) > simdi) { kaybeden++; return ou; }
          return undefined;
        }
        // they deleted it; we changed (or added) it
        return bu;
      };
      bizim.concat(onlar).forEach(function (u) {
        if (konan[u.id]) return;
        konan[u.id] = 1;
        var v = sec(u.id);
        if (v) sonuc.push(v);
      });
      return { deger: sonuc, kaybeden: kaybeden };
    }
    if (nesneMi(bizim) && nesneMi(onlar)) {
      var tn = nesneMi(taban) ? taban : {}, n = {};
      for (var a in onlar) n[a] = onlar[a];
      for (var k in bizim) {
        if (ayni(tn[k], bizim[k])) continue;  // not ours to decide
        if (!ayni(tn[k], onlar[k]) && !ayni(onlar[k], bizim[k])) {
          // both changed one field: objects inside merge in turn, anything else is ours
          if (nesneMi(bizim[k]) && nesneMi(onlar[k])) {
            var ic = belgeBirlestir(tn[k], bizim[k], onlar[k], simdi);
            n[k] = ic.deger;
            kaybeden += ic.kaybeden;
            continue;
          }
        }
        n[k] = bizim[k];
      }
      for (var s in tn) if (!(s in bizim) && ayni(tn[s], onlar[s])) delete n[s];  // we removed it
      return { deger: n, kaybeden: kaybeden };
    }
    return { deger: bizim, kaybeden: 0 };
  }

  // ---- stored documents as they may be found (other programs, older versions, hand edits) ---------
  var METIN_ALANLARI = ['id', 'ad', 'barkod', 'kategori', 'raf', 'birim', 'mensei', 'erpKod', 'kaynak'];
  var SAYI_ALANLARI = ['fiyat', 'eski', 'miktar', 'fiyatTarih', 'degisti', 'basildi'];

  // urunDuzelt(value) → a product whose known fields have their types (text stays text, numbers
  // numbers: a convertible value is converted, anything else falls back), or null for a non-object;
  // fields it does not know are kept
  function urunDuzelt(u) {
    if (!nesneMi(u)) return null;
    // copied only when something is to change: a sound list of 50,000 products is read as it is
    var k = u, i, f, v;
    var yaz = function (alan, deger, sil) {
      if (k === u) { k = {}; for (var a in u) k[a] = u[a]; }
      if (sil) delete k[alan]; else k[alan] = deger;
    };
    for (i = 0; i < METIN_ALANLARI.length; i++) {
      f = METIN_ALANLARI[i];
      if (!(f in k) || typeof k[f] === 'string') continue;
      v = k[f];
      if (typeof v === 'number' && isFinite(v)) yaz(f, String(v));
      else if (f === 'id') yaz(f, 0, true);  // the page gives it a new one
      else yaz(f, '');
    }
    for (i = 0; i < SAYI_ALANLARI.length; i++) {
      f = SAYI_ALANLARI[i];
      if (!(f in k) || (typeof k[f] === 'number' && isFinite(k[f]))) continue;
      v = k[f];
      if (f === 'fiyat' || f === 'eski' || f === 'miktar') yaz(f, typeof v === 'string' ? sayi(v) : 0);
      else if (typeof v === 'string' && v.trim() !== '' && isFinite(Number(v))) yaz(f, Number(v));  // a time as text
      else yaz(f, 0, true);
    }
    if ('adet' in k && !(typeof k.adet === 'number' && isFinite(k.adet))) yaz('adet', Math.max(1, Math.round(sayi(k.adet)) || 1));
    if ('fiyatGecmisi' in k && !Array.isArray(k.fiyatGecmisi)) yaz('fiyatGecmisi', 0, true);  // entries are read one by one
    return k;
  }

  // urunListesiDuzelt(value) → the product list: non-objects dropped, each product's types set
  function urunListesiDuzelt(l) {
    if (!Array.isArray(l)) return [];
    var out = [];
    for (var i = 0; i < l.length; i++) {
      var u = urunDuzelt(l[i]);
      if (u) out.push(u);
    }
    return out;
  }

  // kaynakDuzelt(value) → the ERP connection record with its types: code, company and the switch
  // as text/boolean, the last sync time and count as numbers (dropped when unreadable)
  function kaynakDuzelt(k) {
    if (!nesneMi(k)) return {};
    var r = {}, a;
    for (a in k) r[a] = k[a];
    if ('jeton' in r) r.jeton = typeof r.jeton === 'string' ? r.jeton : '';
    if ('firma' in r) r.firma = typeof r.firma === 'string' ? r.firma : (r.firma == null ? '' : String(r.firma));
    if ('oto' in r && typeof r.oto !== 'boolean') r.oto = r.oto !== 'false' && r.oto !== 0 && r.oto !== null;
    if ('son' in r && !(typeof r.son === 'number' && isFinite(r.son) && r.son > 0)) delete r.son;
    if ('adet' in r && !(typeof r.adet === 'number' && isFinite(r.adet))) r.adet = sayi(r.adet);
    return r;
  }

  var uyeler = {
    sayi: sayi, para: para, esc: esc, kucuk: kucuk, kimlik: kimlik, ALAN: ALAN, birimCoz: birimCoz, tabloOku: tabloOku,
    erpYaniti: erpYaniti, urunleriCoz: urunleriCoz, iceAktarimOku: iceAktarimOku, satirListesi: satirListesi, ALAN_ADLARI: ALAN_ADLARI,
    katla: katla, sayiOku: sayiOku, sayiBicimi: sayiBicimi, barkodOku: barkodOku, csvYaz: csvYaz, birimFiyat: birimFiyat, erpBirlestir: erpBirlestir, erpBirlesimi: erpBirlesimi, ortam: ortam, kopya: kopya, listeDuzenleyici: listeDuzenleyici, erpKodu: erpKodu,
    ustuneKoy: ustuneKoy, tarihKisa: tarihKisa, tarihSaat: tarihSaat, indirimdeMi: indirimdeMi, indirimYuzde: indirimYuzde,
    barkodDizini: barkodDizini, fiyatHtml: fiyatHtml, belgeBirlestir: belgeBirlestir, degisimleriIsaretle: degisimleriIsaretle,
    urunDuzelt: urunDuzelt, urunListesiDuzelt: urunListesiDuzelt, kaynakDuzelt: kaynakDuzelt,
    kiloFiyati: kiloFiyati, teraziKodu: teraziKodu, GECMIS_GUN: GECMIS_GUN, fiyatGecmisi: fiyatGecmisi, fiyatla: fiyatla, enDusukOnceki: enDusukOnceki,
    EL: EL, EG: EG, ER: ER, EP: EP, C128: C128, eanKontrol: eanKontrol, barkodCoz: barkodCoz, barkodSvg: barkodSvg,
    SESSIZ: SESSIZ, barkodBaski: barkodBaski,
  };
  for (var ad in uyeler) OV[ad] = uyeler[ad];
})(typeof window !== 'undefined' ? window : globalThis);
