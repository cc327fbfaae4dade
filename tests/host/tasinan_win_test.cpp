// No loader on disk: the carried image is used, loaded once for every requester.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <thread>

#include "fakes/sahte_istemci_win.hpp"
#include "host/webview2/yukleyici.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"

namespace {

int yukluKopyaSayisi() {
    HMODULE moduller[512];
    DWORD gerekli = 0;
    K32EnumProcessModules(GetCurrentProcess(), moduller, sizeof moduller, &gerekli);
    int n = 0;
    for (DWORD i = 0; i < gerekli / sizeof(HMODULE); ++i) {
        wchar_t ad[MAX_PATH];
        GetModuleFileNameW(moduller[i], ad, MAX_PATH);
        if (std::wstring(ad).find(L"WebView2Loader-") != std::wstring::npos) ++n;
    }
    return n;
}

TEST(Tasinan, BellektenBirKezYuklenir) {
    wchar_t gecici[MAX_PATH];
    GetTempPathW(MAX_PATH, gecici);
    const std::wstring yerel = std::wstring(gecici) + L"ov-tasinan";
    OrtamDegiskeni la(L"LOCALAPPDATA", yerel.c_str());

    std::vector<std::thread> isler;
    std::vector<Sonuc<std::string>> sonuclar(4);
    for (int i = 0; i < 4; ++i) isler.emplace_back([&, i] { sonuclar[i] = GetInstalledVersion(); });
    for (auto& t : isler) t.join();
    for (const auto& s : sonuclar) {
        EXPECT_FALSE(s.hata()) << s.hata().mesaj();
        EXPECT_EQ(s.degerYa({}), "120.0.2210.91");
    }
    EXPECT_EQ(GetModuleHandleW(L"WebView2Loader.dll"), nullptr);
    EXPECT_EQ(yukluKopyaSayisi(), 1);
    EXPECT_TRUE(SahteCalismaZamani());

    // The copy sits in the data folder under a name taken from its content.
    WIN32_FIND_DATAW bulunan;
    const HANDLE h = FindFirstFileW((genis(veriKlasoru())->c_str() + std::wstring(L"\\WebView2Loader-*.dll")).c_str(), &bulunan);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FindClose(h);

    EXPECT_FALSE(GetInstalledVersion().hata());
    EXPECT_EQ(yukluKopyaSayisi(), 1);

    // The disk is asked again at every request: a loader that appears later is preferred.
    const std::wstring disk = std::wstring(gecici) + L"ov-tasinan-disk";
    CreateDirectoryW(disk.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW((genis(OV_DERLEME_KLASORU)->c_str() + std::wstring(L"\\tests\\wv2\\WebView2Loader.dll")).c_str(),
                          (disk + L"\\WebView2Loader.dll").c_str(), FALSE));
    SetDllDirectoryW(disk.c_str());
    EXPECT_FALSE(GetInstalledVersion().hata());
    EXPECT_NE(GetModuleHandleW(L"WebView2Loader.dll"), nullptr);
    SetDllDirectoryW(nullptr);
}

}  // namespace
