// The kiosk window against the runtime double: it goes to full screen shortly after it opens.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "fakes/sahte_istemci_win.hpp"
#include "host/webview2/yukleyici.hpp"
#include "local/yerel_pencere.hpp"
#include "window/pencere_islemleri.hpp"

namespace {

struct Bulucu {
    DWORD pid;
    HWND h = nullptr;
};

BOOL CALLBACK ara(HWND h, LPARAM l) {
    auto* b = reinterpret_cast<Bulucu*>(l);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    wchar_t sinif[32] = {};
    GetClassNameW(h, sinif, 32);
    if (pid == b->pid && std::wstring(sinif) == L"webview") {
        b->h = h;
        return FALSE;
    }
    return TRUE;
}

TEST(YerelPencere, KioskTamEkranaGecer) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    OrtamDegiskeni la(L"LOCALAPPDATA", (std::wstring(t) + L"ov-kiosk").c_str());
    (void)GetInstalledVersion();
    SahteCalismaZamani sahte;
    ASSERT_TRUE(sahte);
    sahte.temizle();

    std::atomic<bool> erken{true}, sonra{false};
    std::thread gozcu([&] {
        Bulucu b{GetCurrentProcessId()};
        for (int i = 0; i < 100 && !b.h; ++i) {
            Sleep(20);
            EnumWindows(ara, reinterpret_cast<LPARAM>(&b));
        }
        if (!b.h) return;
        Sleep(400);  // well before 0.9 s: still framed
        erken = (GetWindowLongPtrW(b.h, GWL_STYLE) & WS_CAPTION) != 0;
        Sleep(1200);
        sonra = (GetWindowLongPtrW(b.h, GWL_STYLE) & WS_CAPTION) == 0 && tamEkranMi();
        PostMessageW(b.h, WM_CLOSE, 0, 0);
    });
    yerelPencere(yerelKatalog()[1], "TARVİK Kiosk");
    gozcu.join();
    EXPECT_TRUE(erken);
    EXPECT_TRUE(sonra);
    const auto html = sahte.kayit(L"NavigateToString");
    ASSERT_EQ(html.size(), 1u);
    EXPECT_EQ(html[0], yerelSayfa("tarvik"));
    const auto betikler = sahte.kayit(L"AddScript");
    ASSERT_EQ(betikler.size(), 17u);  // bridge, nine window bindings, integration script, six local bindings
    EXPECT_EQ(betikler[16].rfind("(function() { var name = \"ovKapat\";", 0), 0u);
}

}  // namespace
