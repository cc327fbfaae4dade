/*
 * Builds the launcher page from an embedded HTML template, filling in the web catalogue as
 * script-safe JSON, an object of PNG icons as data URLs, and the version, then shows it in a
 * window. The page calls back through three bindings: one starts an application by key, one
 * installs the suite with the chosen desktop shortcuts, and one reports whether the suite is
 * installed, its version and its folder. Starting an application uses the installed executable
 * when there is one, and the running program otherwise.
 */
#include "install/baslatici.hpp"

#include <nlohmann/json.hpp>

#include "install/kabuk.hpp"
#include "install/kurulum.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/json_hizli.hpp"
#include "ortak/metin.hpp"
#include "startup/katalog.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"
#include "window/pencere.hpp"

namespace {

// Standard base64 with '=' padding, turning three input bytes into four characters; for "Ma", n is
// 0x4D6100, which gives T, W, E and one '='.
std::string base64(std::string_view v) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < v.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(v[i]) << 16 | (i + 1 < v.size() ? static_cast<unsigned char>(v[i + 1]) << 8 : 0) |
                           (i + 2 < v.size() ? static_cast<unsigned char>(v[i + 2]) : 0);
        out += t[n >> 18];
        out += t[(n >> 12) & 63];
        out += i + 1 < v.size() ? t[(n >> 6) & 63] : '=';
        out += i + 2 < v.size() ? t[n & 63] : '=';
    }
    return out;
}

// The catalogue as JSON that may stand inside a script element.
std::string katalogBetikJsonu() { return betikGuvenli(katalogJson(webKatalog())); }

std::string simgeNesnesi() {
    std::string out = "{";
    for (const auto& u : webKatalog()) {
        if (out.size() > 1) out += ",";
        // A missing embedded PNG gives an empty data URL rather than dropping the key from the
        // object.
        out += "\"" + u.Anahtar + "\":\"data:image/png;base64," + base64(gomuluOku("simge/" + u.Anahtar + ".png").value_or("")) + "\"";
    }
    return out + "}";
}

// Counts as installed when the installation check holds or the executable already sits in the
// installation folder.
bool kurulu() { return kuruluMu() || dosyaVar(yolBirlestir({kurulumKlasoru(), "ORVIKA.exe"})); }

}  // namespace

std::string baslaticiSayfasi() {
    const std::string sablon(gomuluOku("baslatici/baslatici.html").value_or(""));
    return yerlestir(sablon, {{"UYGULAMALAR", katalogBetikJsonu()}, {"SIMGELER", simgeNesnesi()}, {"SURUM", std::string(surum)}});
}

void baslatici(bool yalnizAdres) {
    const std::string kendi = calisanProgramYolu().value_or("");
    PencereIstegi istek{"baslatici", "", "ORVİKA Masaüstü", 1080, 720};
    istek.yalnizAdres = yalnizAdres;
    pencere(istek, [kendi, yalnizAdres](WebView& w, void*, const std::shared_ptr<DurSinyali>&) {
        bagla(w, "ovUygulamaAc", baglama([kendi, yalnizAdres](std::string anahtar) {
                  // Keys not in the catalogue are ignored, so the page can start only listed
                  // applications.
                  if (!bul(webKatalog(), anahtar)) return;
                  uygulamaBaslat(kurulu() ? yolBirlestir({kurulumKlasoru(), "ORVIKA.exe"}) : kendi, anahtar, yalnizAdres);
              }));
        bagla(w, "ovKur", baglama([](std::vector<std::string> anahtarlar) {
                  const auto r = kur(anahtarlar);
                  nlohmann::ordered_json j = {{"ok", !r.hata()}, {"mesaj", r.hata() ? r.hata().mesaj() : "Kuruldu: " + r.deger()}};
                  return Json(j);
              }));
        bagla(w, "ovDurum", baglama([] {
                  return Json(nlohmann::ordered_json{{"kurulu", kurulu()}, {"surum", std::string(surum)}, {"klasor", kurulumKlasoru()}});
              }));
        w.SetHtml(baslaticiSayfasi());
    });
}
