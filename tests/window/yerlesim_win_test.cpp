// Placement memory on plain windows: what a tick writes and what the restore step applies.
#include <windows.h>

#include <gtest/gtest.h>

#include "fakes/sahte_istemci_win.hpp"
#include "host/pencere_kolu_win.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"
#include "window/pencere_islemleri.hpp"
#include "window/yerlesim.hpp"
#include "window/yerlesim_win.hpp"

namespace {

// Each test points LOCALAPPDATA at a temporary folder and starts without the "deneme" placement
// file. Every window made by yeni is destroyed in TearDown.
class Yerlesim : public testing::Test {
protected:
    void SetUp() override {
        // Held in a member so the variable stays set for the whole test, not just SetUp.
        yerel_ = std::make_unique<OrtamDegiskeni>(L"LOCALAPPDATA", genis(gecici("ov-yerlesim"))->c_str());
        DeleteFileW(genis(yerlesimDosyasi("deneme"))->c_str());
    }
    // Windows are left hidden, so a rejected restore can be recognised by the window still being
    // invisible.
    HWND yeni(int x = 100, int y = 120, int w = 800, int h = 600) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OvYerlesim";
        RegisterClassW(&wc);
        const HWND p = CreateWindowExW(0, L"OvYerlesim", L"", WS_OVERLAPPEDWINDOW, x, y, w, h, nullptr, nullptr, wc.hInstance, nullptr);
        pencereler_.push_back(p);
        return p;
    }
    void TearDown() override {
        for (HWND p : pencereler_) DestroyWindow(p);
    }
    // Returns "" when the file is missing, so an empty result means nothing was written.
    std::string dosya() { return dosyaOku(yerlesimDosyasi("deneme")).degerYa({}); }
    void yaz(const std::string& s) {
        // The data folder is created first because SetUp only deletes the file and may leave no
        // folder.
        ASSERT_FALSE(klasorOlustur(veriKlasoru()));
        ASSERT_FALSE(dosyaYaz(yerlesimDosyasi("deneme"), s));
    }
    std::unique_ptr<OrtamDegiskeni> yerel_;
    std::vector<HWND> pencereler_;
};

TEST_F(Yerlesim, NormalVeBuyutulmus) {
    const HWND h = yeni();
    ShowWindow(h, SW_SHOW);
    std::string son;
    // son is passed across calls and carries the last written text between them. Maximising
    // changes only the first field, from 1 to 3, while the saved rectangle stays the normal one.
    yerlesimKaydet("deneme", h, son);
    EXPECT_EQ(dosya(), "[1,100,120,900,720]");
    ShowWindow(h, SW_MAXIMIZE);
    yerlesimKaydet("deneme", h, son);
    EXPECT_EQ(dosya(), "[3,100,120,900,720]");  // maximised keeps its normal rectangle

    // h2 starts at a different rectangle, so left 100 and bottom 720 after SW_RESTORE prove the
    // loaded rectangle was applied beneath the maximised state.
    const HWND h2 = yeni(0, 0, 640, 480);
    ASSERT_TRUE(yerlesimYukle("deneme")(pencereKolu(h2)));
    EXPECT_TRUE(IsZoomed(h2));
    ShowWindow(h2, SW_RESTORE);
    RECT r{};
    GetWindowRect(h2, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.bottom, 720);
}

TEST_F(Yerlesim, KucukTamEkranVeAyniYerlesimYazilmaz) {
    const HWND h = yeni();
    ShowWindow(h, SW_SHOW);
    std::string son;
    yerlesimKaydet("deneme", h, son);
    ASSERT_EQ(dosya(), "[1,100,120,900,720]");

    DeleteFileW(genis(yerlesimDosyasi("deneme"))->c_str());
    // With the file deleted, an unchanged window must write nothing, because son still matches.
    yerlesimKaydet("deneme", h, son);  // unchanged: written once only
    EXPECT_EQ(dosya(), "");

    yaz("[1,100,120,900,720]");
    ShowWindow(h, SW_MINIMIZE);
    // A minimised window that is also moved must leave the file as it was.
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    yerlesimKaydet("deneme", h, son);
    EXPECT_EQ(dosya(), "[1,100,120,900,720]");
    ShowWindow(h, SW_RESTORE);

    // The window is moved to 200,200 first. While it is in full screen, saving keeps the old
    // placement; after leaving, 200,200 to 1000,800 is saved.
    MoveWindow(h, 200, 200, 800, 600, FALSE);
    ASSERT_TRUE(tamEkranDegistir(pencereKolu(h)));
    yerlesimKaydet("deneme", h, son);
    EXPECT_EQ(dosya(), "[1,100,120,900,720]");
    EXPECT_FALSE(tamEkranDegistir(pencereKolu(h)));
    yerlesimKaydet("deneme", h, son);
    EXPECT_EQ(dosya(), "[1,200,200,1000,800]");
}

// Rejected cases are too small sizes, wrong counts, out-of-range values, unreadable text and a
// rectangle at 10000. A first field of 7 is still applied, as a shown window that is not
// maximised.
TEST_F(Yerlesim, GeriYuklemeDenetimleri) {
    const struct {
        const char* metin;
        bool uygulanir;
    } durumlar[] = {
        {"[1,100,100,600,450]", true},
        {"[1,100,100,599,450]", false},
        {"[1,100,100,600,449]", false},
        {"[1,100,100,600]", false},
        {"[1,100,100,600,450,1]", false},
        {"[1,100,100,600,4500000000]", false},
        {"null", false},
        {"bozuk", false},
        {"[1,10000,10000,11000,11000]", false},
        {"[7,100,100,600,450]", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        yaz(d.metin);
        // An accepted restore moves and shows the window; a rejected one leaves it hidden at 5,5.
        const HWND h = yeni(5, 5, 700, 500);
        EXPECT_EQ(yerlesimYukle("deneme")(pencereKolu(h)), d.uygulanir);
        RECT r{};
        GetWindowRect(h, &r);
        if (d.uygulanir) {
            EXPECT_EQ(r.left, 100);
            EXPECT_EQ(r.right, 600);
            EXPECT_TRUE(IsWindowVisible(h));
            EXPECT_FALSE(IsZoomed(h));
        } else {
            EXPECT_EQ(r.left, 5);
            EXPECT_FALSE(IsWindowVisible(h));
        }
    }
    DeleteFileW(genis(yerlesimDosyasi("deneme"))->c_str());
    // With no file, loading must report false.
    EXPECT_FALSE(yerlesimYukle("deneme")(pencereKolu(yeni())));
}

TEST_F(Yerlesim, IzleyiciYazarVeDurunceBiter) {
    const HWND h = yeni();
    ShowWindow(h, SW_SHOW);
    auto dur = std::make_shared<DurSinyali>();
    yerlesimIzle("deneme", pencereKolu(h), dur, 20);
    // Polls up to 200 times at 10 ms for the first write.
    for (int i = 0; i < 200 && dosya().empty(); ++i) Sleep(10);
    EXPECT_EQ(dosya(), "[1,100,120,900,720]");
    dur->kaldir();
    Sleep(100);
    // The move comes after kaldir. The file keeping the old rectangle 200 ms later shows the
    // watcher stopped writing.
    MoveWindow(h, 300, 300, 800, 600, FALSE);
    Sleep(200);
    EXPECT_EQ(dosya(), "[1,100,120,900,720]");
}

}  // namespace
