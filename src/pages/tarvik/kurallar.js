// TARVİK's rules without the page: settings and their limits, code look-up, slides, ticker,
// statistics, the kiosk's import and quick price fix, ERP state text, Turkish dates and the PIN
// digest. Node loads this file (after the shared library's pure part) for the tests.
(function (kok) {
  'use strict';
  var OV = kok.OV;

  // ---- settings ------------------------------------------------------------------------------

  function varsayilanAyar() {
    return {
      ad: 'Mağazamız', alt: 'Fiyat gör', sure: 8, bos: 45, sl: 7, renk: '#e11d2e', ses: '1',
      slaytlar: [{ e: 'Kampanya', b: 'Hafta sonu fırsatları', a: "Seçili ürünlerde %20'ye varan indirim" }],
      oto: true, kayan: '', terazi: { onek: '28', kod: 5, tur: 'agirlik', ondalik: 3 },
    };
  }

  // ayarKur(stored) → the defaults with the stored fields laid over them; the limits of the
  // numbers hold for stored values too (a stored 0.2 s would make results vanish at once), and
  // slides that are not objects are dropped, their fields read as text.
  function ayarKur(kayitli) {
    var a = OV.ustuneKoy(varsayilanAyar(), kayitli);
    Object.keys(SINIRLAR).forEach(function (k) { a[k] = sinirla(k, a[k], varsayilanAyar()[k]); });
    var ham = kayitli && typeof kayitli === 'object' && 'slaytlar' in kayitli ? kayitli.slaytlar : a.slaytlar;
    a.slaytlar = (Array.isArray(ham) ? ham : []).filter(function (x) {
      return x !== null && typeof x === 'object' && !Array.isArray(x);
    }).map(function (x) {
      var y = {};
      ['e', 'b', 'a'].forEach(function (f) { y[f] = x[f] == null ? '' : typeof x[f] === 'object' ? '' : String(x[f]); });
      return y;
    });
    a.terazi = teraziKur(a.terazi);
    return a;
  }

  var SINIRLAR = { sure: [3, 60], bos: [10, 600], sl: [3, 60] };
  // sinirla(field, typed) → whole number within the field's limits (unreadable → the lower limit)
  function sinirla(alan, v, yoksa) {
    var s = SINIRLAR[alan], n = parseInt(String(v), 10);
    if (!isFinite(n)) return yoksa === undefined ? s[0] : yoksa;
    return Math.min(s[1], Math.max(s[0], n));
  }

  var RENKLER = [['#e11d2e', 'ORVİKA kırmızı'], ['#16a34a', 'Yeşil'], ['#2563eb', 'Mavi'], ['#ea580c', 'Turuncu'], ['#7c3aed', 'Mor']];

  // acikRenk("#rrggbb") → 70% of the colour and 30% white
  function acikRenk(renk) {
    var m = /^#?([0-9a-f]{6})$/i.exec(String(renk || '').trim());
    if (!m) return '#ea616d';  // that of the default colour
    var n = parseInt(m[1], 16), r = [(n >> 16) & 255, (n >> 8) & 255, n & 255];
    return '#' + r.map(function (c) {
      var x = Math.round(c * 0.7 + 255 * 0.3);
      return (x < 16 ? '0' : '') + x.toString(16);
    }).join('');
  }

  // kayanlar(text) → announcements; kayanSure(list) → seconds for one pass
  function kayanlar(metin) {
    return String(metin || '').split(/\r?\n/).map(function (s) { return s.trim(); }).filter(function (s) { return s; });
  }
  function kayanSure(l) {
    var n = l.reduce(function (t, s) { return t + s.length; }, 0);
    return Math.max(18, n / 6);
  }

  // ---- look-up -------------------------------------------------------------------------------

  // ---- scale labels ------------------------------------------------------------------------
  // A scale prints an in-store EAN-13: prefix (27, 28 or 29 by the store's choice), the item code,
  // then the weight or the price, then the check digit. The store's layout is a setting.

  function teraziKur(t) {
    var v = { onek: '28', kod: 5, tur: 'agirlik', ondalik: 3 };
    if (t && typeof t === 'object' && !Array.isArray(t)) {
      var onek = String(t.onek == null ? '' : t.onek).replace(/\s/g, '');
      if (/^2[0-9](,2[0-9])*$/.test(onek)) v.onek = onek;
      var kod = parseInt(t.kod, 10);
      if (kod >= 4 && kod <= 6) v.kod = kod;
      if (t.tur === 'fiyat' || t.tur === 'agirlik') v.tur = t.tur;
      var o = parseInt(t.ondalik, 10);
      if (o >= 0 && o <= 3) v.ondalik = o;
      else if (t.tur === 'fiyat') v.ondalik = 2;
    }
    return v;
  }

  // teraziCoz(code, layout) → {onek, urunKodu, deger (kg or lira)} or null when the code is no scale label
  function teraziCoz(kod, t) {
    if (!/^\d{13}$/.test(kod) || OV.eanKontrol(kod.slice(0, 12)) !== +kod.charAt(12)) return null;
    var onek = t.onek.split(',').filter(function (o) { return kod.indexOf(o) === 0; })[0];
    if (!onek) return null;
    var d = onek.length, deger = kod.slice(d + t.kod, 12);
    if (!deger.length) return null;
    return { onek: onek, urunKodu: kod.slice(d, d + t.kod), deger: Number(deger) / Math.pow(10, t.ondalik) };
  }

  // teraziAnahtari(product barcode, layout) → the item code a scale prints for it, or ''
  function teraziAnahtari(b, t) {
    if (!/^\d+$/.test(b)) return '';
    if (b.length <= t.kod || (b.length < 8 && /^0+$/.test(b.slice(0, b.length - t.kod)))) return ('000000' + b).slice(-t.kod);
    var onek = t.onek.split(',').filter(function (o) { return b.indexOf(o) === 0; })[0];
    if (onek && (b.length === 13 || b.length === onek.length + t.kod)) return b.slice(onek.length, onek.length + t.kod);
    return '';
  }

  var kiloBicim = new Intl.NumberFormat('tr-TR', { minimumFractionDigits: 3, maximumFractionDigits: 3 });
  function kiloMetni(kg) { return kiloBicim.format(kg) + ' kg'; }

  // tartiSonucu(product, scale reading, layout) → {agirlik kg, fiyat lira, kiloFiyati}
  function tartiSonucu(u, c, t) {
    var kf = OV.kiloFiyati(u);
    if (t.tur === 'fiyat') return { fiyat: c.deger, agirlik: kf > 0 ? c.deger / kf : 0, kiloFiyati: kf };
    return { agirlik: c.deger, fiyat: Math.round(c.deger * kf * 100 + 1e-7) / 100, kiloFiyati: kf };
  }

  // idxKur(products, scale layout) → code → product: the barcode and, for EAN, its completed form;
  // under "T:" the item codes of weighed products
  function idxKur(U, terazi) {
    var idx = {}, t = teraziKur(terazi);
    U.forEach(function (u) {
      if (!u || !u.barkod) return;
      idx[u.barkod] = u;
      var k = OV.barkodCoz(u.barkod);
      if (k && k.yazi !== u.barkod) idx[k.yazi] = u;
      var a = teraziAnahtari(u.barkod, t);
      if (a && !idx['T:' + a]) idx['T:' + a] = u;
    });
    return idx;
  }

  // tartiBul(look-up, code, layout) → {u, tarti} for a scale label of a known product, or null
  function tartiBul(idx, kod, terazi) {
    var t = teraziKur(terazi), c = teraziCoz(kod, t), u = c && idx['T:' + c.urunKodu];
    return u ? { u: u, tarti: tartiSonucu(u, c, t) } : null;
  }

  // bul(look-up, code) → product or null; 12 digits also with a leading 0, 13 starting with 0 also without it
  function bul(idx, kod) {
    if (Object.prototype.hasOwnProperty.call(idx, kod)) return idx[kod];
    if (kod.length === 12 && idx['0' + kod]) return idx['0' + kod];
    if (kod.length === 13 && kod.charAt(0) === '0' && idx[kod.slice(1)]) return idx[kod.slice(1)];
    return null;
  }

  var BIRIMLER = ['adet', 'g', 'kg', 'ml', 'lt', 'm'];
  var sayiBicim = new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 3 });
  // cipler(product) → texts of the result view's chips
  function cipler(u) {
    var c = [], m = OV.sayi(u.miktar);
    if (m) c.push(sayiBicim.format(m) + (BIRIMLER.indexOf(u.birim) >= 0 ? ' ' + u.birim : ''));
    if (u.mensei) c.push('Menşe: ' + u.mensei);
    if (u.raf) c.push('Reyon ' + u.raf);
    if (u.kategori) c.push(u.kategori);
    return c;
  }


  // ---- slides --------------------------------------------------------------------------------

  // slaytListesi(settings, products) → [{e, b, a, eski, fiyat}]
  function slaytListesi(A, U) {
    var l = (A.slaytlar || []).filter(function (s) { return s && s.b; }).map(function (s) { return { e: s.e || 'Kampanya', b: s.b, a: s.a || '' }; });
    if (A.oto) {
      U.filter(OV.indirimdeMi).map(function (u) { return { u: u, r: (OV.sayi(u.eski) - OV.sayi(u.fiyat)) / OV.sayi(u.eski) }; })
        .sort(function (x, y) { return y.r - x.r; }).slice(0, 8).forEach(function (x) {
          l.push({ e: '%' + OV.indirimYuzde(x.u) + ' indirim', b: x.u.ad, a: '', eski: OV.sayi(x.u.eski), fiyat: OV.sayi(x.u.fiyat) });
        });
    }
    return l;
  }

  // ---- statistics ----------------------------------------------------------------------------

  // istatistikKur(stored) → {o: found code → count, y: not-found code → count}: counts that are
  // not numbers go, anything else the document holds stays
  function istatistikKur(s) {
    var nesne = function (x) { return x !== null && typeof x === 'object' && !Array.isArray(x); };
    var sayilar = function (x) {
      var out = {};
      if (nesne(x)) for (var k in x) { var n = OV.sayi(x[k]); if (n > 0 && isFinite(n)) out[k] = Math.round(n); }
      return out;
    };
    var out = {};
    if (nesne(s)) for (var k in s) out[k] = s[k];
    out.o = nesne(s) && nesne(s.o) ? sayilar(s.o) : {};
    out.y = nesne(s) && nesne(s.o) ? sayilar(s.y) : {};  // "o" missing: both emptied, as before
    return out;
  }

  // enCok(statistics, look-up) → up to 30 [name, barcode, count], most first
  function enCok(ist, idx) {
    return Object.keys(ist.o).map(function (b) { return [idx[b] ? idx[b].ad : '—', b, ist.o[b]]; })
      .sort(function (x, y) { return y[2] - x[2]; }).slice(0, 30);
  }
  function bulunamayanSatiri(ist) {
    var k = Object.keys(ist.y).slice(0, 40);
    return 'Bulunamayan barkodlar: ' + (k.length ? k.join(', ') : 'yok');
  }
  function bulunamayanCsv(ist) {
    return ['Barkod;Okutma'].concat(Object.keys(ist.y).map(function (k) { return k + ';' + ist.y[k]; })).join('\r\n');
  }

  // ---- import and quick fix ------------------------------------------------------------------

  // iceAktar(products, rows, ortam) → {urunler (the new list), yeni, guncel, reddedilen}: the kiosk
  // changes only price and name of a known product; the given list and products are not changed
  function iceAktar(U, satirlar, o) {
    var simdi = o.simdi, e = OV.listeDuzenleyici(U), d = OV.barkodDizini(U);
    var s = { urunler: e.liste, yeni: 0, guncel: 0, reddedilen: [] };
    satirlar.forEach(function (r) {
      var bulunan = r.barkod && d[r.barkod];
      if (bulunan) {
        var u = OV.kopya(e.guncel(bulunan));
        if (r.fiyat && r.fiyat !== OV.sayi(u.fiyat)) {
          u = OV.fiyatla(u, r.fiyat, simdi);
          u.eski = r.eski || 0;
          s.guncel++;
        }
        if (r.ad) u.ad = r.ad;
        e.koy(bulunan, u);
      } else if (!r.ad || !(r.fiyat > 0)) {
        s.reddedilen.push({ satir: r.satir, neden: 'listede olmayan ürün için ' + (r.ad ? 'fiyat' : 'ürün adı') + ' yok' });
      } else {
        e.ekle({
          id: o.kimlik(), barkod: r.barkod || '', ad: r.ad, fiyat: r.fiyat, eski: r.eski || 0, birim: r.birim || 'adet',
          miktar: r.miktar || 0, mensei: r.mensei || '', raf: r.raf || '', kategori: r.kategori || '', adet: 1, eklendi: simdi, fiyatTarih: simdi,
          fiyatGecmisi: [[simdi, r.fiyat]],
        });
        s.yeni++;
      }
    });
    return s;
  }

  // hizliFiyat(products, look-up, product found, price, now) → {urunler (the new list), urun} with
  // the product at its new price, or null when the list no longer has it (by barcode, else by id)
  function hizliFiyat(U, idx, secilen, fiyat, simdi) {
    var i = secilen.barkod && idx[secilen.barkod] ? U.indexOf(idx[secilen.barkod]) : -1;
    for (var j = 0; i < 0 && j < U.length; j++) if (U[j].id && U[j].id === secilen.id) i = j;
    if (i < 0) return null;
    var l = U.slice();
    l[i] = OV.fiyatla(U[i], fiyat, simdi);
    return { urunler: l, urun: l[i] };
  }

  // hizliBul(products, look-up, text) → product or null
  function hizliBul(U, idx, metin) {
    var t = String(metin || '').trim();
    if (!t) return null;
    if (Object.prototype.hasOwnProperty.call(idx, t)) return idx[t];
    var k = OV.katla(t);
    if (k.length <= 2) return null;
    for (var i = 0; i < U.length; i++) if (OV.katla(U[i].ad).indexOf(k) >= 0) return U[i];
    return null;
  }

  // ---- texts ---------------------------------------------------------------------------------

  var GUNLER = ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi'];
  var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
  function iki(n) { return (n < 10 ? '0' : '') + n; }
  function saat(t) { return iki(t.getHours()) + ':' + iki(t.getMinutes()); }
  function gun(t) { return GUNLER[t.getDay()] + ', ' + t.getDate() + ' ' + AYLAR[t.getMonth()]; }

  function erpDurum(K) {
    if (K && K.son) return '· son eşitleme ' + OV.tarihSaat(K.son) + (K.adet ? ' · ' + K.adet + ' ürün' : '');
    if (K && K.jeton) return '· henüz eşitlenmedi';
    return '';
  }

  // ---- PIN digest: PBKDF2 with SHA-256 ---------------------------------------------------------
  // Web Crypto does it where the page has it; the same function in plain script stands in where it
  // does not, so a stored digest can always be checked and staff are never locked out.

  var PIN_TUR = 'pbkdf2-sha256', PIN_TEKRAR = 100000;

  var K256 = [
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
  ];
  var H0 = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];

  // One 64-byte block (16 words) into the state h.
  function sikistir(h, w16) {
    var w = new Array(64), i;
    for (i = 0; i < 16; i++) w[i] = w16[i] | 0;
    for (i = 16; i < 64; i++) {
      var a = w[i - 15], b = w[i - 2];
      var s0 = ((a >>> 7) | (a << 25)) ^ ((a >>> 18) | (a << 14)) ^ (a >>> 3);
      var s1 = ((b >>> 17) | (b << 15)) ^ ((b >>> 19) | (b << 13)) ^ (b >>> 10);
      w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
    }
    var A = h[0], B = h[1], C = h[2], D = h[3], E = h[4], F = h[5], G = h[6], H = h[7];
    for (i = 0; i < 64; i++) {
      var S1 = ((E >>> 6) | (E << 26)) ^ ((E >>> 11) | (E << 21)) ^ ((E >>> 25) | (E << 7));
      var t1 = (H + S1 + ((E & F) ^ (~E & G)) + K256[i] + w[i]) | 0;
      var S0 = ((A >>> 2) | (A << 30)) ^ ((A >>> 13) | (A << 19)) ^ ((A >>> 22) | (A << 10));
      var t2 = (S0 + ((A & B) ^ (A & C) ^ (B & C))) | 0;
      H = G; G = F; F = E; E = (D + t1) | 0; D = C; C = B; B = A; A = (t1 + t2) | 0;
    }
    h[0] = (h[0] + A) | 0; h[1] = (h[1] + B) | 0; h[2] = (h[2] + C) | 0; h[3] = (h[3] + D) | 0;
    h[4] = (h[4] + E) | 0; h[5] = (h[5] + F) | 0; h[6] = (h[6] + G) | 0; h[7] = (h[7] + H) | 0;
  }

  // sha256(bytes, state to start from, bytes already hashed before) → 8 words
  function sha256(b, bas, onceki) {
    var h = (bas || H0).slice(), n = b.length, toplam = n + (onceki || 0);
    var l = ((n + 9 + 63) >> 6) << 6, m = new Uint8Array(l);
    m.set(b);
    m[n] = 0x80;
    var bit = toplam * 8;
    m[l - 4] = (bit >>> 24) & 255; m[l - 3] = (bit >>> 16) & 255; m[l - 2] = (bit >>> 8) & 255; m[l - 1] = bit & 255;
    m[l - 5] = Math.floor(bit / 4294967296) & 255;
    var w = new Array(16);
    for (var o = 0; o < l; o += 64) {
      for (var i = 0; i < 16; i++) w[i] = (m[o + 4 * i] << 24) | (m[o + 4 * i + 1] << 16) | (m[o + 4 * i + 2] << 8) | m[o + 4 * i + 3];
      sikistir(h, w);
    }
    return h;
  }

  function kelimeBayt(h) {
    var b = new Uint8Array(h.length * 4);
    for (var i = 0; i < h.length; i++) { b[4 * i] = h[i] >>> 24; b[4 * i + 1] = (h[i] >>> 16) & 255; b[4 * i + 2] = (h[i] >>> 8) & 255; b[4 * i + 3] = h[i] & 255; }
    return b;
  }

  // pbkdf2Saf(password bytes, salt bytes, iterations) → 32 bytes (one block of PBKDF2-HMAC-SHA256)
  function pbkdf2Saf(parola, tuz, tekrar) {
    var anahtar = parola.length > 64 ? kelimeBayt(sha256(parola)) : parola;
    var ip = new Uint8Array(64), op = new Uint8Array(64);
    for (var i = 0; i < 64; i++) { ip[i] = (anahtar[i] || 0) ^ 0x36; op[i] = (anahtar[i] || 0) ^ 0x5c; }
    // The padded key blocks are hashed once; every HMAC afterwards starts from these states.
    var icBas = blokDurumu(ip), disBas = blokDurumu(op);
    function hmac(mesaj) {
      var ic = kelimeBayt(sha256(mesaj, icBas, 64));
      return kelimeBayt(sha256(ic, disBas, 64));
    }
    var ilk = new Uint8Array(tuz.length + 4);
    ilk.set(tuz);
    ilk[tuz.length + 3] = 1;
    var u = hmac(ilk), t = u.slice();
    for (var k = 1; k < tekrar; k++) {
      u = hmac(u);
      for (var j = 0; j < 32; j++) t[j] ^= u[j];
    }
    return t;
  }
  function blokDurumu(blok) {
    var h = H0.slice(), w = new Array(16);
    for (var i = 0; i < 16; i++) w[i] = (blok[4 * i] << 24) | (blok[4 * i + 1] << 16) | (blok[4 * i + 2] << 8) | blok[4 * i + 3];
    sikistir(h, w);
    return h;
  }

  function hex(b) {
    var s = '';
    for (var i = 0; i < b.length; i++) s += (b[i] < 16 ? '0' : '') + b[i].toString(16);
    return s;
  }
  function hexBayt(s) {
    var b = new Uint8Array(s.length / 2);
    for (var i = 0; i < b.length; i++) b[i] = parseInt(s.substr(2 * i, 2), 16);
    return b;
  }
  function utf8(s) {
    return typeof TextEncoder === 'function' ? new TextEncoder().encode(s) : Uint8Array.from(unescape(encodeURIComponent(s)), function (c) { return c.charCodeAt(0); });
  }

  // pinOzu(PIN, salt hex, crypto or null) → promise of the digest in hex
  function pinOzu(pin, tuz, kripto) {
    var parola = utf8(String(pin)), tuzB = hexBayt(tuz);
    var ince = kripto && kripto.subtle;
    if (ince) {
      return ince.importKey('raw', parola, 'PBKDF2', false, ['deriveBits'])
        .then(function (k) { return ince.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: tuzB, iterations: PIN_TEKRAR }, k, 256); })
        .then(function (b) { return hex(new Uint8Array(b)); }, function () { return hex(pbkdf2Saf(parola, tuzB, PIN_TEKRAR)); });
    }
    return Promise.resolve(hex(pbkdf2Saf(parola, tuzB, PIN_TEKRAR)));
  }

  function yeniTuz(kripto) {
    var b = new Uint8Array(16);
    if (kripto && kripto.getRandomValues) kripto.getRandomValues(b);
    else for (var i = 0; i < 16; i++) b[i] = Math.floor(Math.random() * 256);
    return hex(b);
  }

  // pinKaydi(PIN, crypto) → promise of the record kept for a PIN: its salted digest
  function pinKaydi(pin, kripto) {
    var tuz = yeniTuz(kripto);
    return pinOzu(pin, tuz, kripto).then(function (oz) { return { tur: PIN_TUR, tekrar: PIN_TEKRAR, tuz: tuz, oz: oz }; });
  }
  // pinli(settings, PIN record) → new settings that keep only the digest (an older clear PIN goes)
  function pinli(A, kayit) {
    var y = OV.kopya(A, { pinOz: kayit });
    delete y.pin;
    return y;
  }

  // pinDogru(settings, entered PIN, factory PIN, crypto) → promise of a truth value
  function pinDogru(A, giris, fabrika, kripto) {
    var o = A.pinOz;
    if (o && o.tur === PIN_TUR && o.tuz && o.oz) return pinOzu(giris, o.tuz, kripto).then(function (x) { return x === o.oz; });
    if (/^\d{4}$/.test(String(A.pin || ''))) return Promise.resolve(String(A.pin) === giris);  // an older document
    return Promise.resolve(giris === fabrika);
  }
  function fabrikaPiniMi(A) { return !(A.pinOz && A.pinOz.oz) && !/^\d{4}$/.test(String(A.pin || '')); }

  kok.TAR = {
    varsayilanAyar: varsayilanAyar, ayarKur: ayarKur, sinirla: sinirla, RENKLER: RENKLER, acikRenk: acikRenk,
    kayanlar: kayanlar, kayanSure: kayanSure, idxKur: idxKur, bul: bul, cipler: cipler,
    teraziKur: teraziKur, teraziCoz: teraziCoz, kiloMetni: kiloMetni, teraziAnahtari: teraziAnahtari, tartiSonucu: tartiSonucu, tartiBul: tartiBul,
    slaytListesi: slaytListesi, istatistikKur: istatistikKur, enCok: enCok,
    bulunamayanSatiri: bulunamayanSatiri, bulunamayanCsv: bulunamayanCsv, iceAktar: iceAktar, hizliFiyat: hizliFiyat, hizliBul: hizliBul,
    saat: saat, gun: gun, erpDurum: erpDurum,
    sha256: sha256, kelimeBayt: kelimeBayt, pbkdf2Saf: pbkdf2Saf, pinOzu: pinOzu, pinKaydi: pinKaydi, pinli: pinli, pinDogru: pinDogru,
    fabrikaPiniMi: fabrikaPiniMi, hex: hex, PIN_TEKRAR: PIN_TEKRAR,
  };
})(typeof window !== 'undefined' ? window : globalThis);
