/*
 * Opens one program window and blocks until it closes. pencere sets the browser environment and
 * host options, creates the view, applies the dark title bar and icon, binds the page functions,
 * injects the integration script, lets the caller add its own bindings, starts the placement
 * watcher and runs the message loop. After the loop it raises the stop signal and only then
 * destroys the view, so the watcher and the caller's tasks stop reaching the window first.
 */
#include "window/pencere.hpp"

#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/metin.hpp"
#include "startup/ayarlar.hpp"
#include "startup/katalog.hpp"
#include "ortak/klasor.hpp"
#include "startup/mesaj.hpp"
#include "ortak/yol.hpp"
#include "window/adres.hpp"
#include "window/pencere_islemleri.hpp"

std::string entegrasyonBetigi() { return yerlestir(gomuluOku("entegrasyon.js").value_or(""), {{"ANA_ALAN", OV_ALAN}}); }

// The page title is trimmed first. For example, sayfa "  Notes " and temel "ORVİKA" give "Notes —
// ORVİKA". A title that already contains the base is kept as it is, and a blank one gives only the
// base.
std::string sayfaBasligi(const std::string& sayfa, const std::string& temel) {
    const std::string t = kirp(sayfa);
    if (t.empty()) return temel;
    if (t.find(temel) != std::string::npos) return t;
    return t + " — " + temel;
}

void pencere(const PencereIstegi& istek, const EkBaglamalar& ek) {
    const std::string& anahtar = istek.anahtar;
    const std::string& baslik = istek.baslik;
    (void)klasorOlustur(veriKlasoru());
    ortamAyarla("WEBVIEW2_DEFAULT_BACKGROUND_COLOR", "FF0B1120");
    ortamAyarla("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS",
                "--disable-features=msSmartScreenProtection --autoplay-policy=no-user-gesture-required");

    HostOptions o;
    o.DevTools = false;
    o.ContextMenus = true;
    o.LockBrowserUI = true;
    o.DataPath = yolEkle(veriKlasoru(), "wv2");
    o.AutoFocus = true;
    o.Title = baslik;
    o.Width = istek.genislik;
    o.Height = istek.yukseklik;
    o.IconResource = 1;
    o.Centered = true;
    o.Maximized = istek.buyuk;
    o.Kiosk = istek.kiosk;
    o.YalnizAdres = istek.yalnizAdres;
    o.BeforeShow = yerlesimYukle(anahtar);
    auto w = NewWithOptions(o);
    if (!w) {
        mesaj("ORVİKA",
              "Program penceresi açılamadı. Microsoft Edge WebView2 çalışma zamanı gerekli:\n" + std::string(calismaZamaniAdresi()));
        return;
    }
    WebView* wv = w.get();
    const PencereKolu pen = w->Window();
    w->SetSize(900, 600, Hint::SizeMinimum);
    koyuBaslik(pen);
    simgeAta(pen, anahtar);

    // Only https, http, mailto and tel addresses, as rewritten by disAdresi, reach the system's
    // handler; anything else is dropped without a reply to the page.
    bagla(*w, "ovDisAc", baglama([](std::string a) {
        if (const auto d = disAdresi(a)) disariAc(*d);
    }));
    // The combined title is computed before posting and captured by value, and SetTitle itself
    // runs through Dispatch.
    bagla(*w, "ovBaslik",
          baglama([wv, baslik](std::string t) { wv->Dispatch([wv, yeni = sayfaBasligi(t, baslik)] { wv->SetTitle(yeni); }); }));
    // Bindings run on the UI thread, so the toggle is done directly.
    bagla(*w, "ovTamEkran", baglama([pen] { return tamEkranDegistir(pen); }));
    bagla(*w, "velisTamEkran", baglama([pen] { return tamEkranDegistir(pen); }));
    bagla(*w, "velisTamEkranMi", baglama([] { return tamEkranMi(); }));
    bagla(*w, "ovKucult", baglama([wv, pen] { wv->Dispatch([pen] { kucult(pen); }); }));
    bagla(*w, "velisKucult", baglama([wv, pen] { wv->Dispatch([pen] { kucult(pen); }); }));
    bagla(*w, "velisTema", baglama([](bool, std::string) {}));  // the title bar stays dark
    bagla(*w, "velisSurum", baglama([] { return "ORVİKA Masaüstü " + std::string(surum); }));

    w->Init(entegrasyonBetigi());
    const auto dur = std::make_shared<DurSinyali>();
    if (ek) ek(*w, pen, dur);
    yerlesimIzle(anahtar, pen, dur);
    if (!istek.adres.empty()) w->Navigate(istek.adres);
    w->Run();
    dur->kaldir();
    w->Destroy();
}
