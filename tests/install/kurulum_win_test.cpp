// Suite installation and removal under Wine, with a recording PowerShell first on PATH.
#include <windows.h>

#include <gtest/gtest.h>

#include "fakes/ps_kaydi_win.hpp"
#include "install/kabuk.hpp"
#include "install/kurulum.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "startup/katalog.hpp"
#include "ortak/yol.hpp"

namespace {

// Builds the shortcut statement the suite is expected to write for one catalogue app: a .lnk named
// after Ad, running the suite executable with "--uygulama <Anahtar>", the app's own icon from the
// icon folder and Aciklama as description.
std::string uygulamaKisayolu(const std::string& klasor, const uygulama& u, const std::string& exe, const std::string& simgeler) {
    return kisayol(klasor + "\\" + u.Ad + ".lnk", exe, "--uygulama " + u.Anahtar, simgeler + "\\" + u.Anahtar + ".ico", u.Aciklama);
}

TEST_F(KurulumTesti, KurulumKisayollarSimgelerKayit) {
    // The pick mixes a web app, the local raflin, an unknown key, an upper-case variant and a
    // duplicate; the expected script below shows that only the exact key "velis" yields desktop
    // shortcuts, once per pick, and the rest add none.
    const auto r = kur({"velis", "raflin", "yok", "VELIS", "velis"});
    ASSERT_FALSE(r.hata()) << r.hata().mesaj();
    const std::string klasor = kok_ + "\\yerel\\Programs\\ORVIKA", simgeler = klasor + "\\simge";
    EXPECT_EQ(r.degerYa({}), klasor + "\\ORVIKA.exe");
    // The installed executable must be a byte-for-byte copy of the running test program.
    EXPECT_EQ(dosyaOku(r.degerYa({})).degerYa({}), dosyaOku(*calisanProgramYolu()).degerYa({}));
    int ico = 0;
    // Every embedded resource under "simge" ending in .ico must be copied unchanged into the icon
    // folder, no other resource may be, and exactly 13 icons must be found.
    for (const auto& ad : gomuluListe("simge")) {
        if (ad.size() > 4 && ad.substr(ad.size() - 4) == ".ico") {
            ++ico;
            EXPECT_EQ(dosyaOku(simgeler + "\\" + ad).degerYa({}), std::string(*gomuluOku("simge/" + ad))) << ad;
        } else {
            EXPECT_FALSE(dosyaVar(simgeler + "\\" + ad)) << ad;
        }
    }
    EXPECT_EQ(ico, 13);

    const std::string baslat = kok_ + "\\dolasan\\Microsoft\\Windows\\Start Menu\\Programs\\ORVİKA", masa = kok_ + "\\ev\\Desktop";
    // Expected first run: the prefix, the suite shortcut in the Start menu and on the desktop, one
    // Start-menu shortcut per web app in catalogue order, then the picked desktop ones.
    std::string beklenen(kKabukOneki);
    beklenen += kisayol(baslat + "\\ORVİKA Masaüstü.lnk", r.degerYa({}), "", simgeler + "\\orvika.ico", "ORVİKA ekosistem uygulamaları");
    beklenen += kisayol(masa + "\\ORVİKA Masaüstü.lnk", r.degerYa({}), "", simgeler + "\\orvika.ico", "ORVİKA ekosistem uygulamaları");
    for (const auto& u : webKatalog()) beklenen += uygulamaKisayolu(baslat, u, r.degerYa({}), simgeler);
    const uygulama& velis = *bul(webKatalog(), "velis");
    beklenen += uygulamaKisayolu(masa, velis, r.degerYa({}), simgeler) +
                uygulamaKisayolu(masa, velis, r.degerYa({}), simgeler);  // picked twice: twice

    // Element 5 of each recorded run is the script text; exactly two runs are expected, shortcuts
    // first, then the uninstall entry.
    const auto c = kayit_->calismalar();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0][5], beklenen);
    // UninstallString wraps the executable path in double quotes inside the single-quoted literal
    // and adds --kaldir; the suite entry carries no URLInfoAbout line.
    EXPECT_EQ(c[1][5],
              "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-Masaustu';New-Item -Path $p -Force|Out-Null;"
              "Set-ItemProperty $p DisplayName 'ORVİKA Masaüstü';Set-ItemProperty $p DisplayVersion '1.2.0';Set-ItemProperty $p Publisher "
              "'ORVİKA';"
              "Set-ItemProperty $p DisplayIcon '" +
                  simgeler + "\\orvika.ico';Set-ItemProperty $p UninstallString '\"" + r.degerYa({}) +
                  "\" --kaldir';Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");
}

TEST_F(KurulumTesti, SecimYoksaMasaustundeYalnizKabuk) {
    ASSERT_FALSE(kur({}).hata());
    const std::string betik = kayit_->calismalar()[0][5];
    size_t masaustu = 0;
    // Counts occurrences by restarting the search one character past each match; only the suite's
    // own desktop shortcut may appear.
    for (size_t i = betik.find("\\ev\\Desktop\\"); i != std::string::npos; i = betik.find("\\ev\\Desktop\\", i + 1)) ++masaustu;
    EXPECT_EQ(masaustu, 1u);
    size_t hepsi = 0;
    for (size_t i = betik.find("$k.Save();"); i != std::string::npos; i = betik.find("$k.Save();", i + 1)) ++hepsi;
    // Two suite shortcuts plus one Start-menu shortcut per web app, nothing else.
    EXPECT_EQ(hepsi, 2u + webKatalog().size());
}

TEST_F(KurulumTesti, KisayolBetigiBasarisiz) {
    // As the expected message shows, the recording PowerShell then exits with status 1; the
    // failure is reported with a prefix, the copied program stays, and the uninstall-entry script
    // never runs.
    SetEnvironmentVariableW(L"SAHTE_CIKIS", L"1");
    const auto r = kur({});
    EXPECT_EQ(r.hata().mesaj(), "kısayollar oluşturulamadı: exit status 1");
    EXPECT_TRUE(dosyaVar(kok_ + "\\yerel\\Programs\\ORVIKA\\ORVIKA.exe"));  // the program itself is in place
    EXPECT_EQ(kayit_->calismalar().size(), 1u);
}

TEST_F(KurulumTesti, KuruluProgramCalisirkenKurulumDurur) {
    const std::string exe = kok_ + "\\yerel\\Programs\\ORVIKA\\ORVIKA.exe";
    ASSERT_FALSE(klasorOlustur(kok_ + "\\yerel\\Programs\\ORVIKA"));
    ASSERT_FALSE(dosyaYaz(exe, "eski"));
    // Opened for reading with read-only sharing, as Windows holds a running program, the old
    // executable cannot be replaced, so kur fails with an empty value before any PowerShell run.
    const HANDLE h = CreateFileW(genis(exe)->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const auto r = kur({"velis"});
    CloseHandle(h);
    EXPECT_TRUE(r.hata());
    EXPECT_EQ(r.degerYa({}), "");
    EXPECT_TRUE(kayit_->calismalar().empty());
}

TEST_F(KurulumTesti, KaldirmaBaslatKlasorunuTumuyleSiler) {
    ASSERT_FALSE(klasorOlustur(baslatKlasoru()));
    // The Start-menu folder holds suite, web-app and standalone shortcuts; on the desktop only
    // RAFLİN.lnk belongs to the standalone program and must survive.
    for (const char* ad : {"ORVİKA Masaüstü.lnk", "VELİS.lnk", "RAFLİN.lnk"}) ASSERT_FALSE(dosyaYaz(baslatKlasoru() + "\\" + ad, "x"));
    const std::string masa = kok_ + "\\ev\\Desktop\\";
    for (const char* ad : {"ORVİKA Masaüstü.lnk", "DEPAN-B2B.lnk", "ORVİKA Yönetim.lnk", "RAFLİN.lnk"})
        ASSERT_FALSE(dosyaYaz(masa + ad, "x"));
    std::string baslik, metin;
    {
        // Answers the message box kaldir shows and keeps its title and text; the scope ends it
        // right after the call.
        KutuYanitlayici yanit;
        kaldir();
        baslik = yanit.baslik;
        metin = yanit.metin;
    }
    EXPECT_EQ(baslik, "ORVİKA Masaüstü");
    EXPECT_EQ(metin,
              "ORVİKA Masaüstü kaldırıldı. Uygulama verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
    EXPECT_FALSE(klasorVar(baslatKlasoru()));  // with the standalone program's shortcut in it
    EXPECT_FALSE(dosyaVar(masa + "ORVİKA Masaüstü.lnk"));
    EXPECT_FALSE(dosyaVar(masa + "DEPAN-B2B.lnk"));
    EXPECT_FALSE(dosyaVar(masa + "ORVİKA Yönetim.lnk"));
    EXPECT_TRUE(dosyaVar(masa + "RAFLİN.lnk"));  // the standalone program's desktop shortcut stays
    std::vector<std::vector<std::string>> c;
    // The delayed remover is not waited for, so this polls up to 100 times at 50 ms (5 s) for both
    // runs: registry key removal, then a 2 s sleep and removal of the install folder by literal
    // path.
    for (int i = 0; i < 100 && (c = kayit_->calismalar()).size() < 2; ++i) Sleep(50);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0][5],
              "Remove-Item 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-Masaustu' -Recurse -Force -ErrorAction "
              "SilentlyContinue");
    EXPECT_EQ(c[1][5], "Start-Sleep -Seconds 2;Remove-Item -LiteralPath '" + kok_ +
                           "\\yerel\\Programs\\ORVIKA' -Recurse -Force -ErrorAction SilentlyContinue");
}

}  // namespace
