// The kiosk window against the runtime double: it goes to full screen shortly after it opens.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "fakes/sahte_istemci_win.hpp"
#include "host/webview2/yukleyici.hpp"
#include "local/yerel_pencere.hpp"
#include "window/pencere_islemleri.hpp"

namespace {

// A test's left-over quit message must not end the next test's window at its start.
void kuyruguBosalt() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {}
}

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
    ASSERT_EQ(betikler.size(), 22u);  // bridge, nine window bindings, integration script, eleven local bindings
    EXPECT_EQ(betikler[21].rfind("(function() { var name = \"ovKapat\";", 0), 0u);
}

// Closed before its start-up task wakes: the task must not reach the destroyed window. The task
// sleeps a fixed 0.9 s, so only a wait past that can show that it did nothing.
TEST(YerelPencere, IlkSaniyedeKapatilanKiosk) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    OrtamDegiskeni la(L"LOCALAPPDATA", (std::wstring(t) + L"ov-kiosk-kapat").c_str());
    SahteCalismaZamani sahte;
    ASSERT_TRUE(sahte);
    const bool onceki = tamEkranMi();
    const DWORD ui = GetCurrentThreadId();
    sahte.temizle();
    std::thread gozcu([ui, &sahte] {
        // As soon as the page is in the window (the start-up task is running), the loop ends as
        // the page's ovKapat ends it: the window goes at once.
        for (int i = 0; i < 2000 && sahte.kayit(L"NavigateToString").empty(); ++i) Sleep(1);
        PostThreadMessageW(ui, WM_QUIT, 0, 0);
    });
    const DWORD bas = GetTickCount();
    yerelPencere(yerelKatalog()[1], "TARVİK Kiosk");
    gozcu.join();
    EXPECT_EQ(sahte.kayit(L"NavigateToString").size(), 1u) << "the window was set up before it closed";
    ASSERT_LT(GetTickCount() - bas, 900u) << "closed too late to show the race";
    Sleep(1500);
    EXPECT_EQ(tamEkranMi(), onceki);
    EXPECT_EQ(surecPenceresi(GetCurrentProcessId(), L"webview"), nullptr);
}

// Closed by the user: the page is asked to write what is pending and end the program itself; a
// page that does not answer (the double runs no script) is closed after about a second anyway.
TEST(YerelPencere, KapatirkenSayfayaSorulur) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    OrtamDegiskeni la(L"LOCALAPPDATA", (std::wstring(t) + L"ov-raflin-kapat").c_str());
    SahteCalismaZamani sahte;
    ASSERT_TRUE(sahte);
    sahte.temizle();
    kuyruguBosalt();
    std::thread gozcu([&sahte] {
        // Closed once the page is in the window (a close before the browser is ready ends the
        // start-up instead).
        for (int i = 0; i < 800 && sahte.kayit(L"NavigateToString").empty(); ++i) Sleep(25);
        HWND h = nullptr;
        for (int i = 0; i < 400 && !h; ++i) {
            h = surecPenceresi(GetCurrentProcessId(), L"webview");
            if (!h) Sleep(25);
        }
        if (h) PostMessageW(h, WM_CLOSE, 0, 0);
    });
    yerelPencere(yerelKatalog()[0], "RAFLİN");
    gozcu.join();
    const auto betikler = sahte.kayit(L"ExecuteScript");
    EXPECT_NE(std::find(betikler.begin(), betikler.end(), "window.ovKapat()"), betikler.end());
    EXPECT_EQ(surecPenceresi(GetCurrentProcessId(), L"webview"), nullptr);
}

}  // namespace
