#pragma once
// The one function that opens every window of the program.
#include <functional>
#include <string>

#include "host/webview.hpp"
#include "window/pencere_islemleri.hpp"

// Called once on the UI thread, after the standard bindings and the integration script and
// before the page is loaded: adds functions and content of the caller's own. `kapandi` is raised
// before the window is destroyed, for tasks that outlive the call.
using EkBaglamalar = std::function<void(WebView& w, PencereKolu pencere, const std::shared_ptr<DurSinyali>& kapandi)>;

// What a window is asked to be: the one request that travels from the dispatch to the host.
struct PencereIstegi {
    std::string anahtar;  // its placement memory and icon
    std::string adres;    // a web address, or empty for a page the caller sets
    std::string baslik;
    unsigned genislik = 0;
    unsigned yukseklik = 0;
    bool buyuk = false;        // start maximised
    bool kiosk = false;        // the portable host's full-screen kiosk window
    bool yalnizAdres = false;  // the portable host prints the address and opens no browser
};

// Returns when the window has been closed (or at once when it cannot be created).
void pencere(const PencereIstegi& istek, const EkBaglamalar& ek = nullptr);

// The page integration script with the suite's home domain filled in.
std::string entegrasyonBetigi();
// The window title for a page title (`ovBaslik`): the page title joined to the base title.
std::string sayfaBasligi(const std::string& sayfa, const std::string& temel);
