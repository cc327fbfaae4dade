// Full screen and the window icon on plain windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/sahte_istemci_win.hpp"
#include "host/pencere_kolu_win.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"
#include "window/pencere_islemleri.hpp"

namespace {

// The window rectangle is 100,120 to 900,720, which the maximise test below expects back after
// restoring. Registering the class again on later calls fails, but the class already exists, so
// CreateWindowExW still finds it.
HWND yeniPencere() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"OvDeneme";
    RegisterClassW(&wc);
    const HWND h =
        CreateWindowExW(0, L"OvDeneme", L"deneme", WS_OVERLAPPEDWINDOW, 100, 120, 800, 600, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(h, SW_SHOW);
    return h;
}

RECT dikdortgen(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

// RECT has no equality operator, so the four edges are compared one by one.
bool esit(const RECT& a, const RECT& b) { return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom; }

// tamEkranDegistir returns true when it enters full screen and false when it leaves. The
// full-screen rectangle must match the primary screen, from 0,0 to SM_CXSCREEN by SM_CYSCREEN, and
// the caption style must be gone while it lasts.
TEST(TamEkran, NormalPencereTamYerineDoner) {
    const HWND h = yeniPencere();
    const RECT once = dikdortgen(h);
    ASSERT_TRUE(tamEkranDegistir(pencereKolu(h)));
    EXPECT_TRUE(tamEkranMi());
    const RECT tam = dikdortgen(h);
    EXPECT_TRUE(esit(tam, RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
    EXPECT_FALSE(GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION);
    EXPECT_FALSE(tamEkranDegistir(pencereKolu(h)));
    EXPECT_FALSE(tamEkranMi());
    // Leaving must put back the exact rectangle and caption taken before entering.
    EXPECT_TRUE(esit(dikdortgen(h), once));
    EXPECT_TRUE(GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION);
    DestroyWindow(h);
}

// A window maximised before full screen must come back maximised and keep its normal rectangle.
// Restoring afterwards must give 100,120 to 100+800, 120+600.
TEST(TamEkran, BuyutulmusPencereBuyutulmuseDoner) {
    const HWND h = yeniPencere();
    ShowWindow(h, SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(h));
    ASSERT_TRUE(tamEkranDegistir(pencereKolu(h)));
    EXPECT_FALSE(tamEkranDegistir(pencereKolu(h)));
    EXPECT_TRUE(IsZoomed(h));
    ShowWindow(h, SW_RESTORE);
    EXPECT_TRUE(esit(dikdortgen(h), RECT{100, 120, 900, 720}));  // its normal rectangle survived
    DestroyWindow(h);
}

TEST(Simge, KurulumKlasorundekiOnceGelir) {
    const std::string kok = gecici("ov-simge");
    // Without this, an icon written to the install folder by the second step of an earlier run
    // would make the first step take the installed-icon path.
    std::filesystem::remove_all(yolNesnesi(kok));  // a run before may have installed one
    // Both variables are pointed under kok, so the folders the icon lookup uses fall inside this
    // test's own folder.
    OrtamDegiskeni la(L"LOCALAPPDATA", genis(kok + "\\yerel")->c_str());
    OrtamDegiskeni tmp(L"TMP", genis(kok + "\\gecici")->c_str());
    ASSERT_FALSE(klasorOlustur(kok + "\\gecici"));
    const std::string kopya = kok + "\\gecici\\orvika-raflin.ico";
    DeleteFileW(genis(kopya)->c_str());

    // Nothing installed: the compiled-in icon is copied to the temporary folder and used.
    HWND h = yeniPencere();
    simgeAta(pencereKolu(h), "raflin");
    EXPECT_FALSE(dosyaOku(kopya).hata());
    // Both the big and the small icon must be set on the window.
    EXPECT_NE(SendMessageW(h, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(h, WM_GETICON, ICON_SMALL, 0), 0);
    DestroyWindow(h);

    // An icon in the install folder wins; the compiled-in one is not even written out.
    DeleteFileW(genis(kopya)->c_str());
    const std::string kurulu = yolBirlestir({kurulumKlasoru(), "simge"});
    ASSERT_FALSE(klasorOlustur(kurulu));
    // An icon file from the source tree is written as raflin.ico to the simge folder under
    // kurulumKlasoru().
    ASSERT_FALSE(dosyaYaz(kurulu + "\\raflin.ico", dosyaOku(OV_DERLEME_KLASORU "\\..\\..\\resources\\simge\\tarvik.ico").degerYa({})));
    h = yeniPencere();
    simgeAta(pencereKolu(h), "raflin");
    // The copy stays absent, which shows the installed file was used without writing out the
    // compiled-in one.
    EXPECT_TRUE(dosyaOku(kopya).hata());
    EXPECT_NE(SendMessageW(h, WM_GETICON, ICON_BIG, 0), 0);
    DestroyWindow(h);

    // A key without an icon anywhere keeps the class icon.
    h = yeniPencere();
    // The class was registered with no hIcon, so WM_GETICON returning 0 means simgeAta set nothing
    // for this key.
    simgeAta(pencereKolu(h), "baslatici");
    EXPECT_EQ(SendMessageW(h, WM_GETICON, ICON_BIG, 0), 0);
    DestroyWindow(h);
}

}  // namespace
