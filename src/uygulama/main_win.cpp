#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>

#include "ortak/bellek.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/win.hpp"
#include "uygulama/platform.hpp"

// The main thread is the UI thread for the life of the process: every window, message loop and
// message box lives on it, and it is the single-threaded COM apartment of the browser.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    bellekAyarla();
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(hr)) {
        char satir[64];
        std::snprintf(satir, sizeof satir, "Warning: CoInitializeEx call failed: E=%08x", static_cast<unsigned>(hr));
        gunluk(satir);
    }
    std::vector<std::string> argumanlar;
    int n = 0;
    if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i) argumanlar.push_back(dar(argv[i]));
        LocalFree(argv);
    }
    const auto platform = sistemPlatformu();
    anaCalis(argumanlar, *platform, surumAnahtari());
    return 0;
}
