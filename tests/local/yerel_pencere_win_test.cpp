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

TEST(YerelPencere, KioskTamEkranaGecer) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    OrtamDegiskeni la(L"LOCALAPPDATA", (std::wstring(t) + L"ov-kiosk").c_str());
    (void)GetInstalledVersion();
    SahteCalismaZamani sahte;
    ASSERT_TRUE(sahte);
    sahte.temizle();

    std::atomic<bool> sonra{false};
    std::thread gozcu([&] {
        HWND h = nullptr;
        for (int i = 0; i < 100 && !h; ++i) {
            Sleep(20);
            h = surecPenceresi(GetCurrentProcessId(), L"webview");
        }
        if (!h) return;
        // The switch comes from a task that waits 0.9 s; only its arrival is looked at, not its time.
        for (int i = 0; i < 250 && !sonra; ++i) {
            Sleep(20);
            sonra = (GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION) == 0 && tamEkranMi();
        }
        PostMessageW(h, WM_CLOSE, 0, 0);
    });
    yerelPencere(yerelKatalog()[1], "TARVİK Kiosk");
    gozcu.join();
    EXPECT_TRUE(sonra);
    const auto html = sahte.kayit(L"NavigateToString");
    ASSERT_EQ(html.size(), 1u);
    EXPECT_EQ(html[0], yerelSayfa("tarvik"));
    const auto betikler = sahte.kayit(L"AddScript");
    ASSERT_EQ(betikler.size(), 17u);  // bridge, nine window bindings, integration script, six local bindings
    EXPECT_EQ(betikler[16].rfind("(function() { var name = \"ovKapat\";", 0), 0u);
}

}  // namespace
