/*
 * Logs that the browser host is unbuilt and returns no window.
 */
#include "host/webview.hpp"
#include "ortak/gunluk.hpp"

std::unique_ptr<WebView> NewWithOptions(HostOptions) {
    gunluk("browser host not built yet");
    return nullptr;
}
