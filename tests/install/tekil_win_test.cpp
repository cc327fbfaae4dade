// Standalone installation and removal under Wine, with a recording PowerShell first on PATH.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <random>

#include "fakes/ps_kaydi_win.hpp"
#include "install/kabuk.hpp"
#include "install/kurulum.hpp"
#include "install/tekil.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

namespace {

// Builds ten scripts of 20 shortcut statements from random hostile fragments, runs each through
// ps, and checks that the recording PowerShell received it unchanged and that its literals read
// back to the exact values written.
TEST_F(KurulumTesti, DusmancaDegerlerBetiktenAynenGeriOkunur) {
    // A fixed seed keeps the hostile values the same on every run, so a failing batch can be
    // reproduced.
    std::mt19937 zar(1216);
    const std::vector<std::string> parcalar = {"'", "\u2018", "\u2019", "\u201a", "\u201b",  "\"",  "\u201c",   "$", "`",
                                               ";", "&",      "%",      "!",      "^",       "\n",  "\r\n",     "😀", "İ",
                                               "ı", " ",      ".",      "\\",     "$(calc)", "'+'", "${env:x}", "a"};
    // 200 values in ten scripts (one command line holds at most 32767 characters).
    for (int parti = 0; parti < 10; ++parti) {
        std::string betik(kKabukOneki);
        std::vector<std::string> beklenen;
        for (int i = 0; i < 20; ++i) {
            std::string d;
            for (int k = std::uniform_int_distribution<int>(1, 6)(zar); k > 0; --k) d += parcalar[zar() % parcalar.size()];
            // Values 0, 7 and 14 get a trailing character: 7 is odd and gets ".", 0 and 14 get "
            // ", so paths ending in a dot or space are covered.
            if (i % 7 == 0) d += i % 2 ? "." : " ";
            const std::string hedef = "C:\\P\\" + std::to_string(i) + ".exe";
            betik += kisayol("C:\\S\\" + d + ".lnk", hedef, d, "C:\\i\\" + d, d);
            // Six literals per statement in order: link path, target, arguments, icon with ",0"
            // added by kisayol, description, and the working directory C:\P taken from the
            // target's folder.
            for (const auto& v : {"C:\\S\\" + d + ".lnk", hedef, d, "C:\\i\\" + d + ",0", d, std::string("C:\\P")}) beklenen.push_back(v);
        }
        ASSERT_FALSE(ps(betik));
        const auto c = kayit_->calismalar();
        // Recorded runs accumulate over batches, so after batch parti there must be parti + 1.
        ASSERT_EQ(c.size(), static_cast<size_t>(parti + 1));
        ASSERT_EQ(c.back().size(), 6u);
        // The first five arguments must equal the fixture's fixed prefix onek_; the sixth is the
        // script.
        EXPECT_EQ(std::vector<std::string>(c.back().begin(), c.back().begin() + 5), onek_);
        ASSERT_TRUE(c.back()[5] == betik) << "script " << parti << " changed on its way";
        EXPECT_EQ(literaller(c.back()[5]), beklenen);
    }
}

TEST_F(KurulumTesti, KaldirmaKaydiBetigiDusmancaAdlarla) {
    const std::string ad = "Kim'in \u2018Dükkân\u2019 $(x) `a` \"%OS%\" ! ^ & ; 😀 İı.";
    // Name, description and address carry quotes, typographic quotes, $(x), backticks, %OS%, emoji
    // and dotted capitals; the executable path has a typographic apostrophe and %TEMP%.
    const uygulama u{"deneme", ad, "a'b", "https://a.example/?q='x'", "Program"};
    const std::string exe = "C:\\Users\\O\u2019Brien\\%TEMP%\\X.exe", simge = "C:\\Users\\O'Neil\\x.ico";
    const std::string betik = kaldirmaBetigi(u, exe, simge);
    ASSERT_FALSE(ps(betik));
    const auto c = kayit_->calismalar();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0][5], betik);
    // Literal order: key path, DisplayName, version, publisher, icon, the quoted executable with
    // --kaldir, and the address as URLInfoAbout.
    EXPECT_EQ(literaller(c[0][5]),
              (std::vector<std::string>{"HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-deneme", ad, "1.2.0",
                                        "ORVİKA", simge, "\"" + exe + "\" --kaldir", u.Adres}));
}

TEST_F(KurulumTesti, KendiYerindenCalisirkenKopyalanmaz) {
    const std::string kendi = *calisanProgramYolu();
    std::string baska = kendi;
    // Windows paths ignore case, so the upper-cased path names the same file and must be treated
    // as the program's own location.
    for (auto& ch : baska) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));  // same path, other case
    for (const auto& hedef : {kendi, baska}) {
        // Copying onto itself returns no error and leaves no ".yeni" file beside it.
        EXPECT_FALSE(kendiniKopyala(hedef));
        EXPECT_FALSE(dosyaVar(hedef + ".yeni"));
    }
}

TEST_F(KurulumTesti, CokUzunBetikKesilmezReddedilir) {
    // 40000 characters exceed the 32767-character command-line limit, so ps refuses with a message
    // rather than cutting the script, and PowerShell never starts.
    EXPECT_EQ(ps(std::string(40000, 'x')).mesaj(), "the script is too long for one PowerShell command line");
    EXPECT_TRUE(kayit_->calismalar().empty());
}

TEST_F(KurulumTesti, PsCikisKodu) {
    SetEnvironmentVariableW(L"SAHTE_CIKIS", L"3");
    // A nonzero exit status becomes the error message as "exit status N".
    EXPECT_EQ(ps("exit 3").mesaj(), "exit status 3");
}

TEST_F(KurulumTesti, KurulumKopyalarVeBetikleriCalistirir) {
    const uygulama& raflin = yerelKatalog()[0];
    // Installs the first local catalogue entry: the running program is copied as RAFLIN.exe into
    // ORVIKA-raflin, no ".yeni" file remains, the embedded icon is written and the Start-menu
    // folder exists.
    const auto r = tekilKur(raflin);
    ASSERT_FALSE(r.hata()) << r.hata().mesaj();
    const std::string klasor = kok_ + "\\yerel\\Programs\\ORVIKA-raflin";
    EXPECT_EQ(r.degerYa({}), klasor + "\\RAFLIN.exe");
    EXPECT_EQ(dosyaOku(r.degerYa({})).degerYa({}), dosyaOku(*calisanProgramYolu()).degerYa({}));
    EXPECT_FALSE(dosyaVar(r.degerYa({}) + ".yeni"));
    EXPECT_EQ(dosyaOku(klasor + "\\raflin.ico").degerYa({}), std::string(*gomuluOku("simge/raflin.ico")));
    EXPECT_TRUE(klasorVar(baslatKlasoru()));

    const auto c = kayit_->calismalar();
    ASSERT_EQ(c.size(), 2u);
    const std::string simge = klasor + "\\raflin.ico";
    // Standalone shortcuts pass no arguments, unlike the suite's "--uygulama" ones, and use the
    // icon copied beside the executable.
    EXPECT_EQ(c[0][5], std::string(kKabukOneki) +
                           kisayol(kok_ + "\\dolasan\\Microsoft\\Windows\\Start Menu\\Programs\\ORVİKA\\RAFLİN.lnk", r.degerYa({}), "",
                                   simge, "Raf etiketi, barkod ve fiyat etiketi") +
                           kisayol(kok_ + "\\ev\\Desktop\\RAFLİN.lnk", r.degerYa({}), "", simge, "Raf etiketi, barkod ve fiyat etiketi"));
    // A local app has no address, so URLInfoAbout is written as an empty literal; the web-app
    // check below shows the address when there is one.
    EXPECT_EQ(c[1][5],
              "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-raflin';New-Item -Path $p -Force|Out-Null;"
              "Set-ItemProperty $p DisplayName 'RAFLİN';Set-ItemProperty $p DisplayVersion '1.2.0';Set-ItemProperty $p Publisher 'ORVİKA';"
              "Set-ItemProperty $p DisplayIcon '" +
                  simge + "';Set-ItemProperty $p UninstallString '\"" + r.degerYa({}) +
                  "\" --kaldir';Set-ItemProperty $p URLInfoAbout '';Set-ItemProperty $p NoModify 1 -Type DWord;"
                  "Set-ItemProperty $p NoRepair 1 -Type DWord;");
    // A web application carries its address in the entry.
    EXPECT_NE(kaldirmaBetigi(*bul(webKatalog(), "tonak"), "X", "Y").find("URLInfoAbout 'https://tonak.orvika.example/'"),
              std::string::npos);
}

TEST_F(KurulumTesti, KisayolBetigiBasarisizsaKayitYazilmaz) {
    // Unlike the suite, the bare exit status is reported with no prefix; the copied program stays
    // and the uninstall entry is never written.
    SetEnvironmentVariableW(L"SAHTE_CIKIS", L"1");
    const auto r = tekilKur(yerelKatalog()[0]);
    EXPECT_EQ(r.hata().mesaj(), "exit status 1");
    EXPECT_TRUE(dosyaVar(kok_ + "\\yerel\\Programs\\ORVIKA-raflin\\RAFLIN.exe"));  // the program itself is in place
    EXPECT_EQ(kayit_->calismalar().size(), 1u);
}

// The Start-menu shortcut fails and the desktop one after it succeeds: PowerShell alone would
// report success (only the last statement counts with -Command); the script stops and says so.
TEST_F(KurulumTesti, OrtadakiAdimBasarisizsaBildirilir) {
    // Makes the recording PowerShell fail the Start-menu step; it is cleared at once so later runs
    // in this process are unaffected.
    SetEnvironmentVariableW(L"SAHTE_PS_HATA", L"Start Menu");
    const auto r = tekilKur(yerelKatalog()[0]);
    SetEnvironmentVariableW(L"SAHTE_PS_HATA", nullptr);
    EXPECT_EQ(r.hata().mesaj(), "exit status 1");
    const auto c = kayit_->calismalar();
    ASSERT_EQ(c.size(), 1u);  // no entry under installed programs for a half-done installation
    // Checks that the failing Start-menu statement precedes the desktop one, so it is not the last
    // statement and would otherwise go unreported.
    const size_t menu = c[0][5].find("Start Menu"), masa = c[0][5].find("Desktop");
    ASSERT_NE(menu, std::string::npos);
    EXPECT_LT(menu, masa) << "the failing step is in the middle of the script";
}

TEST_F(KurulumTesti, KuruluProgramTutuluyorsaKisayolYok) {
    const std::string exe = kok_ + "\\yerel\\Programs\\ORVIKA-raflin\\RAFLIN.exe";
    ASSERT_FALSE(klasorOlustur(yolKlasoru(exe)));
    ASSERT_FALSE(dosyaYaz(exe, "eski"));
    // As Windows holds a running executable: readable, but neither deletable nor replaceable.
    const HANDLE h = CreateFileW(genis(exe)->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // With the old executable held open, tekilKur fails, runs no PowerShell and leaves the old
    // contents in place.
    const auto r = tekilKur(yerelKatalog()[0]);
    CloseHandle(h);
    EXPECT_TRUE(r.hata());
    EXPECT_EQ(r.degerYa({}), "");
    EXPECT_TRUE(kayit_->calismalar().empty());
    EXPECT_EQ(dosyaOku(exe).degerYa({}), "eski");
}

TEST_F(KurulumTesti, KaldirmaKisayollariSilerKlasoruBekletirMesajVerir) {
    const uygulama& raflin = yerelKatalog()[0];
    ASSERT_FALSE(klasorOlustur(baslatKlasoru()));
    ASSERT_FALSE(dosyaYaz(baslatKlasoru() + "\\RAFLİN.lnk", "x"));
    // A suite shortcut in the same Start-menu folder must survive the standalone removal and keep
    // the folder alive.
    ASSERT_FALSE(dosyaYaz(baslatKlasoru() + "\\VELİS.lnk", "suite"));
    ASSERT_FALSE(dosyaYaz(kok_ + "\\ev\\Desktop\\RAFLİN.lnk", "x"));
    std::string baslik, metin;
    {
        KutuYanitlayici yanit;
        // Removal deletes the standalone shortcuts, shows a message box answered here, then runs
        // the registry removal and starts the delayed folder deletion.
        tekilKaldir(raflin);
        baslik = yanit.baslik;
        metin = yanit.metin;
    }
    EXPECT_EQ(baslik, "RAFLİN");
    EXPECT_EQ(metin,
              "RAFLİN bu bilgisayardan kaldırıldı. Verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
    EXPECT_FALSE(dosyaVar(baslatKlasoru() + "\\RAFLİN.lnk"));
    EXPECT_FALSE(dosyaVar(kok_ + "\\ev\\Desktop\\RAFLİN.lnk"));
    EXPECT_TRUE(dosyaVar(baslatKlasoru() + "\\VELİS.lnk"));  // the suite's shortcuts stay, and so does the folder

    std::vector<std::vector<std::string>> c;
    for (int i = 0; i < 100 && (c = kayit_->calismalar()).size() < 2; ++i) Sleep(50);  // the remover is not waited for
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0][5],
              "Remove-Item 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-raflin' -Recurse -Force -ErrorAction "
              "SilentlyContinue");
    EXPECT_EQ(c[1][5], "Start-Sleep -Seconds 2;Remove-Item -LiteralPath '" + kok_ +
                           "\\yerel\\Programs\\ORVIKA-raflin' -Recurse -Force -ErrorAction SilentlyContinue");

    // An empty Start-menu folder goes.
    DeleteFileW(genis(baslatKlasoru() + "\\VELİS.lnk")->c_str());
    {
        KutuYanitlayici yanit;
        tekilKaldir(raflin);
    }
    EXPECT_FALSE(klasorVar(baslatKlasoru()));
}

TEST_F(KurulumTesti, YuzdeIsaretliKlasorLiteralKalir) {
    // A profile folder such as "A%OS%B" must reach the remover as it is, never expanded.
    ortamAyarla("LOCALAPPDATA", kok_ + "\\A%OS%B");
    const std::string betik = "Start-Sleep -Seconds 2;Remove-Item -LiteralPath " + tekTirnak(tekilKlasor(yerelKatalog()[0].Anahtar)) +
                              " -Recurse -Force -ErrorAction SilentlyContinue";
    EXPECT_EQ(literaller(betik), std::vector<std::string>{kok_ + "\\A%OS%B\\Programs\\ORVIKA-raflin"});
}

}  // namespace
