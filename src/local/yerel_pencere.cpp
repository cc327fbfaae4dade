#include "local/yerel_pencere.hpp"

#include <chrono>
#include <thread>

#include "local/depo.hpp"
#include "local/erp.hpp"
#include "ortak/gomulu.hpp"
#include "window/pencere.hpp"
#include "window/pencere_islemleri.hpp"

std::string ortakKutuphane() {
    // Kept as two files so that the pure part loads in Node for its tests; the page gets one text.
    return std::string(gomuluOku("ortak/ov-saf.js").value_or("")) + "\n" + std::string(gomuluOku("ortak/ov-sayfa.js").value_or(""));
}

std::string yerelSayfa(const std::string& anahtar) {
    std::string sayfa(gomuluOku(anahtar == "tarvik" ? "tarvik/tarvik.html" : "raflin/raflin.html").value_or(""));
    const std::string isaret = "<!--ORTAK-->";
    const size_t i = sayfa.find(isaret);
    if (i != std::string::npos) sayfa.replace(i, isaret.size(), "<script>" + ortakKutuphane() + "</script>");
    return sayfa;
}

void yerelPencere(const uygulama& program, const std::string& baslik) {
    const std::string anahtar = program.Anahtar;
    pencere(anahtar, "", baslik, 1366, 860, true, [anahtar](WebView& w, void* hwnd) {
        WebView* wv = &w;
        w.Bind("ovVeri", baglama([](std::string ad) { return veriOku(ad); }));
        w.Bind("ovVeriYaz", baglama([](std::string ad, std::string icerik) { return veriYaz(ad, icerik); }));
        w.Bind("ovDisaKaydet", baglama([](std::string ad, std::string icerik) { return disaKaydet(ad, icerik); }));
        w.Bind("ovSurum", baglama([] { return std::string(surum); }));
        w.Bind("ovErpCek", baglama([](std::string kod) { return erpCek(kod); }));
        // The promise resolves first; the loop ends at the next turn.
        w.Bind("ovKapat", baglama([wv] { wv->Dispatch([wv] { wv->Terminate(); }); }));
        w.SetHtml(yerelSayfa(anahtar));
        if (anahtar == "tarvik") {
            std::thread([wv, hwnd] {
                std::this_thread::sleep_for(std::chrono::milliseconds(900));
                wv->Dispatch([hwnd] {
                    if (!tamEkranMi()) tamEkranDegistir(hwnd);
                });
            }).detach();
        }
    });
}
