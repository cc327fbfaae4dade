// Runs at the start of every document of every program window: marks the page as running in the
// desktop shell, keeps the suite's addresses in the window and sends others to the default
// browser, turns new windows into navigation, reports the title and adds desktop keys and zoom.
// The placeholder in ANA_ALAN is replaced by the suite's home domain when the program registers the script.
window.ORVIKA_MASAUSTU = true;
(function () {
  var ANA_ALAN = '{{ANA_ALAN}}';
  var ZOOM_ANAHTARI = 'ov.zoom';

  function cozumle(adres) {
    try {
      return new URL(adres, document.baseURI);
    } catch (e) {
      return null;
    }
  }

  // Addresses that stay in the window: the suite's own hosts and the current page's host;
  // schemes other than the web ones stay with the browser, except mail and telephone.
  function icMi(adres) {
    var u = cozumle(adres);
    if (!u) return true;
    if (u.protocol !== 'http:' && u.protocol !== 'https:') return u.protocol !== 'mailto:' && u.protocol !== 'tel:';
    var ana = u.hostname.toLowerCase();
    return ana === ANA_ALAN || ana.slice(-(ANA_ALAN.length + 1)) === '.' + ANA_ALAN || u.hostname === location.hostname;
  }

  function disAc(adres) {
    var u = cozumle(adres);
    if (typeof window.ovDisAc === 'function') window.ovDisAc(u ? u.href : String(adres));
  }

  document.addEventListener('click', function (e) {
    var a = e.target && e.target.closest ? e.target.closest('a[href]') : null;
    if (!a || a.hasAttribute('download')) return;
    var href = a.getAttribute('href');
    if (!href || href.charAt(0) === '#') return;
    if (!icMi(href)) {
      e.preventDefault();
      disAc(href);
    } else if (a.getAttribute('target') === '_blank') {
      e.preventDefault();
      var u = cozumle(href);
      if (u) location.href = u.href;
    }
  }, true);

  var tarayiciAc = window.open;
  window.open = function (adres) {
    var metin = adres == null ? '' : String(adres);
    if (metin !== '') {
      if (!icMi(metin)) {
        disAc(metin);
        return null;
      }
      var u = cozumle(metin);
      if (u) location.href = u.href;
      return window;
    }
    return tarayiciAc.apply(window, arguments);
  };

  var zoom = 1;
  try {
    zoom = parseFloat(localStorage.getItem(ZOOM_ANAHTARI)) || 1;
  } catch (e) {
    zoom = 1;
  }

  function zoomAyarla(v) {
    v = Math.floor(v * 100 + 0.5) / 100;
    v = Math.min(1.75, Math.max(0.67, v));
    zoom = v;
    var kok = document.documentElement;
    if (kok) {
      if (v === 1) kok.style.removeProperty('zoom');
      else kok.style.zoom = String(v);
    }
    try {
      localStorage.setItem(ZOOM_ANAHTARI, String(v));
    } catch (e) {
      // storage full or disabled: the zoom still applies to this page
    }
  }

  function kabukMu() {
    return window.__msKabuk === true;
  }

  document.addEventListener('keydown', function (e) {
    if (kabukMu() || e.defaultPrevented) return;
    var ctrl = e.ctrlKey || e.metaKey;
    var k = e.key;
    var islem = null;
    if (k === 'F5' || (ctrl && (k === 'r' || k === 'R'))) islem = function () { location.reload(); };
    else if (k === 'F11') islem = function () { if (typeof window.ovTamEkran === 'function') window.ovTamEkran(); };
    else if (e.altKey && k === 'ArrowLeft') islem = function () { history.back(); };
    else if (e.altKey && k === 'ArrowRight') islem = function () { history.forward(); };
    else if (ctrl && (k === 'p' || k === 'P')) islem = function () { window.print(); };
    else if (ctrl && (k === '+' || k === '=')) islem = function () { zoomAyarla(zoom + 0.1); };
    else if (ctrl && k === '-') islem = function () { zoomAyarla(zoom - 0.1); };
    else if (ctrl && k === '0') islem = function () { zoomAyarla(1); };
    else if (ctrl && (k === 'm' || k === 'M') && typeof window.ovKucult === 'function') islem = function () { window.ovKucult(); };
    if (!islem) return;
    e.preventDefault();
    islem();
  }, true);

  window.addEventListener('wheel', function (e) {
    if (!e.ctrlKey || kabukMu()) return;
    e.preventDefault();
    zoomAyarla(zoom + (e.deltaY < 0 ? 0.1 : -0.1));
  }, { passive: false });

  function basligiBildir() {
    if (typeof window.ovBaslik === 'function') window.ovBaslik(document.title || '');
  }

  document.addEventListener('DOMContentLoaded', function () {
    if (zoom !== 1) zoomAyarla(zoom);
    basligiBildir();
    var t = document.querySelector('title');
    if (t) new MutationObserver(basligiBildir).observe(t, { childList: true });
  });
})();
