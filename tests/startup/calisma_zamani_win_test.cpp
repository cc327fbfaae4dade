// The built RAFLIN-1.2.0.exe end to end: without a WebView2 runtime it says so and opens the
// download page through rundll32 (a recording double found first on PATH); with the runtime
// double as its loader it passes the check and goes on to the installation question.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "fakes/sahte_istemci_win.hpp"
#include "fakes/surec_win.hpp"
#include "ortak/dosya.hpp"
#include "ortak/win.hpp"
#include "uygulama/giris.hpp"

namespace {

const std::string kDerleme = OV_DERLEME_KLASORU;

// Runs the built RAFLIN-1.2.0.exe (no loader beside it) with the recording rundll32 first on
// PATH writing to `kayit`; answers its one message box and gives it.
std::optional<Kutu> tekKutu(const std::string& kayit) {
    DeleteFileW(genis(kayit)->c_str());
    const std::string yol = kDerleme + "\\tests\\sahte-yol;" + dar(_wgetenv(L"PATH") ? _wgetenv(L"PATH") : L"");
    OrtamDegiskeni p(L"PATH", genis(yol)->c_str());
    OrtamDegiskeni k(L"SAHTE_KAYIT", genis(kayit)->c_str());
    Surec s(kDerleme + "\\bin\\RAFLIN-1.2.0.exe");
    auto kutu = kutuyuYanitla(s.pi.dwProcessId, IDOK);
    EXPECT_EQ(s.bitir(), 0u);
    if (kutu) {
        EXPECT_EQ(kutu->baslik, "ORVİKA Masaüstü");
    }
    return kutu;
}

TEST(CalismaZamani, YoksaMesajVeIndirmeSayfasi) {
    const std::string kayit = gecici("ov-rundll32.txt");
    const auto kutu = tekKutu(kayit);
    ASSERT_TRUE(kutu);
    EXPECT_EQ(kutu->metin,
              "Bu program Microsoft Edge WebView2 çalışma zamanını kullanır ve bilgisayarınızda bulunamadı.\n\n"
              "Windows 10/11'de genellikle kuruludur. Kurmak için:\nhttps://go.microsoft.com/fwlink/p/?LinkId=2124703");

    Sonuc<std::string> okunan;
    for (int i = 0; i < 200; ++i) {  // the browser opener is not waited for
        okunan = dosyaOku(kayit);
        if (!okunan.hata() && okunan.degerYa({}).find("--\n") != std::string::npos) break;
        Sleep(50);
    }
    EXPECT_EQ(okunan.degerYa({}), "url.dll,FileProtocolHandler\nhttps://go.microsoft.com/fwlink/p/?LinkId=2124703\n--\n");
}

// The runtime's installer recorded it, but this copy carries no loader and finds none on disk:
// the user is told the copy is incomplete, not sent to download a runtime they already have.
TEST(CalismaZamani, KayitliAmaYukleyiciYoksaEksikKopya) {
    const wchar_t* anahtar = L"Software\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
    const std::wstring surum = L"120.0.2210.91";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, anahtar, L"pv", REG_SZ, surum.c_str(), DWORD((surum.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    struct Sil {
        const wchar_t* a;
        ~Sil() { RegDeleteTreeW(HKEY_CURRENT_USER, a); }
    } sil{anahtar};
    const std::string kayit = gecici("ov-rundll32-eksik.txt");
    const auto kutu = tekKutu(kayit);
    ASSERT_TRUE(kutu);
    EXPECT_EQ(kutu->metin, eksikKopyaMetni("120.0.2210.91"));
    EXPECT_TRUE(dosyaOku(kayit).hata()) << "no download page for a runtime that is installed";
}

// A copy of RAFLIN-1.2.0.exe with the runtime double beside it in `klasor`; its path, or empty.
std::string cifteKopyala(const std::string& klasor) {
    CreateDirectoryW(genis(klasor)->c_str(), nullptr);
    const std::string exe = klasor + "\\RAFLIN-1.2.0.exe";
    if (!CopyFileW(genis(kDerleme + "\\bin\\RAFLIN-1.2.0.exe")->c_str(), genis(exe)->c_str(), FALSE) ||
        !CopyFileW(genis(kDerleme + "\\tests\\wv2\\WebView2Loader.dll")->c_str(), genis(klasor + "\\WebView2Loader.dll")->c_str(), FALSE))
        return {};
    return exe;
}

TEST(CalismaZamani, VarsaKontrolGecilir) {
    const std::string klasor = gecici("ov-raflin-calisma");
    const std::string exe = cifteKopyala(klasor);
    ASSERT_FALSE(exe.empty());
    OrtamDegiskeni la(L"LOCALAPPDATA", genis(klasor + "\\yerel")->c_str());

    Surec s(exe);
    const auto kutu = kutuyuYanitla(s.pi.dwProcessId, IDNO);
    ASSERT_TRUE(kutu);
    EXPECT_EQ(kutu->baslik, "RAFLİN Kurulum");
    EXPECT_EQ(kutu->metin.rfind("RAFLİN — Raf etiketi, barkod ve fiyat etiketi\n\nProgram bu bilgisayara kurulsun mu?", 0), 0u)
        << kutu->metin;
    // Answered No: the program opens once from here, in its own window; close it as a user would.
    HWND pencere = nullptr;
    for (int i = 0; i < 400 && !(pencere = surecPenceresi(s.pi.dwProcessId, L"webview")); ++i) Sleep(50);
    ASSERT_TRUE(pencere);
    wchar_t t[64] = {};
    GetWindowTextW(pencere, t, 64);
    EXPECT_EQ(dar(t), "RAFLİN");
    PostMessageW(pencere, WM_CLOSE, 0, 0);
    EXPECT_EQ(s.bitir(), 0u);
}

// The runtime cannot create the browser: the error box stays until the user answers it.
TEST(CalismaZamani, PencereAcilamazsaMesajKalir) {
    const std::string klasor = gecici("ov-raflin-ortamsiz");
    const std::string exe = cifteKopyala(klasor);
    ASSERT_FALSE(exe.empty());
    OrtamDegiskeni la(L"LOCALAPPDATA", genis(klasor + "\\yerel")->c_str());
    OrtamDegiskeni hr(L"SAHTE_WV2_ORTAM_HR", L"80004005");

    Surec s(exe);
    ASSERT_TRUE(kutuyuYanitla(s.pi.dwProcessId, IDNO));  // not installed: opens once from here
    HWND kutu = nullptr;
    for (int i = 0; i < 600 && !(kutu = surecPenceresi(s.pi.dwProcessId, L"#32770")); ++i) Sleep(50);
    ASSERT_TRUE(kutu);
    wchar_t t[512] = {};
    GetDlgItemTextW(kutu, 0xFFFF, t, 512);
    EXPECT_EQ(dar(t).rfind("Program penceresi açılamadı.", 0), 0u) << dar(t);
    // It used to close by itself about 40 ms after it appeared; a user needs it to stay.
    for (int i = 0; i < 60; ++i) {
        Sleep(50);
        ASSERT_TRUE(IsWindow(kutu)) << "the box closed by itself after " << i * 50 << " ms";
    }
    EXPECT_EQ(WaitForSingleObject(s.pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    PostMessageW(kutu, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(kutu, IDOK)));
    EXPECT_EQ(s.bitir(), 0u);
}

}  // namespace
