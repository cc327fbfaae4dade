#pragma once
// The one function that opens every window of the program.
#include <functional>
#include <string>

#include "host/webview.hpp"
#include "window/pencere_islemleri.hpp"

// Called once on the UI thread, after the standard bindings and the integration script and
// before the page is loaded: adds functions and content of the caller's own. `kapandi` is raised
// before the window is destroyed, for tasks that outlive the call.
using EkBaglamalar = std::function<void(WebView& w, void* pencere, const std::shared_ptr<DurSinyali>& kapandi)>;

// Returns when the window has been closed (or at once when it cannot be created).
void pencere(const std::string& anahtar, const std::string& adres, const std::string& baslik, unsigned genislik, unsigned yukseklik,
             bool buyuk, const EkBaglamalar& ek);

// The page integration script with the suite's home domain filled in.
std::string entegrasyonBetigi();
// The window title for a page title (`ovBaslik`): the page title joined to the base title.
std::string sayfaBasligi(const std::string& sayfa, const std::string& temel);
