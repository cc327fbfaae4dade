// A whole application window against the runtime double: the bindings every page gets.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>

#include "fakes/sahte_istemci_win.hpp"
#include "host/pencere_kolu_win.hpp"
#include "host/webview2/yukleyici.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"
#include "window/pencere.hpp"
#include "window/pencere_islemleri.hpp"

namespace {

// The build folder, fixed at compile time. The recording rundll32 double lives under
// tests\sahte-yol inside it.
const std::string kDerleme = OV_DERLEME_KLASORU;

// Opens a "velis" window whose page sends `mesajlar` one after another; once everything they
// queued has run, `kontrol` looks at the window and the loop ends.
struct Calisma {
    // Captured inside the window callback and used by the checks while the loop is running.
    HWND hwnd = nullptr;
    // Every script the window ran on the double, read once pencere has returned. Replies to page
    // calls appear here in the order they were made.
    std::vector<std::string> yanitlar;
    SahteCalismaZamani sahte;

    explicit Calisma(const std::vector<std::wstring>& mesajlar, std::function<void(HWND)> kontrol = nullptr,
                     const std::string& adres = "https://velis.orvika.example/") {
        (void)GetInstalledVersion();
        sahte = SahteCalismaZamani();
        // Clears the double's records so that kayit afterwards holds only this window's calls.
        sahte.temizle();
        pencere(PencereIstegi{"velis", adres, "VELİS", 1440, 900}, [&](WebView& w, PencereKolu h, const std::shared_ptr<DurSinyali>&) {
            hwnd = pencereHwnd(h);
            // mesajlar is copied into the lambda. Everything else is captured by reference, which
            // works because pencere returns before this constructor does.
            w.Dispatch([&, mesajlar] {
                for (const auto& m : mesajlar) sahte.mesajGonder(m);
            });
            // Queued again from queued work, so it runs after the replies and the work they queued.
            w.Dispatch([&] {
                w.Dispatch([&] {
                    if (kontrol) kontrol(hwnd);
                    // Terminate ends the loop, which lets pencere return so the records can be
                    // read.
                    w.Terminate();
                });
            });
        });
        yanitlar = sahte.kayit(L"ExecuteScript");
    }
};

std::string baslik(HWND h) {
    wchar_t t[128] = {};
    GetWindowTextW(h, t, 128);
    return dar(t);
}

// Builds a page-to-host call as JSON, inserting the parameters raw. For example, cagri(5,
// L"velisTema", L"true,\"light\"") gives {"id":5,"method":"velisTema","params":[true,"light"]}.
std::wstring cagri(int id, const std::wstring& ad, const std::wstring& parametreler = L"") {
    return L"{\"id\":" + std::to_wstring(id) + L",\"method\":\"" + ad + L"\",\"params\":[" + parametreler + L"]}";
}
// The exact script the host runs to settle call id with a JSON result, then drop the pending
// entry.
std::string cozum(int id, const std::string& json) {
    return "window._rpc[" + std::to_string(id) + "].resolve(" + json + "); window._rpc[" + std::to_string(id) + "] = undefined";
}

class Pencere : public testing::Test {
protected:
    // Each test points LOCALAPPDATA at a temporary folder for as long as the fixture lives.
    void SetUp() override { yerel_ = std::make_unique<OrtamDegiskeni>(L"LOCALAPPDATA", genis(gecici("ov-pencere"))->c_str()); }
    std::unique_ptr<OrtamDegiskeni> yerel_;
};

TEST_F(Pencere, KurulumSirasi) {
    MINMAXINFO mmi{};
    LRESULT simge = 0;
    Calisma c({}, [&](HWND h) {
        SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        simge = SendMessageW(h, WM_GETICON, ICON_BIG, 0);
    });
    ASSERT_TRUE(c.hwnd);
    const auto betikler = c.sahte.kayit(L"AddScript");
    ASSERT_EQ(betikler.size(), 11u);  // bridge, nine bindings, integration script
    const char* adlar[] = {"ovDisAc",  "ovBaslik",    "ovTamEkran", "velisTamEkran", "velisTamEkranMi",
                           "ovKucult", "velisKucult", "velisTema",  "velisSurum"};
    // Script 0 is the bridge and script 10 is the integration script, so binding i sits at index i
    // + 1, and each binding script begins by naming itself.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(betikler[i + 1].rfind(std::string("(function() { var name = \"") + adlar[i] + "\";", 0), 0u) << i;
    EXPECT_EQ(betikler[10], entegrasyonBetigi());
    EXPECT_EQ(c.sahte.kayit(L"Navigate"), std::vector<std::string>{"https://velis.orvika.example/"});
    EXPECT_EQ(c.sahte.kayit(L"UserDataFolder"), std::vector<std::string>{yolBirlestir({veriKlasoru(), "wv2"})});
    // These values are left in the process environment, where the runtime picks up its background
    // colour and extra browser arguments.
    EXPECT_EQ(ortamDegiskeni("WEBVIEW2_DEFAULT_BACKGROUND_COLOR"), "FF0B1120");
    EXPECT_EQ(ortamDegiskeni("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS"),
              "--disable-features=msSmartScreenProtection --autoplay-policy=no-user-gesture-required");
    // The window enforces a minimum tracking size of 900 by 600.
    EXPECT_EQ(mmi.ptMinTrackSize.x, 900);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 600);
    EXPECT_NE(simge, 0);
}

TEST_F(Pencere, BosAdresNavigasyonYok) {
    Calisma c({}, nullptr, "");
    // An empty address means neither navigation call is made.
    EXPECT_TRUE(c.sahte.kayit(L"Navigate").empty());
    EXPECT_TRUE(c.sahte.kayit(L"NavigateToString").empty());
}

TEST_F(Pencere, Baglamalar) {
    Calisma c(
        {cagri(1, L"ovTamEkran"), cagri(2, L"velisTamEkranMi"), cagri(3, L"velisTamEkran"), cagri(4, L"velisTamEkranMi"),
         cagri(5, L"velisTema", L"true,\"light\""), cagri(6, L"velisSurum"), cagri(7, L"ovBaslik", L"\"Fatura\""), cagri(8, L"ovKucult")},
        [](HWND h) {
            EXPECT_EQ(baslik(h), "Fatura — VELİS");
            EXPECT_TRUE(IsIconic(h));
        });
    // Replies come in call order. ovTamEkran returns true and the query then reads true;
    // velisTamEkran returns false and the query reads false, so both act on one fullscreen state.
    // The version call returns the product name with its version, and the rest resolve with null.
    EXPECT_EQ(c.yanitlar,
              (std::vector<std::string>{cozum(1, "true"), cozum(2, "true"), cozum(3, "false"), cozum(4, "false"), cozum(5, "null"),
                                        cozum(6, "\"ORVİKA Masaüstü 1.2.0\""), cozum(7, "null"), cozum(8, "null")}));
}

TEST_F(Pencere, BaslikKurallari) {
    const struct {
        const wchar_t* sayfa;
        const char* pencere;
    } durumlar[] = {{L"VELİS - Giriş", "VELİS - Giriş"}, {L"   ", "VELİS"}, {L" Stok ", "Stok — VELİS"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        // Each row opens its own window, because each Calisma runs its loop to the end.
        Calisma c({cagri(1, L"ovBaslik", L"\"" + std::wstring(d.sayfa) + L"\"")}, [&](HWND h) { EXPECT_EQ(baslik(h), d.pencere); });
    }
}

TEST_F(Pencere, DisAcYalnizDortSema) {
    const std::string kayit = gecici("ov-disac.txt");
    DeleteFileW(genis(kayit)->c_str());
    // Puts the recording rundll32 double first on PATH, so each accepted link is written to the
    // record file instead of being opened.
    OrtamDegiskeni p(L"PATH", genis(kDerleme + "\\tests\\sahte-yol;" + ortamDegiskeni("PATH"))->c_str());
    OrtamDegiskeni k(L"SAHTE_KAYIT", genis(kayit)->c_str());
    const wchar_t* adresler[] = {L"https://a.example/x y",
                                 L"MAILTO:ali@example.com",
                                 L"tel:+905551112233",
                                 L"HTTP://B.example",
                                 L"ftp://a.example/",
                                 L"file:///C:/x",
                                 L"javascript:alert(1)",
                                 L"/goreli",
                                 L""};
    std::vector<std::wstring> mesajlar;
    int id = 0;
    // Ids run 1 to 9 in list order. Only the first four links have an accepted scheme.
    for (const auto* a : adresler) mesajlar.push_back(cagri(++id, L"ovDisAc", L"\"" + std::wstring(a) + L"\""));
    Calisma c(mesajlar);
    const std::string beklenen =
        "url.dll,FileProtocolHandler\nhttps://a.example/x%20y\n--\n"
        "url.dll,FileProtocolHandler\nmailto:ali@example.com\n--\n"
        "url.dll,FileProtocolHandler\ntel:+905551112233\n--\n"
        "url.dll,FileProtocolHandler\nhttp://B.example\n--\n";
    Sonuc<std::string> okunan;
    for (int i = 0; i < 1200; ++i) {  // the starts are not waited for (a busy machine may take long)
        okunan = dosyaOku(kayit);
        // Stops waiting once the file holds at least as many bytes as the four expected records.
        if (!okunan.hata() && okunan.degerYa({}).size() >= beklenen.size()) break;
        Sleep(50);
    }
    Sleep(300);  // room for a wrongly started fifth one
    okunan = dosyaOku(kayit);
    // Four separate processes may finish in any order: compare as sets of records.
    auto kayitlar = [](const std::string& s) {
        std::multiset<std::string> m;
        // Splits at each --\n terminator. Any text after the last terminator is dropped, so a
        // half-written record is not counted.
        for (size_t bas = 0, son; (son = s.find("--\n", bas)) != std::string::npos; bas = son + 3) m.insert(s.substr(bas, son - bas));
        return m;
    };
    // A multiset keeps duplicates, so a link opened twice would still make the comparison fail.
    EXPECT_EQ(kayitlar(okunan.degerYa({})), kayitlar(beklenen));
}

}  // namespace
