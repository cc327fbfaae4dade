// Real message boxes, answered by a CBT hook on this thread the moment each box activates.
#include <windows.h>

#include <gtest/gtest.h>

#include "ortak/win.hpp"
#include "startup/mesaj.hpp"

namespace {

// Snapshot of the last dialog the hook saw: its caption, its static text, which of the OK, Yes and
// No buttons it has, and which standard icon it shows.
struct Goruldu {
    std::string baslik, metin;
    bool tamam = false, evet = false, hayir = false;
    bool bilgiSimgesi = false, soruSimgesi = false;
};

// These globals are shared between the hook procedure and the fixture. The hook is installed for
// the test thread, which is where the modal box runs.
HHOOK kanca = nullptr;
int cevap = 0;  // button id to press
Goruldu goruldu;

std::string pencereMetni(HWND h) {
    wchar_t tampon[1024] = {};
    GetWindowTextW(h, tampon, 1024);
    return dar(tampon);
}

bool simgeAyni(HWND dlg, LPCWSTR sistemSimgesi) {
    const HICON beklenen = LoadIconW(nullptr, sistemSimgesi);
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        // The match relies on the system icon being a shared handle, so the box's icon control
        // holds the same value that LoadIconW returns.
        const auto h = reinterpret_cast<HICON>(SendMessageW(c, STM_GETICON, 0, 0));
        if (h && h == beklenen) return true;
    }
    return false;
}

LRESULT CALLBACK cbt(int kod, WPARAM wp, LPARAM lp) {
    // At activation the box's controls already exist, so the text and buttons can be read before
    // the user would see it.
    if (kod == HCBT_ACTIVATE) {
        const HWND dlg = reinterpret_cast<HWND>(wp);
        wchar_t sinif[32] = {};
        GetClassNameW(dlg, sinif, 32);
        if (std::wstring(sinif) == L"#32770") {
            goruldu.baslik = pencereMetni(dlg);
            // 0xFFFF is the control id of the message box's text static.
            goruldu.metin = pencereMetni(GetDlgItem(dlg, 0xFFFF));
            goruldu.tamam = GetDlgItem(dlg, IDOK) != nullptr;
            goruldu.evet = GetDlgItem(dlg, IDYES) != nullptr;
            goruldu.hayir = GetDlgItem(dlg, IDNO) != nullptr;
            goruldu.bilgiSimgesi = simgeAyni(dlg, IDI_INFORMATION);
            goruldu.soruSimgesi = simgeAyni(dlg, IDI_QUESTION);
            // The click is posted, not sent, so the box's own modal loop handles it after
            // activation finishes and closes with the id held in cevap.
            PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(cevap, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, cevap)));
        }
    }
    return CallNextHookEx(kanca, kod, wp, lp);
}

class MesajKutusu : public testing::Test {
protected:
    void SetUp() override {
        goruldu = {};
        kanca = SetWindowsHookExW(WH_CBT, cbt, nullptr, GetCurrentThreadId());
        ASSERT_NE(kanca, nullptr);
    }
    void TearDown() override { UnhookWindowsHookEx(kanca); }
};

TEST_F(MesajKutusu, BilgiKutusu) {
    cevap = IDOK;
    mesaj("RAFLİN", "RAFLİN kuruldu.\n\nŞimdi açılıyor…");
    EXPECT_EQ(goruldu.baslik, "RAFLİN");
    EXPECT_EQ(goruldu.metin, "RAFLİN kuruldu.\n\nŞimdi açılıyor…");
    EXPECT_TRUE(goruldu.tamam);
    EXPECT_FALSE(goruldu.evet);
    EXPECT_TRUE(goruldu.bilgiSimgesi);
}

TEST_F(MesajKutusu, SoruEvetHayir) {
    cevap = IDYES;
    EXPECT_TRUE(soru("RAFLİN Kurulum", "Program bu bilgisayara kurulsun mu?"));
    EXPECT_EQ(goruldu.baslik, "RAFLİN Kurulum");
    EXPECT_EQ(goruldu.metin, "Program bu bilgisayara kurulsun mu?");
    EXPECT_TRUE(goruldu.evet && goruldu.hayir);
    EXPECT_FALSE(goruldu.tamam);
    EXPECT_TRUE(goruldu.soruSimgesi);
    cevap = IDNO;
    // The second box goes through the same hook, and answering IDNO makes soru return false.
    EXPECT_FALSE(soru("RAFLİN Kurulum", "?"));
}

TEST_F(MesajKutusu, NulIcerenMetinBosGosterilir) {
    cevap = IDOK;
    mesaj("Başlık", std::string("gizli\0metin", 11));
    EXPECT_EQ(goruldu.baslik, "Başlık");
    // The box still appears, but its text is empty rather than the part before the NUL.
    EXPECT_EQ(goruldu.metin, "");
}

}  // namespace
