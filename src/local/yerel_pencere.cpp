#include "local/yerel_pencere.hpp"

#include <chrono>
#include <thread>

#include "local/depo.hpp"
#include "local/erp.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/json_hizli.hpp"
#include "ortak/metin.hpp"
#include "startup/ayarlar.hpp"
#include "window/pencere.hpp"
#include "window/pencere_islemleri.hpp"

std::string ortakKutuphane() {
    // Kept as two files so that the pure part loads in Node for its tests; the page gets one text.
    return std::string(gomuluOku("ortak/ov-saf.js").value_or("")) + "\n" + std::string(gomuluOku("ortak/ov-sayfa.js").value_or(""));
}

namespace {

// The page's own scripts and style sheets are separate files in its folder (so that they can be
// read and tested one by one); the window gets one document, so they are put in line here.
void dosyalariYerlestir(std::string& sayfa, const std::string& klasor, const std::string& bas, const std::string& son,
                        const std::string& ac, const std::string& kapa) {
    for (size_t i = sayfa.find(bas); i != std::string::npos; i = sayfa.find(bas, i)) {
        const size_t ad = i + bas.size();
        const size_t bitis = sayfa.find(son, ad);
        if (bitis == std::string::npos) break;
        const auto icerik = gomuluOku(klasor + sayfa.substr(ad, bitis - ad));
        if (!icerik) {
            i = bitis;
            continue;
        }
        const std::string yeni = ac + std::string(*icerik) + kapa;
        sayfa.replace(i, bitis + son.size() - i, yeni);
        i += yeni.size();
    }
}

}  // namespace

std::string yerelSayfa(const std::string& anahtar) {
    const std::string program = anahtar == "tarvik" ? "tarvik" : "raflin", klasor = program + "/";
    std::string sayfa(gomuluOku(klasor + program + ".html").value_or(""));
    dosyalariYerlestir(sayfa, klasor, "<link rel=\"stylesheet\" href=\"", "\">", "<style>", "</style>");
    dosyalariYerlestir(sayfa, klasor, "<script src=\"", "\"></script>", "<script>", "</script>");
    // The kiosk's factory PIN is a build setting, not part of the page's source.
    std::string pin;
    jsonDizgeYaz(pin, OV_KIOSK_PIN);
    return yerlestir(sayfa, {{"ORTAK", "<script>" + ortakKutuphane() + "</script>"}, {"FABRIKA_PIN", pin}});
}

void yerelPencere(const uygulama& program, const std::string& baslik, bool yalnizAdres) {
    const std::string anahtar = program.Anahtar;
    PencereIstegi istek{anahtar, "", baslik, 1366, 860, true};
    istek.kiosk = anahtar == "tarvik";
    istek.yalnizAdres = yalnizAdres;
    pencere(istek, [anahtar](WebView& w, PencereKolu pen, const std::shared_ptr<DurSinyali>& kapandi) {
        WebView* wv = &w;
        bagla(w, "ovVeri", baglama([](std::string ad) { return veriOku(ad).degerYa(""); }));
        bagla(w, "ovVeriYaz", baglama([](std::string ad, std::string icerik) { return !veriYaz(ad, icerik); }));
        bagla(w, "ovVeriSurumlu", baglama([](std::string ad) { return veriOkuSurumlu(ad); }));
        bagla(w, "ovVeriImza", baglama([](std::string ad) { return veriImzasi(ad); }));
        bagla(w, "ovVeriParca",
              baglama([](std::string oturum, std::string parca, bool ilk) { return !veriParcaEkle(oturum, parca, ilk); }));
        bagla(w, "ovVeriYazParcali", baglama([](std::string ad, std::string oturum, std::string temel) {
                  return Json::parse(veriYazParcali(ad, oturum, temel));
              }));
        bagla(w, "ovVeriYazSurumlu", baglama([](std::string ad, std::string icerik, std::string temel) {
                  return Json::parse(veriYazSurumlu(ad, icerik, temel));
              }));
        bagla(w, "ovDisaKaydet", baglama([](std::string ad, std::string icerik) { return disaKaydet(ad, icerik).degerYa(""); }));
        bagla(w, "ovSurum", baglama([] { return std::string(surum); }));
        bagla(w, "ovErpCek", baglama([](std::string kod) { return erpCek(kod); }));
        // The promise resolves first; the loop ends at the next turn.
        bagla(w, "ovKapat", baglama([wv] { wv->Dispatch([wv] { wv->Terminate(); }); }));
        w.KapanisBetigi("window.ovKapat()");
        w.SetHtml(yerelSayfa(anahtar));
        if (anahtar == "tarvik") {
            // A window closed within this second is gone before the task wakes: it then does nothing.
            std::thread([wv, pen, kapandi] {
                if (kapandi->bekle(900)) return;
                (void)kapandi->durmadiysa([wv, pen] {
                    wv->Dispatch([pen] {
                        if (!tamEkranMi()) tamEkranDegistir(pen);
                    });
                });
            }).detach();
        }
    });
}
