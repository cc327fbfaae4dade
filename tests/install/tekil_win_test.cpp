// Standalone installation and removal under Wine, with a recording PowerShell first on PATH.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <random>

#include "fakes/sahte_istemci_win.hpp"
#include "install/kabuk.hpp"
#include "install/tekil.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "startup/klasor.hpp"
#include "startup/yol.hpp"

namespace {

// The PowerShell runs recorded since the last call: each run's arguments.
class Kayit {
public:
    explicit Kayit(std::string yol) : yol_(std::move(yol)) { DeleteFileW(genis(yol_)->c_str()); }
    std::vector<std::vector<std::string>> calismalar() {
        std::vector<std::vector<std::string>> out;
        const std::string s = dosyaOku(yol_).deger;
        std::vector<std::string> cur;
        for (size_t i = 0; i < s.size();) {
            const size_t sat = s.find('\n', i);
            const std::string bas = s.substr(i, sat - i);
            if (bas == "--") {
                out.push_back(cur);
                cur.clear();
                i = sat + 1;
                continue;
            }
            const size_t n = std::stoul(bas);
            cur.push_back(s.substr(sat + 1, n));
            i = sat + 1 + n + 1;
        }
        return out;
    }

private:
    std::string yol_;
};

// Reads every single-quoted literal of a script back into its value.
std::vector<std::string> literaller(const std::string& s) {
    auto tirnakMi = [&](size_t i) -> size_t {  // length of a quote character at i, 0 if none
        if (s[i] == '\'') return 1;
        if (i + 2 < s.size() && s[i] == '\xE2' && s[i + 1] == '\x80' && s[i + 2] >= '\x98' && s[i + 2] <= '\x9B') return 3;
        return 0;
    };
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t q = tirnakMi(i);
        if (!q) {
            ++i;
            continue;
        }
        std::string deger;
        i += q;
        for (;;) {
            const size_t t = tirnakMi(i);
            if (t) {
                if (tirnakMi(i + t) == t && s.compare(i, t, s, i + t, t) == 0) {  // doubled: one character
                    deger += s.substr(i, t);
                    i += 2 * t;
                    continue;
                }
                i += t;
                break;
            }
            deger += s[i++];
        }
        out.push_back(deger);
    }
    return out;
}

class Tekil : public testing::Test {
protected:
    void SetUp() override {
        const auto kok = std::filesystem::temp_directory_path() / ("ov-tekil-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(kok);
        std::filesystem::create_directories(kok / "ev" / "Desktop");
        kok_ = kok.u8string();
        ortamAyarla("LOCALAPPDATA", kok_ + "\\yerel");
        ortamAyarla("APPDATA", kok_ + "\\dolasan");
        ortamAyarla("USERPROFILE", kok_ + "\\ev");
        ortamAyarla("SAHTE_BICIM", "uzunluk");
        ortamAyarla("SAHTE_KAYIT", kok_ + "\\ps.txt");
        kayit_ = std::make_unique<Kayit>(kok_ + "\\ps.txt");
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"SAHTE_CIKIS", nullptr);
        SetEnvironmentVariableW(L"SAHTE_BICIM", nullptr);
    }
    const std::vector<std::string> onek_ = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-Command"};
    std::string kok_;
    std::unique_ptr<Kayit> kayit_;
};

TEST_F(Tekil, DusmancaDegerlerBetiktenAynenGeriOkunur) {
    std::mt19937 zar(1216);
    const std::vector<std::string> parcalar = {"'", "\u2018", "\u2019", "\u201a", "\u201b", "\"", "\u201c", "$", "`", ";", "&", "%",
                                               "!", "^", "\n", "\r\n", "😀", "İ", "ı", " ", ".", "\\", "$(calc)", "'+'", "${env:x}", "a"};
    // 200 values in ten scripts (one command line holds at most 32767 characters).
    for (int parti = 0; parti < 10; ++parti) {
        std::string betik(kKabukOneki);
        std::vector<std::string> beklenen;
        for (int i = 0; i < 20; ++i) {
            std::string d;
            for (int k = std::uniform_int_distribution<int>(1, 6)(zar); k > 0; --k) d += parcalar[zar() % parcalar.size()];
            if (i % 7 == 0) d += i % 2 ? "." : " ";
            const std::string hedef = "C:\\P\\" + std::to_string(i) + ".exe";
            betik += kisayol("C:\\S\\" + d + ".lnk", hedef, d, "C:\\i\\" + d, d);
            for (const auto& v : {"C:\\S\\" + d + ".lnk", hedef, d, "C:\\i\\" + d + ",0", d, std::string("C:\\P")}) beklenen.push_back(v);
        }
        ASSERT_FALSE(ps(betik));
        const auto c = kayit_->calismalar();
        ASSERT_EQ(c.size(), static_cast<size_t>(parti + 1));
        ASSERT_EQ(c.back().size(), 6u);
        EXPECT_EQ(std::vector<std::string>(c.back().begin(), c.back().begin() + 5), onek_);
        ASSERT_TRUE(c.back()[5] == betik) << "script " << parti << " changed on its way";
        EXPECT_EQ(literaller(c.back()[5]), beklenen);
    }
}

TEST_F(Tekil, CokUzunBetikKesilmezReddedilir) {
    EXPECT_EQ(ps(std::string(40000, 'x')).mesaj(), "the script is too long for one PowerShell command line");
    EXPECT_TRUE(kayit_->calismalar().empty());
}

TEST_F(Tekil, PsCikisKodu) {
    SetEnvironmentVariableW(L"SAHTE_CIKIS", L"3");
    EXPECT_EQ(ps("exit 3").mesaj(), "exit status 3");
}

TEST_F(Tekil, KurulumKopyalarVeBetikleriCalistirir) {
    const uygulama& raflin = yerelKatalog()[0];
    const auto r = tekilKur(raflin);
    ASSERT_FALSE(r.hata) << r.hata.mesaj();
    const std::string klasor = kok_ + "\\yerel\\Programs\\ORVIKA-raflin";
    EXPECT_EQ(r.deger, klasor + "\\RAFLIN.exe");
    EXPECT_EQ(dosyaOku(r.deger).deger, dosyaOku(*calisanProgramYolu()).deger);
    EXPECT_FALSE(fileVar(r.deger + ".yeni"));
    EXPECT_EQ(dosyaOku(klasor + "\\raflin.ico").deger, std::string(*gomuluOku("simge/raflin.ico")));
    EXPECT_TRUE(dirVar(baslatKlasoru()));

    const auto c = kayit_->calismalar();
    ASSERT_EQ(c.size(), 2u);
    const std::string simge = klasor + "\\raflin.ico";
    EXPECT_EQ(c[0][5], std::string(kKabukOneki) +
                           kisayol(kok_ + "\\dolasan\\Microsoft\\Windows\\Start Menu\\Programs\\ORVİKA\\RAFLİN.lnk", r.deger, "", simge,
                                   "Raf etiketi, barkod ve fiyat etiketi") +
                           kisayol(kok_ + "\\ev\\Desktop\\RAFLİN.lnk", r.deger, "", simge, "Raf etiketi, barkod ve fiyat etiketi"));
    EXPECT_EQ(c[1][5], "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-raflin';New-Item -Path $p -Force|Out-Null;"
                       "Set-ItemProperty $p DisplayName 'RAFLİN';Set-ItemProperty $p DisplayVersion '1.2.0';Set-ItemProperty $p Publisher 'ORVİKA';"
                       "Set-ItemProperty $p DisplayIcon '" + simge + "';Set-ItemProperty $p UninstallString '\"" + r.deger +
                       "\" --kaldir';Set-ItemProperty $p URLInfoAbout '';Set-ItemProperty $p NoModify 1 -Type DWord;"
                       "Set-ItemProperty $p NoRepair 1 -Type DWord;");
    // A web application carries its address in the entry.
    EXPECT_NE(kaldirmaBetigi(*bul(webKatalog(), "tonak"), "X", "Y").find("URLInfoAbout 'https://tonak.orvika.example/'"), std::string::npos);
}

TEST_F(Tekil, KisayolBetigiBasarisizsaKayitYazilmaz) {
    SetEnvironmentVariableW(L"SAHTE_CIKIS", L"1");
    const auto r = tekilKur(yerelKatalog()[0]);
    EXPECT_EQ(r.hata.mesaj(), "exit status 1");
    EXPECT_EQ(r.deger, kok_ + "\\yerel\\Programs\\ORVIKA-raflin\\RAFLIN.exe");
    EXPECT_EQ(kayit_->calismalar().size(), 1u);
}

TEST_F(Tekil, KuruluProgramTutuluyorsaKisayolYok) {
    const std::string exe = kok_ + "\\yerel\\Programs\\ORVIKA-raflin\\RAFLIN.exe";
    ASSERT_FALSE(klasorOlustur(yolKlasoru(exe)));
    ASSERT_FALSE(dosyaYaz(exe, "eski"));
    // As Windows holds a running executable: readable, but neither deletable nor replaceable.
    const HANDLE h = CreateFileW(genis(exe)->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const auto r = tekilKur(yerelKatalog()[0]);
    CloseHandle(h);
    EXPECT_TRUE(r.hata);
    EXPECT_EQ(r.deger, "");
    EXPECT_TRUE(kayit_->calismalar().empty());
    EXPECT_EQ(dosyaOku(exe).deger, "eski");
}

TEST_F(Tekil, KaldirmaKisayollariSilerKlasoruBekletirMesajVerir) {
    const uygulama& raflin = yerelKatalog()[0];
    ASSERT_FALSE(klasorOlustur(baslatKlasoru()));
    ASSERT_FALSE(dosyaYaz(baslatKlasoru() + "\\RAFLİN.lnk", "x"));
    ASSERT_FALSE(dosyaYaz(baslatKlasoru() + "\\VELİS.lnk", "suite"));
    ASSERT_FALSE(dosyaYaz(kok_ + "\\ev\\Desktop\\RAFLİN.lnk", "x"));
    // Answer the closing message box from a watcher that finds it among this thread's windows.
    std::string baslik, metin;
    std::atomic<bool> bitti{false};
    const DWORD ui = GetCurrentThreadId();
    std::thread gozcu([&] {
        while (!bitti) {
            HWND kutu = nullptr;
            EnumThreadWindows(
                ui,
                [](HWND h, LPARAM l) -> BOOL {
                    wchar_t sinif[32] = {};
                    GetClassNameW(h, sinif, 32);
                    if (std::wstring(sinif) != L"#32770" || !IsWindowVisible(h)) return TRUE;
                    *reinterpret_cast<HWND*>(l) = h;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&kutu));
            if (kutu) {
                wchar_t t[1024] = {};
                GetWindowTextW(kutu, t, 1024);
                baslik = dar(t);
                GetDlgItemTextW(kutu, 0xFFFF, t, 1024);
                metin = dar(t);
                PostMessageW(kutu, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(kutu, IDOK)));
                return;
            }
            Sleep(20);
        }
    });
    tekilKaldir(raflin);
    bitti = true;
    gozcu.join();
    EXPECT_EQ(baslik, "RAFLİN");
    EXPECT_EQ(metin, "RAFLİN bu bilgisayardan kaldırıldı. Verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
    EXPECT_FALSE(fileVar(baslatKlasoru() + "\\RAFLİN.lnk"));
    EXPECT_FALSE(fileVar(kok_ + "\\ev\\Desktop\\RAFLİN.lnk"));
    EXPECT_TRUE(fileVar(baslatKlasoru() + "\\VELİS.lnk"));  // the suite's shortcuts stay, and so does the folder

    std::vector<std::vector<std::string>> c;
    for (int i = 0; i < 100 && (c = kayit_->calismalar()).size() < 2; ++i) Sleep(50);  // the remover is not waited for
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0][5], "Remove-Item 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-raflin' -Recurse -Force -ErrorAction SilentlyContinue");
    EXPECT_EQ(c[1][5], "Start-Sleep -Seconds 2;Remove-Item -LiteralPath '" + kok_ + "\\yerel\\Programs\\ORVIKA-raflin' -Recurse -Force -ErrorAction SilentlyContinue");

    // An empty Start-menu folder goes.
    DeleteFileW(genis(baslatKlasoru() + "\\VELİS.lnk")->c_str());
    bitti = false;
    std::thread ikinci([&] {
        for (int i = 0; i < 500 && !bitti; ++i) {
            if (const HWND k = FindWindowW(L"#32770", L"RAFLİN")) {
                PostMessageW(k, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(k, IDOK)));
                return;
            }
            Sleep(20);
        }
    });
    tekilKaldir(raflin);
    bitti = true;
    ikinci.join();
    EXPECT_FALSE(dirVar(baslatKlasoru()));
}

TEST_F(Tekil, YuzdeIsaretliKlasorLiteralKalir) {
    // A profile folder such as "A%OS%B" must reach the remover as it is, never expanded.
    ortamAyarla("LOCALAPPDATA", kok_ + "\\A%OS%B");
    const std::string betik = "Start-Sleep -Seconds 2;Remove-Item -LiteralPath " + tekTirnak(tekilKlasor(yerelKatalog()[0])) +
                              " -Recurse -Force -ErrorAction SilentlyContinue";
    EXPECT_EQ(literaller(betik), std::vector<std::string>{kok_ + "\\A%OS%B\\Programs\\ORVIKA-raflin"});
}

}  // namespace
