#pragma once
// The host window: one top-level window with one browser, its message loop and its queue of
// work for the UI thread. Each host (native Windows window, portable browser host) implements it.
#include <functional>
#include <memory>
#include <string>

#include "host/baglama.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/hata.hpp"

// The system's own window behind a host: an HWND in the native window, the WebView itself in the
// portable host. The type is never completed, so no other pointer passes for it; only the
// host's own files convert it (pencereHwnd/pencereKolu on Windows, pencereWebView/pencereKolu in
// the portable host).
struct YerelPencere;
using PencereKolu = YerelPencere*;

enum class Hint { SizeNormal = 0, SizeFixed = 1, SizeMinimum = 2, SizeMaximum = 3 };

struct HostOptions {
    bool DevTools = false;
    bool ContextMenus = false;
    bool LockBrowserUI = false;
    std::string DataPath;  // browser user-data folder; empty: the host's default
    bool AutoFocus = false;
    std::string Title;
    unsigned Width = 0, Height = 0;  // outer size in pixels; 0 means 640 by 480
    unsigned IconResource = 0;
    bool Centered = false;
    bool Maximized = false;
    // The portable browser host: a full-screen kiosk window where Chromium is found (the native
    // window goes full screen through its page); print the address only and open no browser.
    bool Kiosk = false;
    bool YalnizAdres = false;
    // Called once after the window is made and before it is shown; true: it has shown and placed it.
    std::function<bool(PencereKolu pencere)> BeforeShow;
};

class WebView {
public:
    virtual ~WebView() = default;
    // UI thread only, before the page is loaded (stubs reach documents created later).
    virtual Hata Bind(const std::string& ad, Baglama f) = 0;
    virtual void Destroy() = 0;
    // Any thread: runs `f` on the UI thread, in order.
    virtual void Dispatch(std::function<void()> f) = 0;
    virtual void Eval(const std::string& betik) = 0;
    virtual void Init(const std::string& betik) = 0;
    virtual void Navigate(const std::string& adres) = 0;
    virtual void Run() = 0;
    virtual void SetHtml(const std::string& html) = 0;
    virtual void SetSize(int genislik, int yukseklik, Hint h) = 0;
    virtual void SetTitle(const std::string& baslik) = 0;
    virtual void Terminate() = 0;
    // A script the page runs when the user closes the window (its pending writes, then ovKapat);
    // the window then waits for the page at most about a second. Only the native window needs
    // it: the portable host's page sees its own closing.
    virtual void KapanisBetigi(const std::string&) {}
    virtual PencereKolu Window() = 0;
};

// Binds one of the program's own names. Those are constants, so a refusal is a fault of the
// program: it is logged and the window goes on with its other functions.
inline void bagla(WebView& w, const std::string& ad, Baglama f) {
    if (const Hata h = w.Bind(ad, std::move(f))) gunluk("Bind " + ad + ": " + h.mesaj());
}

// Must run on the UI thread; returns only when the browser is ready, or nothing when it failed.
std::unique_ptr<WebView> NewWithOptions(HostOptions secenekler);
