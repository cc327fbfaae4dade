// The launcher's native functions in the built ORVIKA-1.2.0.exe under Wine: its page (scripted by
// the runtime double) asks for the status, installs, and opens an application; PowerShell and the
// installed program are recording doubles.
#include <windows.h>

#include <gtest/gtest.h>

#include "fakes/ps_kaydi_win.hpp"
#include "fakes/surec_win.hpp"

namespace {

const std::string kDerleme = OV_DERLEME_KLASORU;

std::wstring cagri(int id, const std::string& ad, const std::string& parametreler = "") {
    return *genis("{\"id\":" + std::to_string(id) + ",\"method\":\"" + ad + "\",\"params\":[" + parametreler + "]}");
}

// Runs the launcher with the page's messages; closes it once the reply to the last one is there
// and gives every reply, one a line.
std::string calistir(const std::string& klasor, const std::vector<std::wstring>& mesajlar, int sonId) {
    std::wstring sayfa;
    for (const auto& m : mesajlar) sayfa += m + L"\n";
    const std::string sayfaYolu = klasor + "\\sayfa.txt", dokum = klasor + "\\dokum.txt";
    EXPECT_FALSE(dosyaYaz(sayfaYolu, dar(sayfa)));
    DeleteFileW(genis(dokum)->c_str());
    OrtamDegiskeni s1(L"SAHTE_WV2_SAYFA", genis(sayfaYolu)->c_str());
    OrtamDegiskeni s2(L"SAHTE_WV2_DOKUM", genis(dokum)->c_str());
    Surec s(klasor + "\\ORVIKA-1.2.0.exe");
    const std::string bekle = "window._rpc[" + std::to_string(sonId) + "].resolve(";
    std::string yanitlar;
    for (int i = 0; i < 600 && yanitlar.find(bekle) == std::string::npos; ++i) {
        Sleep(50);
        yanitlar = dosyaOku(dokum).degerYa({});
    }
    HWND h = surecPenceresi(s.pi.dwProcessId, L"webview");
    EXPECT_TRUE(h);
    if (h) PostMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_EQ(s.bitir(), 0u);
    return yanitlar;
}

TEST_F(KurulumTesti, BaslaticiDurumKurVeAc) {
    const std::string indirilen = kok_ + "\\indirilen";
    ASSERT_FALSE(klasorOlustur(indirilen));
    ASSERT_TRUE(CopyFileW(genis(kDerleme + "\\bin\\ORVIKA-1.2.0.exe")->c_str(), genis(indirilen + "\\ORVIKA-1.2.0.exe")->c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(genis(kDerleme + "\\tests\\wv2\\WebView2Loader.dll")->c_str(), genis(indirilen + "\\WebView2Loader.dll")->c_str(),
                          FALSE));
    const std::string yol = kDerleme + "\\tests\\sahte-yol;" + dar(_wgetenv(L"PATH") ? _wgetenv(L"PATH") : L"");
    OrtamDegiskeni p(L"PATH", genis(yol)->c_str());
    const std::string kurulum = kok_ + "\\yerel\\Programs\\ORVIKA";
    std::string klasorJson = kurulum;
    for (size_t i = 0; (i = klasorJson.find('\\', i)) != std::string::npos; i += 2) klasorJson.insert(i, 1, '\\');

    // Not installed: the status says so; installing copies the program and runs two scripts.
    const std::string y1 = calistir(indirilen, {cagri(1, "ovDurum"), cagri(2, "ovKur", "[\"velis\"]"), cagri(3, "ovDurum")}, 3);
    EXPECT_NE(y1.find("window._rpc[1].resolve({\"klasor\":\"" + klasorJson + "\",\"kurulu\":false,\"surum\":\"1.2.0\"})"),
              std::string::npos)
        << y1;
    EXPECT_NE(y1.find("window._rpc[2].resolve({\"mesaj\":\"Kuruldu: " + klasorJson + "\\\\ORVIKA.exe\",\"ok\":true})"), std::string::npos)
        << y1;
    EXPECT_NE(y1.find("\",\"kurulu\":true,\"surum\":\"1.2.0\"}); window._rpc[3]"), std::string::npos) << y1;
    const auto c = kayit_->calismalar();
    ASSERT_EQ(c.size(), 2u);  // shortcuts, then the entry under installed programs
    EXPECT_NE(c[0][5].find("VELİS.lnk"), std::string::npos);
    EXPECT_NE(c[1][5].find("ORVIKA-Masaustu"), std::string::npos);
    EXPECT_EQ(dosyaOku(kurulum + "\\ORVIKA.exe").degerYa({}), dosyaOku(indirilen + "\\ORVIKA-1.2.0.exe").degerYa({}));

    // Installed: an application opens through the installed program (here a recording double).
    ASSERT_TRUE(CopyFileW(genis(kDerleme + "\\tests\\sahte-yol\\rundll32.exe")->c_str(), genis(kurulum + "\\ORVIKA.exe")->c_str(), FALSE));
    const std::string y2 = calistir(indirilen, {cagri(4, "ovUygulamaAc", "\"yok\""), cagri(5, "ovUygulamaAc", "\"velis\"")}, 5);
    EXPECT_NE(y2.find("window._rpc[4].resolve("), std::string::npos);
    std::vector<std::vector<std::string>> d;
    for (int i = 0; i < 200 && (d = kayit_->calismalar()).size() < 3; ++i) Sleep(50);  // the opened program is not waited for
    ASSERT_EQ(d.size(), 3u) << "an unknown key opens nothing";
    EXPECT_EQ(d[2], (std::vector<std::string>{"--uygulama", "velis"}));
}

}  // namespace
