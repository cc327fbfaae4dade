// The native host window: a top-level Win32 window with one WebView2 browser, the UI thread's
// message loop and the queue through which other threads reach it.
#include <windows.h>

#include <deque>
#include <map>
#include <shared_mutex>

#include "host/pencere_kolu_win.hpp"
#include "host/webview.hpp"
#include "host/webview2/chromium_win.hpp"
#include "host/webview2/yukleyici.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/win.hpp"

namespace {

class webview;

// Window handle → host window, for the window procedure. Entries are never removed.
std::shared_mutex baglamKilidi;
// When a host is torn down, its handle is left mapped to nullptr rather than erased; wndproc
// treats that the same as an unknown handle.
std::map<HWND, webview*> pencereBaglami;

// Inserts or overwrites. It runs only after CreateWindowExW returns, so messages sent during
// creation, such as WM_CREATE, find no entry and go to DefWindowProcW.
void setWindowContext(HWND h, webview* w) {
    std::unique_lock<std::shared_mutex> k(baglamKilidi);
    pencereBaglami[h] = w;
}
webview* getWindowContext(HWND h) {
    std::shared_lock<std::shared_mutex> k(baglamKilidi);
    const auto it = pencereBaglami.find(h);
    return it == pencereBaglami.end() ? nullptr : it->second;
}

LRESULT CALLBACK wndproc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

class webview final : public WebView {
public:
    // m_ is declared before baglamalar_, so the mutex reference it receives is already
    // constructed. The three callbacks route binding work to the browser's document-start scripts,
    // the UI-thread queue and one-off evaluation.
    explicit webview(const HostOptions& o)
        : autofocus_(o.AutoFocus),
          baglamalar_(m_, {[this](const std::string& s) { browser_.Init(s); }, [this](std::function<void()> f) { Dispatch(std::move(f)); },
                           [this](const std::string& s) { browser_.Eval(s); }}) {}

    // Clearing the context before DestroyWindow sends the resulting WM_DESTROY to DefWindowProcW
    // instead of mesaj, so no quit message is posted.
    ~webview() override {
        // Windows normally live until the process ends; a host window dropped earlier (tests)
        // must not leave its window pointing at freed memory.
        setWindowContext(hwnd_, nullptr);
        if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    }

    // Order matters here. The message callback, data path and permission table go onto browser_
    // before CreateWithOptions embeds it, and mainthread_ is set before Dispatch can post to it.
    // Failing to get the settings or to apply the first two settings ends the process through
    // olumcul; the lock-down calls ignore their results.
    bool olustur(const HostOptions& o) {
        browser_.MessageCallback = [this](const std::string& m) { baglamalar_.msgcb(m); };
        browser_.DataPath = o.DataPath;
        browser_.permissions[wv2::IZIN_PANO_OKUMA] = wv2::IZIN_VER;
        mainthread_ = GetCurrentThreadId();
        if (!CreateWithOptions(o)) return false;

        Com<wv2::ICoreWebView2Settings> ayarlar;
        if (auto h = browser_.Ayarlar(ayarlar)) olumcul(h.mesaj());
        const auto ayarla = [](HRESULT hr, const char* ad) {
            if (FAILED(hr)) olumcul(std::string(ad) + " failed: " + hresultMetni(hr));
        };
        // With DevTools on, the default context menus are enabled whatever ContextMenus says.
        ayarla(ayarlar->put_AreDefaultContextMenusEnabled(o.DevTools || o.ContextMenus), "put_AreDefaultContextMenusEnabled");
        ayarla(ayarlar->put_AreDevToolsEnabled(o.DevTools), "put_AreDevToolsEnabled");
        if (o.LockBrowserUI && !o.DevTools) {
            ayarlar->put_IsStatusBarEnabled(FALSE);
            ayarlar->put_IsZoomControlEnabled(FALSE);
            // Settings3 and Settings6 are only asked for on a runtime whose major version is 100
            // or more. If QueryInterface still fails, that one setting is skipped.
            if (calismaZamaniYeniMi()) {
                Com<wv2::ICoreWebView2Settings3> a3;
                if (SUCCEEDED(ayarlar->QueryInterface(wv2::IID_ICoreWebView2Settings3, reinterpret_cast<void**>(a3.yer()))) && a3)
                    a3->put_AreBrowserAcceleratorKeysEnabled(FALSE);
                Com<wv2::ICoreWebView2Settings6> a6;
                if (SUCCEEDED(ayarlar->QueryInterface(wv2::IID_ICoreWebView2Settings6, reinterpret_cast<void**>(a6.yer()))) && a6)
                    a6->put_IsSwipeNavigationEnabled(FALSE);
            }
        }
        return true;
    }

    Hata Bind(const std::string& ad, Baglama f) override { return baglamalar_.Bind(ad, std::move(f)); }
    void Destroy() override { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }
    // Callable from any thread. The job is queued under m_, and the post to the UI thread happens
    // after the lock is released. The posted thread message has no window; Run picks it up.
    void Dispatch(std::function<void()> f) override {
        {
            std::lock_guard<std::mutex> k(m_);
            dispatchq_.push_back(std::move(f));
        }
        PostThreadMessageW(mainthread_, WM_APP, 0, 0);
    }
    void Eval(const std::string& s) override { browser_.Eval(s); }
    void Init(const std::string& s) override { browser_.Init(s); }
    void Navigate(const std::string& s) override { browser_.Navigate(s); }
    void SetHtml(const std::string& s) override { browser_.NavigateToString(s); }
    // GetMessageW returns -1 on error and 0 for WM_QUIT, so the loop ends on either. A WM_APP has
    // no hwnd, so after its jobs run it falls through to the dispatch steps below.
    void Run() override {
        MSG msg;
        for (;;) {
            if (GetMessageW(&msg, nullptr, 0, 0) == -1) return;  // no message will ever come
            if (msg.message == WM_APP) {
                std::deque<std::function<void()>> isler;
                {
                    std::lock_guard<std::mutex> k(m_);
                    // Swapping the queue out lets jobs run without holding m_. A job that calls
                    // Dispatch adds to the fresh queue, which is drained at the next WM_APP.
                    isler.swap(dispatchq_);
                }
                for (auto& f : isler) f();
            } else if (msg.message == WM_QUIT) {
                return;
            }
            const HWND kok = GetAncestor(msg.hwnd, GA_ROOT);
            // Dialog keys such as Tab are handled against the top-level window and are consumed
            // here instead of being dispatched.
            if (IsDialogMessage(kok, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // Every hint updates the style: SizeFixed removes the resizing frame and maximize box, and the
    // other hints restore them. SizeMaximum and SizeMinimum only record a limit for
    // WM_GETMINMAXINFO. Any other hint treats the numbers as client size: 800×600 grows by the
    // frame and caption from AdjustWindowRect, and SWP_FRAMECHANGED applies the new style.
    void SetSize(int genislik, int yukseklik, Hint h) override {
        LONG_PTR stil = GetWindowLongPtrW(hwnd_, GWL_STYLE);
        if (h == Hint::SizeFixed)
            stil &= ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MAXIMIZEBOX);
        else
            stil |= WS_THICKFRAME | WS_MAXIMIZEBOX;
        SetWindowLongPtrW(hwnd_, GWL_STYLE, stil);
        if (h == Hint::SizeMaximum) {
            maxsz_ = {genislik, yukseklik};
        } else if (h == Hint::SizeMinimum) {
            minsz_ = {genislik, yukseklik};
        } else {
            RECT r{0, 0, genislik, yukseklik};
            AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
            SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            browser_.Resize();
        }
    }
    void SetTitle(const std::string& baslik) override {
        const auto g = genis(baslik);
        // If genis cannot convert the title, the window gets an empty one.
        SetWindowTextW(hwnd_, g ? g->c_str() : L"");
    }
    void Terminate() override { PostQuitMessage(0); }
    void KapanisBetigi(const std::string& betik) override { kapanisBetigi_ = betik; }
    PencereKolu Window() override { return pencereKolu(hwnd_); }

    LRESULT mesaj(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_DESTROY: PostQuitMessage(0); return 0;
            case WM_MOVE:
            // Both position messages only notify the browser, and its result is dropped.
            case WM_MOVING: (void)browser_.NotifyParentWindowPositionChanged(); return 0;
            case WM_SIZE: browser_.Resize(); return 0;
            case WM_ACTIVATE:
                // wp is zero only on deactivation, so every kind of activation refocuses the
                // browser when autofocus is on.
                if (wp != 0 && autofocus_) browser_.Focus();
                return 0;
            case WM_CLOSE:
                // The page may still have a deferred write: it gets a second to make it and end
                // the loop itself (ovKapat); then the window goes in any case.
                if (!kapanisBetigi_.empty() && !kapaniyor_) {
                    // With kapaniyor_ set, a second WM_CLOSE during the wait destroys the window
                    // at once.
                    kapaniyor_ = true;
                    browser_.Eval(kapanisBetigi_);
                    SetTimer(h, kKapanisZamanlayici, 1000, nullptr);
                    return 0;
                }
                DestroyWindow(h);
                return 0;
            case WM_TIMER:
                // Timers other than the closing one keep default handling.
                if (wp != kKapanisZamanlayici) return DefWindowProcW(h, msg, wp, lp);
                KillTimer(h, kKapanisZamanlayici);
                DestroyWindow(h);
                return 0;
            case WM_GETMINMAXINFO: {
                auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
                // A zero in either dimension means no limit was set. A maximum size also caps the
                // maximized size.
                if (maxsz_.x > 0 && maxsz_.y > 0) {
                    mmi->ptMaxSize = maxsz_;
                    mmi->ptMaxTrackSize = maxsz_;
                }
                if (minsz_.x > 0 && minsz_.y > 0) mmi->ptMinTrackSize = minsz_;
                return 0;
            }
            // A click on the frame or caption moves focus from the browser to the top-level
            // window; default handling follows.
            case WM_NCLBUTTONDOWN: SetFocus(h); return DefWindowProcW(h, msg, wp, lp);
            default: return DefWindowProcW(h, msg, wp, lp);
        }
    }

private:
    bool CreateWithOptions(const HostOptions& o) {
        HINSTANCE modul = nullptr;
        GetModuleHandleExW(0, nullptr, &modul);
        const auto simge =
            static_cast<HICON>(LoadImageW(modul, MAKEINTRESOURCEW(o.IconResource), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = wndproc;
        wc.hInstance = modul;
        wc.hIcon = simge;
        wc.hIconSm = simge;
        wc.lpszClassName = L"webview";
        RegisterClassExW(&wc);  // a second window of the process finds the class registered already

        // A zero width or height falls back to 640 or 480.
        const int w = o.Width ? static_cast<int>(o.Width) : 640;
        const int h = o.Height ? static_cast<int>(o.Height) : 480;
        int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
        if (o.Centered) {
            // floorHalf rounds toward minus infinity. A window 2001 wide on a 1920 screen gives
            // floorHalf(-81) = -41, where plain division would give -40.
            x = floorHalf(GetSystemMetrics(SM_CXSCREEN) - w);
            y = floorHalf(GetSystemMetrics(SM_CYSCREEN) - h);
        }
        const auto baslik = genis(o.Title);
        hwnd_ = CreateWindowExW(0, L"webview", baslik ? baslik->c_str() : L"", WS_OVERLAPPEDWINDOW, x, y, w, h, nullptr, nullptr, modul,
                                nullptr);
        if (!hwnd_) return false;
        setWindowContext(hwnd_, this);

        // If BeforeShow returns true, it has shown the window itself; without BeforeShow, or when
        // it returns false, the window is shown here, maximized if asked.
        if (!o.BeforeShow || !o.BeforeShow(pencereKolu(hwnd_))) ShowWindow(hwnd_, o.Maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
        UpdateWindow(hwnd_);
        SetFocus(hwnd_);
        // Embed pumps messages while it waits, so this window already receives messages through
        // wndproc.
        if (browser_.Embed(hwnd_)) {
            browser_.Resize();
            return true;
        }
        // Gone without a quit message: one left in the queue would end the error box that the
        // caller shows next before the user could read it.
        setWindowContext(hwnd_, nullptr);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
        return false;
    }
    static int floorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

    static constexpr UINT_PTR kKapanisZamanlayici = 0x4F56;
    HWND hwnd_ = nullptr;
    DWORD mainthread_ = 0;
    std::string kapanisBetigi_;
    bool kapaniyor_ = false;
    Chromium browser_;
    bool autofocus_;
    POINT maxsz_{0, 0}, minsz_{0, 0};
    std::mutex m_;
    Baglamalar baglamalar_;
    std::deque<std::function<void()>> dispatchq_;
};

// Windows with no live host get default handling, both before setWindowContext runs and after
// teardown.
LRESULT CALLBACK wndproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    webview* w = getWindowContext(h);
    if (!w) return DefWindowProcW(h, msg, wp, lp);
    return w->mesaj(h, msg, wp, lp);
}

}  // namespace

std::unique_ptr<WebView> NewWithOptions(HostOptions o) {
    auto w = std::make_unique<webview>(o);
    if (!w->olustur(o)) {
        // The browser may still hold this host's handlers (an environment on its way); keep it alive.
        (void)w.release();
        return nullptr;
    }
    return w;
}
