#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <mutex>

#include "host/webview2/yukleyici.hpp"
#include "ortak/win.hpp"

namespace {

using SurumFn = HRESULT(STDAPICALLTYPE*)(PCWSTR, LPWSTR*);

std::mutex diskKilidi;
HMODULE diskModulu = nullptr;
SurumFn diskSurumFn = nullptr;

std::string sistemHatasi(DWORD kod) {
    wchar_t* tampon = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, kod, 0, reinterpret_cast<LPWSTR>(&tampon), 0, nullptr);
    std::string metin = n ? dar(std::wstring_view(tampon, n)) : "error " + std::to_string(kod);
    if (tampon) LocalFree(tampon);
    while (!metin.empty() && (metin.back() == '\n' || metin.back() == '\r' || metin.back() == ' ')) metin.pop_back();
    return metin;
}

// The loader found by the ordinary DLL search; a failure is retried at the next request.
Sonuc<SurumFn> diskSurum() {
    std::lock_guard<std::mutex> k(diskKilidi);
    if (!diskModulu) {
        diskModulu = LoadLibraryExW(L"WebView2Loader", nullptr, 0);
        if (!diskModulu) return {nullptr, Hata::yeni(sistemHatasi(GetLastError()))};
    }
    if (!diskSurumFn) {
        diskSurumFn = reinterpret_cast<SurumFn>(
            reinterpret_cast<void*>(GetProcAddress(diskModulu, "GetAvailableCoreWebView2BrowserVersionString")));
        if (!diskSurumFn) return {nullptr, Hata::yeni(sistemHatasi(GetLastError()))};
    }
    return {diskSurumFn, {}};
}

}  // namespace

Sonuc<std::string> GetInstalledVersion() {
    const auto fn = diskSurum();
    if (fn.hata)
        return {{}, Hata::yeni("Unable to load WebView2Loader.dll from disk: " + fn.hata.mesaj() +
                               " -- or from memory: this build carries no WebView2Loader.dll")};
    LPWSTR surum = nullptr;
    const HRESULT hr = fn.deger(nullptr, &surum);
    if (hr == S_OK) {
        std::string s = surum ? dar(surum) : std::string();
        if (surum) CoTaskMemFree(surum);
        return {s, {}};
    }
    if ((static_cast<unsigned>(hr) & 0xFFFF) == ERROR_FILE_NOT_FOUND) return {{}, {}};
    char kod[16];
    std::snprintf(kod, sizeof kod, "0x%X", static_cast<unsigned>(hr));
    return {{}, Hata::yeni(std::string("GetAvailableCoreWebView2BrowserVersionString returned HRESULT ") + kod)};
}
