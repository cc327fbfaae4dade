// A carried image that cannot be loaded: one attempt, and its failure is the answer for good.
#include <windows.h>

#include <gtest/gtest.h>

#include "fakes/sahte_istemci_win.hpp"
#include "host/webview2/yukleyici.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"

namespace {

TEST(TasinanBozuk, HataTekrarlanirYenidenDenenmez) {
    wchar_t gecici[MAX_PATH];
    GetTempPathW(MAX_PATH, gecici);
    const std::wstring yerel = std::wstring(gecici) + L"ov-tasinan-bozuk";
    OrtamDegiskeni la(L"LOCALAPPDATA", yerel.c_str());

    const auto ilk = GetInstalledVersion();
    ASSERT_TRUE(ilk.hata());
    EXPECT_EQ(ilk.hata().mesaj().rfind("Unable to load WebView2Loader.dll from disk: ", 0), 0u) << ilk.hata().mesaj();
    EXPECT_NE(ilk.hata().mesaj().find(" -- or from memory: "), std::string::npos);

    const std::wstring desen = genis(veriKlasoru())->c_str() + std::wstring(L"\\WebView2Loader-*.dll");
    WIN32_FIND_DATAW bulunan;
    HANDLE h = FindFirstFileW(desen.c_str(), &bulunan);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FindClose(h);
    ASSERT_TRUE(DeleteFileW((genis(veriKlasoru())->c_str() + std::wstring(L"\\") + bulunan.cFileName).c_str()));

    const auto ikinci = GetInstalledVersion();
    EXPECT_EQ(ikinci.hata().mesaj(), ilk.hata().mesaj());
    h = FindFirstFileW(desen.c_str(), &bulunan);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);  // not written again: the attempt is not repeated
}

}  // namespace
