// Full screen, dark title bar, window icon, minimise and opening addresses outside, on Win32.
#include <windows.h>

#include <atomic>

#include "host/pencere_kolu_win.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/surec.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"
#include "window/pencere_islemleri.hpp"

namespace {

// One full-screen state per process: a process has one window.
std::atomic<bool> tamEkran{false};
// Style and placement from before full screen, put back on the way out; only tamEkranDegistir
// writes and reads them.
LONG_PTR kayitliStil = 0;
WINDOWPLACEMENT kayitliYerlesim{};

}  // namespace

// Entering saves the style and placement, removes the overlapping-window frame and covers the
// whole monitor nearest the window. Leaving restores the saved values. If the monitor info cannot
// be read, the window is left unchanged and the flag stays off.
bool tamEkranDegistir(PencereKolu p) {
    const HWND h = pencereHwnd(p);
    if (!tamEkran.load()) {
        kayitliStil = GetWindowLongPtrW(h, GWL_STYLE);
        kayitliYerlesim = {};
        kayitliYerlesim.length = sizeof(WINDOWPLACEMENT);
        GetWindowPlacement(h, &kayitliYerlesim);
        const HMONITOR m = MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST);
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        if (!GetMonitorInfoW(m, &mi)) return false;
        SetWindowLongPtrW(h, GWL_STYLE, kayitliStil & ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW));
        SetWindowPos(h, HWND_TOP, mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right - mi.rcMonitor.left,
                     mi.rcMonitor.bottom - mi.rcMonitor.top, SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
        tamEkran.store(true);
        return true;
    }
    SetWindowLongPtrW(h, GWL_STYLE, kayitliStil);
    SetWindowPlacement(h, &kayitliYerlesim);
    // SWP_FRAMECHANGED makes the restored style take effect on the frame; size and position come
    // from SetWindowPlacement above.
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    tamEkran.store(false);
    return false;
}

bool tamEkranMi() { return tamEkran.load(); }

void koyuBaslik(PencereKolu p) {
    using DwmFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    // dwmapi is loaded from System32 once, on the first call. Where the library or the function is
    // missing, the title bar keeps its default look.
    static const DwmFn fn = [] {
        const HMODULE m = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return m ? reinterpret_cast<DwmFn>(reinterpret_cast<void*>(GetProcAddress(m, "DwmSetWindowAttribute"))) : nullptr;
    }();
    if (!fn) return;
    const HWND h = pencereHwnd(p);
    const DWORD koyu = 1, zemin = 2101515, yazi = 16116710;
    fn(h, 20, &koyu, 4);   // DWMWA_USE_IMMERSIVE_DARK_MODE
    fn(h, 19, &koyu, 4);   // its number before Windows 10 20H1
    fn(h, 35, &zemin, 4);  // DWMWA_CAPTION_COLOR
    fn(h, 36, &yazi, 4);   // DWMWA_TEXT_COLOR
}

void simgeAta(PencereKolu p, const std::string& anahtar) {
    // An icon file in the installation folder is preferred. Otherwise the embedded copy is written
    // to the temp folder as orvika-<key>.ico and loaded from there. With no embedded copy, the
    // window keeps its default icon.
    std::string yol = yolBirlestir({kurulumKlasoru(), "simge", anahtar + ".ico"});
    const auto g = genis(yol);
    if (!g || GetFileAttributesW(g->c_str()) == INVALID_FILE_ATTRIBUTES) {
        const auto gomulu = gomuluOku("simge/" + anahtar + ".ico");
        if (!gomulu) return;
        wchar_t gecici[MAX_PATH + 1];
        const DWORD n = GetTempPathW(MAX_PATH + 1, gecici);
        yol = yolBirlestir({dar(std::wstring_view(gecici, n)), "orvika-" + anahtar + ".ico"});
        (void)dosyaYaz(yol, *gomulu);
    }
    const auto dosya = genis(yol);
    if (!dosya) return;
    const struct {
        WPARAM tur;
        int boyut;
    } ciftler[] = {{ICON_BIG, 256}, {ICON_SMALL, 32}};
    for (const auto& c : ciftler) {
        // Loaded once and kept for the life of the process.
        const HANDLE simge = LoadImageW(nullptr, dosya->c_str(), IMAGE_ICON, c.boyut, c.boyut, LR_LOADFROMFILE);
        if (simge) SendMessageW(pencereHwnd(p), WM_SETICON, c.tur, reinterpret_cast<LPARAM>(simge));
    }
}

void kucult(PencereKolu p) { ShowWindow(pencereHwnd(p), SW_MINIMIZE); }

// rundll32 with url.dll's FileProtocolHandler passes the address to the system's handler for its
// scheme.
void disariAc(const std::string& adres) { (void)surecBaslat("rundll32", {"url.dll,FileProtocolHandler", adres}); }
