#include "install/kurulum.hpp"

#include <filesystem>

#include "install/kabuk.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "startup/katalog.hpp"
#include "startup/klasor.hpp"
#include "startup/mesaj.hpp"
#include "startup/yol.hpp"

namespace {
constexpr const char* kKabukAdi = "ORVİKA Masaüstü";
constexpr const char* kAnahtar = "HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-Masaustu";
}  // namespace

Hata kendiniKopyala(const std::string& exe) {
    const auto kendi = calisanProgramYolu();
    if (!kendi) return Hata::yeni("the program's own path cannot be read");
    if (yollarEsit(*kendi, exe)) return {};
    const auto icerik = dosyaOku(*kendi);
    if (icerik.hata) return icerik.hata;
    const std::string gecici = exe + ".yeni";
    if (auto h = dosyaYaz(gecici, icerik.deger)) return h;
    (void)dosyaSil(exe);
    return yenidenAdlandir(gecici, exe);
}

void gecikmeliSil(const std::string& klasor) {
    // The path goes to the remover as a literal: the command processor would expand %...% (and
    // !...!) even inside double quotes, and another folder could be removed.
    (void)psBaslat("Start-Sleep -Seconds 2;Remove-Item -LiteralPath " + tekTirnak(klasor) + " -Recurse -Force -ErrorAction SilentlyContinue");
}

Sonuc<std::string> kur(const std::vector<std::string>& masaustuAnahtarlari) {
    if (!kurulumDestekleniyor()) return {{}, Hata::yeni("Bu sistemde kurulum yapılmaz.")};
    const std::string klasor = kurulumKlasoru();
    const std::string simgeKlasoru = yolBirlestir({klasor, "simge"});
    if (auto h = klasorOlustur(simgeKlasoru)) return {{}, h};
    const std::string exe = yolBirlestir({klasor, "ORVIKA.exe"});
    if (auto h = kendiniKopyala(exe)) return {{}, h};
    for (const auto& ad : gomuluListe("simge")) {
        if (ad.size() < 4 || ad.compare(ad.size() - 4, 4, ".ico") != 0) continue;
        if (const auto ico = gomuluOku("simge/" + ad)) (void)dosyaYaz(yolBirlestir({simgeKlasoru, ad}), *ico);
    }
    (void)klasorOlustur(baslatKlasoru());
    const std::string kabukSimgesi = yolBirlestir({simgeKlasoru, "orvika.ico"});
    const std::string kabukLnk = std::string(kKabukAdi) + ".lnk";
    std::string betik(kKabukOneki);
    betik += kisayol(yolBirlestir({baslatKlasoru(), kabukLnk}), exe, "", kabukSimgesi, "ORVİKA ekosistem uygulamaları");
    betik += kisayol(yolBirlestir({masaustu(), kabukLnk}), exe, "", kabukSimgesi, "ORVİKA ekosistem uygulamaları");
    auto uygulamaKisayolu = [&](const std::string& klasorYolu, const uygulama& u) {
        return kisayol(yolBirlestir({klasorYolu, u.Ad + ".lnk"}), exe, "--uygulama " + u.Anahtar,
                       yolBirlestir({simgeKlasoru, u.Anahtar + ".ico"}), u.Aciklama);
    };
    for (const auto& u : webKatalog()) betik += uygulamaKisayolu(baslatKlasoru(), u);
    for (const auto& anahtar : masaustuAnahtarlari)
        if (const uygulama* u = bul(webKatalog(), anahtar)) betik += uygulamaKisayolu(masaustu(), *u);
    if (auto h = ps(betik)) return {exe, Hata::yeni("kısayollar oluşturulamadı: " + h.mesaj())};
    (void)ps(std::string("$p='") + kAnahtar + "';New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName 'ORVİKA Masaüstü';" +
             "Set-ItemProperty $p DisplayVersion " + tekTirnak(surum) + ";Set-ItemProperty $p Publisher 'ORVİKA';" +
             "Set-ItemProperty $p DisplayIcon " + tekTirnak(kabukSimgesi) + ";Set-ItemProperty $p UninstallString " +
             tekTirnak("\"" + exe + "\" --kaldir") + ";Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");
    return {exe, {}};
}

void kaldir() {
    std::error_code hata;
    std::filesystem::remove_all(std::filesystem::u8path(baslatKlasoru()), hata);
    for (const auto& u : webKatalog()) (void)dosyaSil(yolBirlestir({masaustu(), u.Ad + ".lnk"}));
    (void)dosyaSil(yolBirlestir({masaustu(), std::string(kKabukAdi) + ".lnk"}));
    (void)ps(std::string("Remove-Item '") + kAnahtar + "' -Recurse -Force -ErrorAction SilentlyContinue");
    gecikmeliSil(kurulumKlasoru());
    mesaj(kKabukAdi, "ORVİKA Masaüstü kaldırıldı. Uygulama verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
}
