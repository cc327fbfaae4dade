#pragma once
// The browser controller: one WebView2 browser inside a host window.
#include <windows.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>

#include "host/webview2/wv2_win.hpp"
#include "ortak/hata.hpp"

// Owner of one COM reference.
template <class T> class Com {
public:
    Com() = default;
    ~Com() {
        if (p_) p_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    // Takes an extra reference to `p`.
    void tut(T* p) {
        if (p) p->AddRef();
        if (p_) p_->Release();
        p_ = p;
    }
    T** yer() { return &p_; }  // for out-parameters that hand over a reference
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

class Chromium;

// The four handler objects: real COM objects that forward Invoke to the controller. The
// controller owns them for its whole life, so AddRef and Release change nothing.
template <class Arayuz, const GUID& Kimlik> struct IsleyiciTemeli : Arayuz {
    Chromium* c = nullptr;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, Kimlik)) {
            *ppv = static_cast<Arayuz*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

struct OrtamIsleyici
    : IsleyiciTemeli<wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, wv2::IID_EnvironmentCompletedHandler> {
    HRESULT STDMETHODCALLTYPE Invoke(HRESULT kod, wv2::ICoreWebView2Environment* ortam) override;
};
struct DenetciIsleyici
    : IsleyiciTemeli<wv2::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, wv2::IID_ControllerCompletedHandler> {
    HRESULT STDMETHODCALLTYPE Invoke(HRESULT kod, wv2::ICoreWebView2Controller* denetci) override;
};
struct MesajIsleyici : IsleyiciTemeli<wv2::ICoreWebView2WebMessageReceivedEventHandler, wv2::IID_WebMessageReceivedEventHandler> {
    HRESULT STDMETHODCALLTYPE Invoke(wv2::ICoreWebView2* gonderen, wv2::ICoreWebView2WebMessageReceivedEventArgs* a) override;
};
struct IzinIsleyici : IsleyiciTemeli<wv2::ICoreWebView2PermissionRequestedEventHandler, wv2::IID_PermissionRequestedEventHandler> {
    HRESULT STDMETHODCALLTYPE Invoke(wv2::ICoreWebView2* gonderen, wv2::ICoreWebView2PermissionRequestedEventArgs* a) override;
};

class Chromium {
public:
    Chromium();  // no window, no browser yet
    Chromium(const Chromium&) = delete;
    Chromium& operator=(const Chromium&) = delete;

    // UI thread; pumps messages until the browser is ready. False on failure.
    bool Embed(HWND pencere);
    void Eval(const std::string& betik);
    void Focus();
    void Init(const std::string& betik);
    void Navigate(const std::string& adres);
    void NavigateToString(const std::string& html);
    Hata NotifyParentWindowPositionChanged();
    void Resize();
    // The browser's settings object (reference handed to the caller's owner).
    Hata Ayarlar(Com<wv2::ICoreWebView2Settings>& ayarlar);

    HRESULT EnvironmentCompleted(HRESULT kod, wv2::ICoreWebView2Environment* ortam);
    HRESULT CreateCoreWebView2ControllerCompleted(HRESULT kod, wv2::ICoreWebView2Controller* denetci);
    HRESULT MessageReceived(wv2::ICoreWebView2* gonderen, wv2::ICoreWebView2WebMessageReceivedEventArgs* a);
    HRESULT PermissionRequested(wv2::ICoreWebView2* gonderen, wv2::ICoreWebView2PermissionRequestedEventArgs* a);

    std::string DataPath;
    std::map<int, int> permissions;  // permission kind → state
    std::function<void(const std::string&)> MessageCallback;

private:
    HWND hwnd_ = nullptr;
    bool focusOnInit_ = false;
    Com<wv2::ICoreWebView2Controller> controller_;
    Com<wv2::ICoreWebView2> webview_;
    Com<wv2::ICoreWebView2Environment> environment_;
    std::atomic<uintptr_t> inited_{0};
    OrtamIsleyici envCompleted_;
    DenetciIsleyici controllerCompleted_;
    MesajIsleyici webMessageReceived_;
    IzinIsleyici permissionRequested_;
};

// Log text of a failed HRESULT.
std::string hresultMetni(HRESULT hr);
