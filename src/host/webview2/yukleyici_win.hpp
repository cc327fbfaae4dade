#pragma once
#include <windows.h>

#include "host/webview2/wv2_win.hpp"
#include "host/webview2/yukleyici.hpp"

// Passes the four arguments to the loader's export and gives its result code; the error is set
// only when no loader could be used.
Sonuc<HRESULT> CreateCoreWebView2EnvironmentWithOptions(PCWSTR tarayiciKlasoru, PCWSTR kullaniciVerisi, IUnknown* secenekler,
                                                        wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* h);
// Text of a Windows error code or HRESULT.
std::string sistemMesaji(DWORD kod);
