#include "host/webview2/yukleyici.hpp"

// The portable host shows pages in the user's own browser and needs no WebView2 runtime.
Sonuc<std::string> GetInstalledVersion() { return {"tarayıcı", {}}; }
std::string kayitliCalismaZamani() { return {}; }
