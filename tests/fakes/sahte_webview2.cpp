// Test double of the WebView2 loader and runtime, built from our own declarations. It records
// what the host asks (scripts, navigations, settings, bounds, focus, posted-back messages) and,
// driven by the test, raises page messages and permission requests. Completions arrive later,
// through this thread's message queue, as the real runtime delivers them.
//
// Environment variables read at each call:
//   SAHTE_WV2_SURUM        version text (default 120.0.2210.91)
//   SAHTE_WV2_SURUM_HR     HRESULT of the version query (hex, default 0)
//   SAHTE_WV2_ORTAM_HR     result of CreateCoreWebView2EnvironmentWithOptions itself
//   SAHTE_WV2_ORTAM_SONUC  result code handed to the environment-completed handler
//   SAHTE_WV2_DENETCI_SONUC result code handed to the controller-completed handler
//   SAHTE_WV2_SAYFA        a file of page messages, one a line, sent in order once the document
//                          is set (a page for another process's window)
//   SAHTE_WV2_DOKUM        a file to which every ExecuteScript text is appended, one a line
#include <windows.h>
#include <objbase.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/webview2/wv2_win.hpp"

// Exports each function unmangled under its own name, so the host's loader calls and the test
// helper's GetProcAddress lookups (for example "SahteKayit") find them by plain text.
#define DISA extern "C" __declspec(dllexport)
// Interface methods the host is not expected to use are stubbed with E_NOTIMPL, so an unexpected
// call fails instead of quietly succeeding.
#define BOS(ad) \
    HRESULT STDMETHODCALLTYPE ad() override { return E_NOTIMPL; }

using namespace wv2;

namespace {

// Guards kayitlar for both sides: the recorders called by the host and the Sahte* functions the
// test calls.
std::mutex kilit;
// Records grouped by kind (for example "Navigate", "Ayar", "Bounds"), each vector in arrival
// order; the test reads them by kind and index through SahteKayitSayisi and SahteKayit.
std::map<std::wstring, std::vector<std::wstring>> kayitlar;

void kaydet(const std::wstring& tur, const std::wstring& metin) {
    std::lock_guard<std::mutex> k(kilit);
    kayitlar[tur].push_back(metin);
}

// Reads the variable afresh on every call, so a test can change the double's behaviour between
// steps; an unset or empty variable gives the default.
std::wstring ortam(const wchar_t* ad, const wchar_t* varsayilan) {
    wchar_t t[512];
    const DWORD n = GetEnvironmentVariableW(ad, t, 512);
    return n ? std::wstring(t, n) : varsayilan;
}
// Parses the variable as hexadecimal with no prefix, e.g. "80004005" gives E_FAIL; unset gives
// "0", that is S_OK, and text that does not parse also gives 0.
HRESULT ortamHr(const wchar_t* ad) { return static_cast<HRESULT>(std::wcstoul(ortam(ad, L"0").c_str(), nullptr, 16)); }

// Out strings go in CoTaskMemAlloc memory because the COM convention has the caller free them with
// CoTaskMemFree; the copy includes the terminating NUL.
wchar_t* kopya(const std::wstring& s) {
    auto* p = static_cast<wchar_t*>(CoTaskMemAlloc((s.size() + 1) * sizeof(wchar_t)));
    std::copy(s.c_str(), s.c_str() + s.size() + 1, p);
    return p;
}

// Records whether a handler object answers QueryInterface as a COM object must: itself for
// IUnknown and for its own interface, nothing for others.
void qiKaydet(const wchar_t* ad, IUnknown* h, REFIID kendi) {
    // The out pointers start null so the checks below can tell whether QueryInterface wrote
    // anything.
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    // An interface id that no handler implements, to check that the handler refuses unknown
    // interfaces.
    const GUID baska = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    // All three answers must hold; evaluation stops at the first failing check, so later queries
    // are then not made.
    const bool tamam = h->QueryInterface(IID_IUnknown, &a) == S_OK && a && h->QueryInterface(kendi, &b) == S_OK && b == h &&
                       h->QueryInterface(baska, &c) == E_NOINTERFACE && !c;
    // Recorded under QueryInterface as, for example, "EnvironmentCompleted=ok" or
    // "EnvironmentCompleted=bad".
    kaydet(L"QueryInterface", std::wstring(ad) + (tamam ? L"=ok" : L"=bad"));
}

// Runs `f` later on the thread that owns the helper window, when its queue is pumped.
LRESULT CALLBACK yardimciPencere(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The private message used only by sonra.
    if (m == WM_APP + 7) {
        // The LPARAM carries the heap copy made by sonra; this procedure owns it from here, runs
        // it once and deletes it.
        auto* f = reinterpret_cast<std::function<void()>*>(l);
        (*f)();
        delete f;
        return 0;
    }
    return DefWindowProcW(h, m, w, l);
}
// Appends one line (UTF-8) to the file named by SAHTE_WV2_DOKUM.
void dokumeYaz(const std::wstring& metin) {
    // Without SAHTE_WV2_DOKUM nothing is written.
    const std::wstring yol = ortam(L"SAHTE_WV2_DOKUM", L"");
    if (yol.empty()) return;
    // Line breaks inside a script become spaces so each ExecuteScript call stays one line in the
    // dump.
    std::wstring tek = metin;
    for (auto& c : tek)
        if (c == L'\n') c = L' ';
    tek += L'\n';
    // First call measures the UTF-8 length in bytes, second call converts into a buffer of that
    // size.
    const int n = WideCharToMultiByte(CP_UTF8, 0, tek.c_str(), static_cast<int>(tek.size()), nullptr, 0, nullptr, nullptr);
    std::string u(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, tek.c_str(), static_cast<int>(tek.size()), u.data(), n, nullptr, nullptr);
    // FILE_APPEND_DATA with OPEN_ALWAYS creates the file if needed and writes at its end; the
    // sharing flags let the test read it while it is open.
    HANDLE h = CreateFileW(yol.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD yazilan = 0;
    WriteFile(h, u.data(), static_cast<DWORD>(u.size()), &yazilan, nullptr);
    CloseHandle(h);
}

// Defers `f` to a later pump of the calling thread's queue, which is how completions reach the
// host after the starting call has returned. The helper window is per thread and made on first use
// there.
void sonra(std::function<void()> f) {
    thread_local HWND h = nullptr;
    if (!h) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = yardimciPencere;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"SahteWebView2";
        RegisterClassW(&wc);
        // A message-only window is never shown and EnumWindows does not list it, so it cannot be
        // mistaken for a process window in surecPenceresi.
        h = CreateWindowExW(0, L"SahteWebView2", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }
    // The function is moved to the heap because the posted message outlives this call;
    // yardimciPencere frees it.
    PostMessageW(h, WM_APP + 7, 0, reinterpret_cast<LPARAM>(new std::function<void()>(std::move(f))));
}

// True for IUnknown or any id in the list; this is the shared QueryInterface test of every object
// below.
template <class... I>
bool birimi(REFIID riid, std::initializer_list<GUID> kimlikler) {
    if (IsEqualIID(riid, IID_IUnknown)) return true;
    for (const auto& k : kimlikler)
        if (IsEqualIID(riid, k)) return true;
    return false;
}

// Every object here is one static instance, so counts are fixed: AddRef and Release never free
// anything and Release never reports zero.
#define SABIT_SAYIM                                              \
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }      \
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

// One object answers every listed settings interface version with the same pointer.
struct Ayarlar final : ICoreWebView2Settings6 {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (birimi(riid, {IID_ICoreWebView2Settings, IID_ICoreWebView2Settings2, IID_ICoreWebView2Settings3, IID_ICoreWebView2Settings4,
                          IID_ICoreWebView2Settings5, IID_ICoreWebView2Settings6})) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    SABIT_SAYIM
#define AYAR(ad)                                                                              \
    HRESULT STDMETHODCALLTYPE get_##ad(BOOL* v) override { *v = TRUE; return S_OK; }          \
    HRESULT STDMETHODCALLTYPE put_##ad(BOOL v) override {                                     \
        kaydet(L"Ayar", std::wstring(L"" #ad "=") + (v ? L"1" : L"0"));                       \
        return ortamHr(L"SAHTE_WV2_AYAR_HR");                                                 \
    }
    AYAR(IsScriptEnabled)
    AYAR(IsWebMessageEnabled)
    AYAR(AreDefaultScriptDialogsEnabled)
    AYAR(IsStatusBarEnabled)
    AYAR(AreDevToolsEnabled)
    AYAR(AreDefaultContextMenusEnabled)
    AYAR(AreHostObjectsAllowed)
    AYAR(IsZoomControlEnabled)
    AYAR(IsBuiltInErrorPageEnabled)
    HRESULT STDMETHODCALLTYPE get_UserAgent(LPWSTR* v) override { *v = kopya(L"sahte"); return S_OK; }
    HRESULT STDMETHODCALLTYPE put_UserAgent(LPCWSTR) override { return S_OK; }
    // Each AYAR property reads back TRUE whatever was put; a put records, for example,
    // "IsScriptEnabled=0" under Ayar and returns the HRESULT in SAHTE_WV2_AYAR_HR, so a test can
    // make every settings write fail.
    AYAR(AreBrowserAcceleratorKeysEnabled)
    AYAR(IsPasswordAutosaveEnabled)
    AYAR(IsGeneralAutofillEnabled)
    AYAR(IsPinchZoomEnabled)
    AYAR(IsSwipeNavigationEnabled)
#undef AYAR
} ayarlar;

// Built on the stack for each event and valid only during the handler's Invoke. Both getters hand
// out metin unchanged, with no quoting or unquoting.
struct MesajArgumanlari final : ICoreWebView2WebMessageReceivedEventArgs {
    std::wstring metin;
    bool metinMi = true;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = birimi(riid, {IID_WebMessageReceivedEventArgs}) ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    SABIT_SAYIM
    HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* u) override { *u = kopya(L"about:blank"); return S_OK; }
    HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR* j) override { *j = kopya(metin); return S_OK; }
    HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* m) override {
        // With metinMi false the message acts as a non-string one: no text and E_INVALIDARG.
        if (!metinMi) {
            *m = nullptr;
            return E_INVALIDARG;
        }
        *m = kopya(metin);
        return S_OK;
    }
};

// durum starts at 0; whatever the host puts during Invoke is what SahteIzinIste returns.
struct IzinArgumanlari final : ICoreWebView2PermissionRequestedEventArgs {
    int tur = 0, durum = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = birimi(riid, {IID_PermissionRequestedEventArgs}) ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    SABIT_SAYIM
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* u) override { *u = kopya(L"about:blank"); return S_OK; }
    HRESULT STDMETHODCALLTYPE get_PermissionKind(int* k) override { *k = tur; return S_OK; }
    HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* v) override { *v = TRUE; return S_OK; }
    HRESULT STDMETHODCALLTYPE get_State(int* s) override { *s = durum; return S_OK; }
    HRESULT STDMETHODCALLTYPE put_State(int s) override {
        durum = s;
        return S_OK;
    }
};

// Keeps only the last handler added for each event; a second add replaces the first and removal is
// not implemented.
struct Tarayici final : ICoreWebView2 {
    ICoreWebView2WebMessageReceivedEventHandler* mesajIsleyici = nullptr;
    ICoreWebView2PermissionRequestedEventHandler* izinIsleyici = nullptr;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = birimi(riid, {IID_ICoreWebView2}) ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    SABIT_SAYIM
    HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** s) override {
        // SAHTE_WV2_AYARLAR_HR makes this fail with a null settings pointer; unset gives the
        // shared settings object.
        const HRESULT hr = ortamHr(L"SAHTE_WV2_AYARLAR_HR");
        *s = FAILED(hr) ? nullptr : &ayarlar;
        return hr;
    }
    BOS(get_Source)
    HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR u) override { kaydet(L"Navigate", u); return S_OK; }
    // Setting the document is what starts the SAHTE_WV2_SAYFA messages; they arrive on later
    // pumps, not within this call.
    HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR h) override {
        kaydet(L"NavigateToString", h);
        sayfaMesajlari();
        return S_OK;
    }
    void sayfaMesajlari();
    BOS(add_NavigationStarting) BOS(remove_NavigationStarting) BOS(add_ContentLoading) BOS(remove_ContentLoading)
    BOS(add_SourceChanged) BOS(remove_SourceChanged) BOS(add_HistoryChanged) BOS(remove_HistoryChanged)
    BOS(add_NavigationCompleted) BOS(remove_NavigationCompleted) BOS(add_FrameNavigationStarting)
    BOS(remove_FrameNavigationStarting) BOS(add_FrameNavigationCompleted) BOS(remove_FrameNavigationCompleted)
    BOS(add_ScriptDialogOpening) BOS(remove_ScriptDialogOpening)
    HRESULT STDMETHODCALLTYPE add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* h, EventRegistrationToken* t) override {
        // Token values are fixed, 2 here and 1 for WebMessageReceived, not unique per
        // registration.
        izinIsleyici = h;
        qiKaydet(L"PermissionRequested", h, IID_PermissionRequestedEventHandler);
        t->value = 2;
        return S_OK;
    }
    BOS(remove_PermissionRequested) BOS(add_ProcessFailed) BOS(remove_ProcessFailed)
    HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(LPCWSTR s, IUnknown*) override { kaydet(L"AddScript", s); return S_OK; }
    BOS(RemoveScriptToExecuteOnDocumentCreated)
    HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR s, IUnknown*) override {
        // The completion handler is ignored and never called; the script text goes both to the
        // records and to the dump file.
        kaydet(L"ExecuteScript", s);
        dokumeYaz(s);
        return S_OK;
    }
    BOS(CapturePreview) BOS(Reload) BOS(PostWebMessageAsJson)
    HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR m) override { kaydet(L"PostWebMessage", m); return S_OK; }
    HRESULT STDMETHODCALLTYPE add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* h, EventRegistrationToken* t) override {
        mesajIsleyici = h;
        qiKaydet(L"WebMessageReceived", h, IID_WebMessageReceivedEventHandler);
        t->value = 1;
        return S_OK;
    }
} tarayici;

// The page of SAHTE_WV2_SAYFA: each line is one message, sent after the ones before it have run.
void Tarayici::sayfaMesajlari() {
    // Without SAHTE_WV2_SAYFA, or when the file cannot be opened, no message is sent.
    const std::wstring yol = ortam(L"SAHTE_WV2_SAYFA", L"");
    if (yol.empty()) return;
    HANDLE h = CreateFileW(yol.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    // One read of at most 64 KiB; anything after that is not seen.
    std::string u(1 << 16, '\0');
    DWORD n = 0;
    ReadFile(h, u.data(), static_cast<DWORD>(u.size()), &n, nullptr);
    CloseHandle(h);
    u.resize(n);
    size_t bas = 0;
    // Only lines ended by '\n' are sent: text after the last newline is dropped, empty lines are
    // skipped, and a '\r' before the newline stays in the message.
    for (size_t son; (son = u.find('\n', bas)) != std::string::npos; bas = son + 1) {
        const std::string satir = u.substr(bas, son - bas);
        if (satir.empty()) continue;
        // First call measures the UTF-16 length, second converts into it.
        std::wstring m(MultiByteToWideChar(CP_UTF8, 0, satir.data(), static_cast<int>(satir.size()), nullptr, 0), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, satir.data(), static_cast<int>(satir.size()), m.data(), static_cast<int>(m.size()));
        // Each line is its own posted job, so the messages arrive in file order and each runs
        // after the host has handled the one before. `m` is captured by value because it ends with
        // this loop.
        sonra([m] {
            // The handler is looked up when the job runs, not when it was queued; with none
            // registered by then the message is lost.
            if (!tarayici.mesajIsleyici) return;
            MesajArgumanlari a;
            a.metin = m;
            a.metinMi = true;
            tarayici.mesajIsleyici->Invoke(&tarayici, &a);
        });
    }
}

// Bounds are recorded as "left,top,right,bottom", e.g. "0,0,800,600"; get_Bounds always answers an
// empty rectangle whatever was put.
struct Denetci final : ICoreWebView2Controller {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = birimi(riid, {IID_ICoreWebView2Controller}) ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    SABIT_SAYIM
    HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL* v) override { *v = TRUE; return S_OK; }
    HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_Bounds(RECT* r) override { *r = {}; return S_OK; }
    HRESULT STDMETHODCALLTYPE put_Bounds(RECT r) override {
        kaydet(L"Bounds", std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," + std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom));
        return S_OK;
    }
    BOS(get_ZoomFactor) BOS(put_ZoomFactor) BOS(add_ZoomFactorChanged) BOS(remove_ZoomFactorChanged) BOS(SetBoundsAndZoomFactor)
    HRESULT STDMETHODCALLTYPE MoveFocus(int neden) override { kaydet(L"MoveFocus", std::to_wstring(neden)); return S_OK; }
    BOS(add_MoveFocusRequested) BOS(remove_MoveFocusRequested) BOS(add_GotFocus) BOS(remove_GotFocus) BOS(add_LostFocus)
    BOS(remove_LostFocus) BOS(add_AcceleratorKeyPressed) BOS(remove_AcceleratorKeyPressed) BOS(get_ParentWindow) BOS(put_ParentWindow)
    HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override { kaydet(L"NotifyParent", L""); return S_OK; }
    BOS(Close)
    HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** w) override {
        *w = &tarayici;
        return S_OK;
    }
} denetci;

// The environment's only working method creates the controller; it records whether a parent window
// was given and checks the handler's QueryInterface.
struct Ortam final : ICoreWebView2Environment {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = birimi(riid, {IID_ICoreWebView2Environment}) ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    SABIT_SAYIM
    HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(HWND pencere, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* h) override {
        kaydet(L"Parent", pencere ? L"window" : L"null");
        qiKaydet(L"ControllerCompleted", h, IID_ControllerCompletedHandler);
        // The call itself always succeeds; SAHTE_WV2_DENETCI_SONUC goes to the completion handler,
        // which receives a null controller for a failing code.
        const HRESULT sonuc = ortamHr(L"SAHTE_WV2_DENETCI_SONUC");
        sonra([h, sonuc] { h->Invoke(sonuc, FAILED(sonuc) ? nullptr : &denetci); });
        return S_OK;
    }
    BOS(CreateWebResourceResponse) BOS(get_BrowserVersionString) BOS(add_NewBrowserVersionAvailable) BOS(remove_NewBrowserVersionAvailable)
} ortamNesnesi;

}  // namespace

// Only an exact S_OK yields a version text; any other code, success codes such as S_FALSE
// included, yields null with that code.
DISA HRESULT STDAPICALLTYPE GetAvailableCoreWebView2BrowserVersionString(PCWSTR, LPWSTR* surum) {
    const HRESULT hr = ortamHr(L"SAHTE_WV2_SURUM_HR");
    *surum = hr == S_OK ? kopya(ortam(L"SAHTE_WV2_SURUM", L"120.0.2210.91")) : nullptr;
    return hr;
}

// Records the user data folder, or "(null)", and checks the completion handler's QueryInterface
// before anything can fail.
DISA HRESULT STDAPICALLTYPE CreateCoreWebView2EnvironmentWithOptions(PCWSTR, PCWSTR veri, IUnknown*,
                                                                       ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* h) {
    kaydet(L"UserDataFolder", veri ? veri : L"(null)");
    qiKaydet(L"EnvironmentCompleted", h, IID_EnvironmentCompletedHandler);
    // A nonzero SAHTE_WV2_ORTAM_HR is returned at once and the handler is never called.
    if (const HRESULT hr = ortamHr(L"SAHTE_WV2_ORTAM_HR")) return hr;
    // Otherwise the call succeeds and SAHTE_WV2_ORTAM_SONUC reaches the handler on a later pump,
    // with a null environment for a failing code.
    const HRESULT sonuc = ortamHr(L"SAHTE_WV2_ORTAM_SONUC");
    sonra([h, sonuc] { h->Invoke(sonuc, FAILED(sonuc) ? nullptr : &ortamNesnesi); });
    return S_OK;
}

DISA HRESULT STDAPICALLTYPE CreateCoreWebView2Environment(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* h) {
    // Forwards with every option null, so the record reads "(null)".
    return CreateCoreWebView2EnvironmentWithOptions(nullptr, nullptr, nullptr, h);
}

DISA HRESULT STDAPICALLTYPE CompareBrowserVersions(PCWSTR a, PCWSTR b, int* sonuc) {
    if (!a || !b || !sonuc) return E_INVALIDARG;
    *sonuc = wcscmp(a, b) < 0 ? -1 : (wcscmp(a, b) > 0 ? 1 : 0);
    return S_OK;
}

// ---- the test's side ------------------------------------------------------------------------

DISA int SahteKayitSayisi(PCWSTR tur) {
    std::lock_guard<std::mutex> k(kilit);
    // Asking for a kind never recorded inserts an empty list and answers 0.
    return static_cast<int>(kayitlar[tur].size());
}

DISA PCWSTR SahteKayit(PCWSTR tur, int i) {
    std::lock_guard<std::mutex> k(kilit);
    auto& v = kayitlar[tur];
    // The pointer points into the stored string, so the caller copies it at once; an index out of
    // range gives null.
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i].c_str() : nullptr;
}

DISA void SahteTemizle() {
    std::lock_guard<std::mutex> k(kilit);
    // Removes every kind, not just one.
    kayitlar.clear();
}

// Raises WebMessageReceived now, on the calling (UI) thread.
DISA BOOL SahteMesajGonder(PCWSTR metin, BOOL metinMi) {
    // FALSE when the host has not registered a message handler yet, so the test can tell the
    // message was not delivered.
    if (!tarayici.mesajIsleyici) return FALSE;
    MesajArgumanlari a;
    a.metin = metin;
    a.metinMi = metinMi != FALSE;
    tarayici.mesajIsleyici->Invoke(&tarayici, &a);
    return TRUE;
}

// Raises PermissionRequested now and gives the state the host answered with.
DISA int SahteIzinIste(int tur) {
    // -1 when no permission handler is registered; otherwise the state the host put, or 0 if it
    // put none.
    if (!tarayici.izinIsleyici) return -1;
    IzinArgumanlari a;
    a.tur = tur;
    tarayici.izinIsleyici->Invoke(&tarayici, &a);
    return a.durum;
}
