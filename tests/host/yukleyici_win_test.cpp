// Runtime detection through a loader found on disk (the double beside this test).
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include "fakes/sahte_istemci_win.hpp"
#include "host/webview2/yukleyici.hpp"

namespace {

// In these cases the boundary lies between 99 and 100: "100." counts as new, and "x" as old.
// anaSurum reads leading digits only, so "x120" gives 0.
TEST(Yukleyici, AnaSurum) {
    const struct {
        const wchar_t* surum;
        bool yeni;
    } durumlar[] = {{L"120.0.2210.91", true}, {L"99.0.1150.55", false}, {L"100.", true}, {L"x", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(dar(d.surum));
        OrtamDegiskeni s(L"SAHTE_WV2_SURUM", d.surum);
        EXPECT_EQ(calismaZamaniYeniMi(), d.yeni);
    }
    EXPECT_EQ(anaSurum("120.0"), 120);
    EXPECT_EQ(anaSurum("x120"), 0);
}

// The double returns whatever HRESULT SAHTE_WV2_SURUM_HR names. The no-runtime code gives an empty
// version without an error. Any other code becomes an error naming the call and the hex HRESULT,
// and calismaZamaniYeniMi is then false.
TEST(Yukleyici, SurumSorgusuSonuclari) {
    {
        const auto s = GetInstalledVersion();
        EXPECT_FALSE(s.hata());
        EXPECT_EQ(s.degerYa({}), "120.0.2210.91");
    }
    {
        OrtamDegiskeni hr(L"SAHTE_WV2_SURUM_HR", L"80070002");  // no runtime
        const auto s = GetInstalledVersion();
        EXPECT_FALSE(s.hata());
        EXPECT_EQ(s.degerYa({}), "");
    }
    {
        OrtamDegiskeni hr(L"SAHTE_WV2_SURUM_HR", L"80004005");
        const auto s = GetInstalledVersion();
        EXPECT_EQ(s.hata().mesaj(), "GetAvailableCoreWebView2BrowserVersionString returned HRESULT 0x80004005");
        EXPECT_FALSE(calismaZamaniYeniMi());
    }
}

// Although a carried image exists, the loader found on disk is loaded under its plain name. No
// module whose path contains "WebView2Loader-" appears in the process.
TEST(Yukleyici, DiskteBulunanTasinanaTercihEdilir) {
    ASSERT_FALSE(tasinanYukleyici().empty());  // this test carries a loader too
    ASSERT_FALSE(GetInstalledVersion().hata());
    EXPECT_NE(GetModuleHandleW(L"WebView2Loader.dll"), nullptr);
    HMODULE moduller[512];
    DWORD gerekli = 0;
    K32EnumProcessModules(GetCurrentProcess(), moduller, sizeof moduller, &gerekli);
    for (DWORD i = 0; i < gerekli / sizeof(HMODULE); ++i) {
        wchar_t ad[MAX_PATH];
        GetModuleFileNameW(moduller[i], ad, MAX_PATH);
        EXPECT_EQ(std::wstring(ad).find(L"WebView2Loader-"), std::wstring::npos) << dar(ad);
    }
}

}  // namespace
