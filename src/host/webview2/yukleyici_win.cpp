/*
 * Finds the WebView2 loader's two exports and calls them. Each request first tries the loader
 * found by the system's DLL search and falls back, only when that fails, to the loader image the
 * executable carries, which is written to disk and loaded from there. The disk attempt is repeated
 * on every call that has not yet succeeded. The carried attempt runs once per process, and its
 * result, success or error, is kept. The file also reads the runtime version through the loader or
 * from the registry, and turns system error codes into text.
 */
#include "host/webview2/yukleyici_win.hpp"

#include <objbase.h>

#include <cstdio>
#include <mutex>

#include "ortak/dosya.hpp"
#include "ortak/metin.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

namespace {

using OrtamFn = HRESULT(STDAPICALLTYPE*)(PCWSTR, PCWSTR, IUnknown*, wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*);
using SurumFn = HRESULT(STDAPICALLTYPE*)(PCWSTR, LPWSTR*);

constexpr const char* kOrtamAdi = "CreateCoreWebView2EnvironmentWithOptions";
constexpr const char* kSurumAdi = "GetAvailableCoreWebView2BrowserVersionString";

// The loader found by the system's DLL search: loaded and looked up at first use, kept, and
// retried after a failure. One lock serialises the load and the lookups.
struct DiskYukleyici {
    // This lock is held across the whole load-and-lookup, so LoadLibraryExW and the FARPROC slots
    // are only touched under it.
    std::mutex kilit;
    HMODULE modul = nullptr;
    FARPROC ortam = nullptr, surum = nullptr;

    // yer is this struct's ortam or surum, so a found export is cached. A failed load leaves modul
    // null, and a missing export leaves yer null; both are retried on the next call.
    Sonuc<FARPROC> ihracat(const char* ad, FARPROC& yer) {
        std::lock_guard<std::mutex> k(kilit);
        if (!modul) {
            // A bare name means the system's DLL search order decides which file loads.
            modul = LoadLibraryExW(L"WebView2Loader", nullptr, 0);
            if (!modul) return {nullptr, Hata::yeni(sistemMesaji(GetLastError()))};
        }
        if (!yer) {
            yer = GetProcAddress(modul, ad);
            if (!yer) return {nullptr, Hata::yeni(sistemMesaji(GetLastError()))};
        }
        return {yer, {}};
    }
} disk;

// The carried image: loaded once per process, from a content-addressed copy in the data folder
// (or the temporary folder when that cannot be written); every caller waits for that attempt.
struct BellekYukleyici {
    // call_once makes concurrent first callers wait for the single attempt, and every later call
    // just returns the stored hata.
    std::once_flag bir;
    Hata hata;
    FARPROC ortam = nullptr, surum = nullptr;
} bellek;

// The file name carries a hash of the image, and an existing file is reused only when its bytes
// equal the image. The data folder is tried first, then the temporary folder. If neither works,
// the last failure is returned.
Sonuc<std::string> kopyaYaz(std::string_view goruntu) {
    const std::string ad = "WebView2Loader-" + fnv64(goruntu) + ".dll";
    std::vector<std::string> klasorler = {veriKlasoru()};
    wchar_t gecici[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, gecici);
    // n counts characters without the terminator. A value over MAX_PATH means the buffer was too
    // small, and the temporary folder is then skipped.
    if (n > 0 && n <= MAX_PATH) klasorler.push_back(dar(std::wstring_view(gecici, n)));
    Hata son = Hata::yeni("no folder to write the loader to");
    for (const auto& klasor : klasorler) {
        const std::string yol = yolBirlestir({klasor, ad});
        const auto mevcut = dosyaOku(yol);
        if (!mevcut.hata() && mevcut.deger() == goruntu) return {yol, {}};
        if (auto h = klasorOlustur(klasor)) {
            son = h;
            continue;
        }
        // Write beside, then replace: a half-written DLL is never left under the final name.
        const std::string gec = yol + ".tmp";
        if (auto h = dosyaYaz(gec, goruntu)) {
            son = h;
            continue;
        }
        if (!MoveFileExW(genis(gec)->c_str(), genis(yol)->c_str(), MOVEFILE_REPLACE_EXISTING)) {
            son = Hata::yeni("cannot place " + yol + ": " + sistemMesaji(GetLastError()));
            DeleteFileW(genis(gec)->c_str());
            continue;
        }
        return {yol, {}};
    }
    return {{}, son};
}

Hata loadFromMemory(const Hata&) {
    std::call_once(bellek.bir, [] {
        const std::string_view goruntu = tasinanYukleyici();
        if (goruntu.empty()) {
            bellek.hata = Hata::yeni("this build carries no WebView2Loader.dll");
            return;
        }
        const auto yol = kopyaYaz(goruntu);
        if (yol.hata()) {
            bellek.hata = yol.hata();
            return;
        }
        // LOAD_WITH_ALTERED_SEARCH_PATH makes the copy's own folder the start of the search for
        // its dependencies.
        const HMODULE m = LoadLibraryExW(genis(yol.deger())->c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!m) {
            bellek.hata = Hata::yeni(sistemMesaji(GetLastError()));
            return;
        }
        bellek.ortam = GetProcAddress(m, kOrtamAdi);
        bellek.surum = GetProcAddress(m, kSurumAdi);
        // If either export is missing, the carried loader fails as a whole, even when the export
        // being asked for is present.
        if (!bellek.ortam || !bellek.surum) bellek.hata = Hata::yeni("the carried WebView2Loader.dll lacks its exports");
    });
    return bellek.hata;
}

// The loader choice made at every request: the on-disk export, else the carried one.
Sonuc<FARPROC> sec(const char* ad, FARPROC& diskYeri, FARPROC& bellekYeri) {
    // The disk loader is used whenever it works. The combined error text begins with
    // kYukleyiciYok, so yukleyiciKullanilamadi recognises it.
    const auto d = disk.ihracat(ad, diskYeri);
    if (!d.hata()) return d;
    if (auto h = loadFromMemory(d.hata()))
        return {nullptr,
                Hata::yeni("Unable to load WebView2Loader.dll from disk: " + d.hata().mesaj() + " -- or from memory: " + h.mesaj())};
    return {bellekYeri, {}};
}

}  // namespace

// Trailing newlines, spaces and periods are trimmed. When the system has no text for a code, for
// example 42, the result is "error 0x0000002a".
std::string sistemMesaji(DWORD kod) {
    wchar_t* tampon = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                   kod, 0, reinterpret_cast<LPWSTR>(&tampon), 0, nullptr);
    std::string metin;
    if (n) metin = dar(std::wstring_view(tampon, n));
    if (tampon) LocalFree(tampon);
    while (!metin.empty() && (metin.back() == '\n' || metin.back() == '\r' || metin.back() == ' ' || metin.back() == '.')) metin.pop_back();
    if (metin.empty()) {
        char s[32];
        std::snprintf(s, sizeof s, "error 0x%08lx", static_cast<unsigned long>(kod));
        metin = s;
    }
    return metin;
}

// S_OK gives the version text, which is empty if the runtime returned null. An HRESULT whose low
// 16 bits are ERROR_FILE_NOT_FOUND means no runtime and returns empty text with no error. Any
// other HRESULT becomes an error showing its hex value.
Sonuc<std::string> GetInstalledVersion() {
    const auto fn = sec(kSurumAdi, disk.surum, bellek.surum);
    if (fn.hata()) return {{}, fn.hata()};
    LPWSTR surum = nullptr;
    const HRESULT hr = reinterpret_cast<SurumFn>(reinterpret_cast<void*>(fn.deger()))(nullptr, &surum);
    if (hr == S_OK) {
        std::string s = surum ? dar(surum) : std::string();
        if (surum) CoTaskMemFree(surum);
        return {s, {}};
    }
    if (surum) CoTaskMemFree(surum);
    if ((static_cast<unsigned>(hr) & 0xFFFF) == ERROR_FILE_NOT_FOUND) return {{}, {}};
    char kod[16];
    std::snprintf(kod, sizeof kod, "0x%X", static_cast<unsigned>(hr));
    return {{}, Hata::yeni(std::string("GetAvailableCoreWebView2BrowserVersionString returned HRESULT ") + kod)};
}

// A failed lookup returns E_FAIL together with the loader error. Otherwise the HRESULT is the
// loader's own and the error is empty, so callers must check both.
Sonuc<HRESULT> CreateCoreWebView2EnvironmentWithOptions(PCWSTR tarayiciKlasoru, PCWSTR kullaniciVerisi, IUnknown* secenekler,
                                                        wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* h) {
    const auto fn = sec(kOrtamAdi, disk.ortam, bellek.ortam);
    if (fn.hata()) return {E_FAIL, fn.hata()};
    return {reinterpret_cast<OrtamFn>(reinterpret_cast<void*>(fn.deger()))(tarayiciKlasoru, kullaniciVerisi, secenekler, h), {}};
}

namespace {

// A recorded version counts when it is a real one: present, not empty, not 0.0.0.0.
std::string kayittanSurum(HKEY kok, const wchar_t* yol, DWORD ek) {
    wchar_t deger[128] = {};
    DWORD boyut = sizeof deger - sizeof(wchar_t);
    if (RegGetValueW(kok, yol, L"pv", RRF_RT_REG_SZ | ek, nullptr, deger, &boyut) != ERROR_SUCCESS) return {};
    const std::string s = dar(deger);
    for (char c : s)
        if (c >= '1' && c <= '9') return s;
    return {};
}

}  // namespace

std::string kayitliCalismaZamani() {
    static const wchar_t* const kAnahtar = L"SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
    // The 32-bit view of the machine key is read first, then the native view, then the per-user
    // key; the first real version wins.
    std::string s = kayittanSurum(HKEY_LOCAL_MACHINE, kAnahtar, RRF_SUBKEY_WOW6432KEY);
    if (s.empty()) s = kayittanSurum(HKEY_LOCAL_MACHINE, kAnahtar, 0);
    if (s.empty()) s = kayittanSurum(HKEY_CURRENT_USER, kAnahtar, 0);
    return s;
}
