/*
 * Embeds a WebView2 browser in a native window and drives it from the UI thread. Embed starts
 * environment creation, then pumps the thread's messages until the controller callback marks the
 * browser ready. The callbacks arrive through small handler objects whose c points back at this
 * Chromium. They chain from EnvironmentCompleted to CreateCoreWebView2ControllerCompleted. Once
 * ready, the page sees a bridge script on every document. Page messages go to MessageCallback and
 * are echoed back, and permission requests are answered from the permissions map.
 */
#include "host/webview2/chromium_win.hpp"

#include <objbase.h>

#include <cstdio>

#include "host/webview2/yukleyici_win.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

namespace {

// The page calls window.external.invoke(s), which posts s to the host, where MessageReceived
// handles it.
constexpr const char* kKopru = "window.external={invoke:s=>window.chrome.webview.postMessage(s)}";

// For example, the prefix "Result: " with 0x80070005 gives "Result: 80070005".
std::string onaltilik(const char* onek, HRESULT hr) {
    char s[96];
    std::snprintf(s, sizeof s, "%s%08x", onek, static_cast<unsigned>(hr));
    return s;
}

// The callers never pass NUL in these texts; should one slip through, the call is skipped
// rather than sending a shortened text.
template <class F> void genisle(const std::string& metin, F f) {
    if (const auto g = genis(metin)) f(g->c_str());
}

}  // namespace

// Gives the system's text followed by the code, as in "... (HRESULT 0x80004005)".
std::string hresultMetni(HRESULT hr) { return sistemMesaji(static_cast<DWORD>(hr)) + onaltilik(" (HRESULT 0x", hr) + ")"; }

// Each handler forwards its callback to the Chromium set in its c by the constructor.
HRESULT OrtamIsleyici::Invoke(HRESULT kod, wv2::ICoreWebView2Environment* ortam) { return c->EnvironmentCompleted(kod, ortam); }
HRESULT DenetciIsleyici::Invoke(HRESULT kod, wv2::ICoreWebView2Controller* d) { return c->CreateCoreWebView2ControllerCompleted(kod, d); }
HRESULT MesajIsleyici::Invoke(wv2::ICoreWebView2* g, wv2::ICoreWebView2WebMessageReceivedEventArgs* a) { return c->MessageReceived(g, a); }
HRESULT IzinIsleyici::Invoke(wv2::ICoreWebView2* g, wv2::ICoreWebView2PermissionRequestedEventArgs* a) {
    return c->PermissionRequested(g, a);
}

Chromium::Chromium() {
    envCompleted_.c = this;
    controllerCompleted_.c = this;
    webMessageReceived_.c = this;
    permissionRequested_.c = this;
}

bool Chromium::Embed(HWND pencere) {
    hwnd_ = pencere;
    std::string veri = DataPath;
    // With no DataPath, the folder under AppData is named by yolAdi from the executable's own
    // path.
    if (veri.empty()) {
        wchar_t ad[MAX_PATH];
        const DWORD n = GetModuleFileNameW(nullptr, ad, MAX_PATH);
        // A zero length means the module path could not be read.
        if (n == 0) return false;
        veri = yolBirlestir({ortamDegiskeni("AppData"), yolAdi(dar(std::wstring_view(ad, n)))});
    }
    const auto g = genis(veri);
    // A folder that cannot be widened is passed as null, leaving WebView2 its default.
    const auto r = CreateCoreWebView2EnvironmentWithOptions(nullptr, g ? g->c_str() : nullptr, nullptr, &envCompleted_);
    if (r.hata()) {
        gunluk("Error calling Webview2Loader: " + r.hata().mesaj());
        return false;
    }
    // Any nonzero HRESULT fails here, including success codes other than S_OK.
    if (r.deger() != 0) {
        gunluk(onaltilik("Result: ", r.deger()));
        return false;
    }
    MSG msg;
    // The completion callbacks are delivered through this thread's messages, so the loop must run
    // until the controller callback sets inited_.
    while (inited_.load() == 0) {
        const BOOL s = GetMessageW(&msg, nullptr, 0, 0);
        if (s == 0) {
            // The quit message came before the browser: pass it on to the loop that follows.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (s == -1) return false;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Init(kKopru);
    return true;
}

HRESULT Chromium::EnvironmentCompleted(HRESULT kod, wv2::ICoreWebView2Environment* ortam) {
    // A failed environment is handed to olumcul rather than returned to Embed.
    if (FAILED(kod)) olumcul(onaltilik("Creating environment failed with ", kod));
    environment_.tut(ortam);
    if (environment_) environment_->CreateCoreWebView2Controller(hwnd_, &controllerCompleted_);
    return S_OK;
}

HRESULT Chromium::CreateCoreWebView2ControllerCompleted(HRESULT kod, wv2::ICoreWebView2Controller* denetci) {
    if (FAILED(kod)) olumcul(onaltilik("Creating controller failed with ", kod));
    controller_.tut(denetci);
    if (controller_) controller_->get_CoreWebView2(webview_.yer());  // get_ hands over a reference
    if (webview_) {
        wv2::EventRegistrationToken t{};
        webview_->add_WebMessageReceived(&webMessageReceived_, &t);
        webview_->add_PermissionRequested(&permissionRequested_, &t);
    }
    // This is set even when no browser was obtained, so Embed's wait always ends once the callback
    // runs.
    inited_.store(1);
    // Applies a Focus request made before the controller existed.
    if (focusOnInit_) Focus();
    return S_OK;
}

HRESULT Chromium::MessageReceived(wv2::ICoreWebView2* gonderen, wv2::ICoreWebView2WebMessageReceivedEventArgs* a) {
    LPWSTR ham = nullptr;
    a->TryGetWebMessageAsString(&ham);  // a message that is not a string leaves the text absent
    const std::string metin = ham ? dar(ham) : std::string();
    if (MessageCallback) korumali("page message handler", [&] { MessageCallback(metin); });
    // The same text is sent back to the page after the callback; a non-string message gets an
    // empty string.
    gonderen->PostWebMessageAsString(ham ? ham : L"");
    // The string was allocated by WebView2 and is freed with CoTaskMemFree.
    if (ham) CoTaskMemFree(ham);
    return S_OK;
}

HRESULT Chromium::PermissionRequested(wv2::ICoreWebView2*, wv2::ICoreWebView2PermissionRequestedEventArgs* a) {
    int tur = 0;
    a->get_PermissionKind(&tur);
    const auto it = permissions.find(tur);
    // Permission kinds missing from the map get IZIN_VARSAYILAN.
    a->put_State(it == permissions.end() ? wv2::IZIN_VARSAYILAN : it->second);
    return S_OK;
}

void Chromium::Eval(const std::string& betik) {
    const auto g = genis(betik);
    // Unlike Init and Navigate, which skip such text silently, a NUL here is handed to olumcul.
    if (!g) olumcul("script for ExecuteScript contains a NUL character");
    webview_->ExecuteScript(g->c_str(), nullptr);
}

void Chromium::Focus() {
    if (controller_) {
        const HRESULT hr = controller_->MoveFocus(0);  // programmatic
        if (FAILED(hr)) gunluk("MoveFocus failed: " + hresultMetni(hr));
    } else {
        // The request is remembered and carried out by the controller callback.
        focusOnInit_ = true;
    }
}

void Chromium::Init(const std::string& betik) {
    genisle(betik, [&](const wchar_t* s) { webview_->AddScriptToExecuteOnDocumentCreated(s, nullptr); });
}

void Chromium::Navigate(const std::string& adres) {
    genisle(adres, [&](const wchar_t* s) { webview_->Navigate(s); });
}

void Chromium::NavigateToString(const std::string& html) {
    genisle(html, [&](const wchar_t* s) { webview_->NavigateToString(s); });
}

Hata Chromium::NotifyParentWindowPositionChanged() {
    // With no controller yet, there is nothing to notify, so this reports success.
    if (!controller_) return {};
    const HRESULT hr = controller_->NotifyParentWindowPositionChanged();
    return FAILED(hr) ? Hata::yeni(hresultMetni(hr)) : Hata{};
}

void Chromium::Resize() {
    if (!controller_) return;
    RECT r{};
    GetClientRect(hwnd_, &r);
    // The browser is sized to fill the window's whole client area.
    controller_->put_Bounds(r);
}

Hata Chromium::Ayarlar(Com<wv2::ICoreWebView2Settings>& ayarlar) {
    if (!webview_) return Hata::yeni("the browser is not ready");
    const HRESULT hr = webview_->get_Settings(ayarlar.yer());
    // A successful call that yields no settings is reported as E_POINTER.
    if (FAILED(hr) || !ayarlar) return Hata::yeni("get_Settings failed: " + hresultMetni(FAILED(hr) ? hr : E_POINTER));
    return {};
}
