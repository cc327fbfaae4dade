// Without a native window, the window-only operations have nothing to act on; full screen is
// asked of the page (browsers allow it only where the user has just interacted, or in a kiosk
// window, which is full screen already).
#include <atomic>

#include "host/browser/tarayici.hpp"
#include "host/webview.hpp"
#include "ortak/surec.hpp"
#include "window/pencere_islemleri.hpp"

namespace {
std::atomic<bool> tamEkran{false};
}

bool tamEkranDegistir(PencereKolu pencere) {
    const bool yeni = !tamEkran.load();
    tamEkran.store(yeni);
    pencereWebView(pencere)->Eval(
        yeni ? "document.documentElement.requestFullscreen && document.documentElement.requestFullscreen().catch(function () {})"
             : "document.fullscreenElement && document.exitFullscreen().catch(function () {})");
    return yeni;
}
bool tamEkranMi() { return tamEkran.load(); }
void koyuBaslik(PencereKolu) {}
void simgeAta(PencereKolu, const std::string&) {}
void kucult(PencereKolu) {}
std::function<bool(PencereKolu)> yerlesimYukle(const std::string&) { return {}; }
void yerlesimIzle(const std::string&, PencereKolu, std::shared_ptr<DurSinyali>, int) {}
void disariAc(const std::string& adres) { (void)surecBaslat("xdg-open", {adres}); }
