/*
 * Installs the suite for the current user. It copies the running executable into the installation
 * folder, writes the embedded .ico icons beside it, creates Start menu and desktop shortcuts in
 * one PowerShell script, and writes an entry under installed programs. Removal undoes these steps
 * and leaves the installation folder to a hidden PowerShell that deletes it two seconds later,
 * once this program can have ended.
 */
#include "install/kurulum.hpp"

#include <filesystem>

#include "install/kabuk.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "startup/katalog.hpp"
#include "ortak/klasor.hpp"
#include "startup/mesaj.hpp"
#include "ortak/yol.hpp"

namespace {
constexpr const char* kKabukAdi = "ORVİKA Masaüstü";
constexpr const char* kKayitAdi = "Masaustu";  // the entry "ORVIKA-Masaustu"
}  // namespace

Hata kendiniKopyala(const std::string& exe) {
    const auto kendi = calisanProgramYolu();
    if (!kendi) return Hata::yeni("the program's own path cannot be read");
    // When the program already runs from the target, there is nothing to copy.
    if (yollarEsit(*kendi, exe)) return {};
    const auto icerik = dosyaOku(*kendi);
    if (icerik.hata()) return icerik.hata();
    const std::string gecici = exe + ".yeni";
    // The copy is written in full under '.yeni' before the old file is deleted, so a failed write
    // leaves the existing executable in place.
    if (auto h = dosyaYaz(gecici, icerik.deger())) return h;
    (void)dosyaSil(exe);
    return yenidenAdlandir(gecici, exe);
}

void gecikmeliSil(const std::string& klasor) { (void)psBaslat(gecikmeliSilBetigi(klasor)); }

std::string kabukKisayolBetigi(const std::string& exe, const std::string& simgeKlasoru, const std::string& baslat, const std::string& masa,
                               const std::vector<std::string>& masaustuAnahtarlari) {
    const std::string kabukSimgesi = yolBirlestir({simgeKlasoru, "orvika.ico"});
    const std::string kabukLnk = std::string(kKabukAdi) + ".lnk";
    std::string betik(kKabukOneki);
    betik += kisayol(yolBirlestir({baslat, kabukLnk}), exe, "", kabukSimgesi, "ORVİKA ekosistem uygulamaları");
    betik += kisayol(yolBirlestir({masa, kabukLnk}), exe, "", kabukSimgesi, "ORVİKA ekosistem uygulamaları");
    // Each application shortcut starts the same executable with '--uygulama <key>' and uses that
    // application's own icon.
    auto uygulamaKisayolu = [&](const std::string& klasorYolu, const uygulama& u) {
        return kisayol(yolBirlestir({klasorYolu, u.Ad + ".lnk"}), exe, "--uygulama " + u.Anahtar,
                       yolBirlestir({simgeKlasoru, u.Anahtar + ".ico"}), u.Aciklama);
    };
    // The Start menu gets every catalogue application. The desktop gets only keys found in the
    // catalogue, so an unknown key adds nothing.
    for (const auto& u : webKatalog()) betik += uygulamaKisayolu(baslat, u);
    for (const auto& anahtar : masaustuAnahtarlari)
        if (const uygulama* u = bul(webKatalog(), anahtar)) betik += uygulamaKisayolu(masa, *u);
    return betik;
}

std::string kabukKaldirmaKaydiBetigi(const std::string& exe, const std::string& simgeKlasoru) {
    return kaldirmaKaydiBetigi(kaldirmaKaydiYolu(kKayitAdi), kKabukAdi, exe, yolBirlestir({simgeKlasoru, "orvika.ico"}), std::nullopt);
}

std::string kabukKayitSilBetigi() { return kayitSilBetigi(kaldirmaKaydiYolu(kKayitAdi)); }

Sonuc<std::string> kur(const std::vector<std::string>& masaustuAnahtarlari) {
    if (!kurulumDestekleniyor()) return {{}, Hata::yeni(kKurulumYok)};
    const std::string klasor = kurulumKlasoru();
    const std::string simgeKlasoru = yolBirlestir({klasor, "simge"});
    if (auto h = klasorOlustur(simgeKlasoru)) return {{}, h};
    const std::string exe = yolBirlestir({klasor, "ORVIKA.exe"});
    if (auto h = kendiniKopyala(exe)) return {{}, h};
    for (const auto& ad : gomuluListe("simge")) {
        // Only names ending in .ico are copied, and a failed write of one icon is ignored.
        if (ad.size() < 4 || ad.compare(ad.size() - 4, 4, ".ico") != 0) continue;
        if (const auto ico = gomuluOku("simge/" + ad)) (void)dosyaYaz(yolBirlestir({simgeKlasoru, ad}), *ico);
    }
    (void)klasorOlustur(baslatKlasoru());
    // Failed shortcuts return the executable path together with the error, since the copy itself
    // succeeded. The uninstall entry's result is not checked.
    if (auto h = ps(kabukKisayolBetigi(exe, simgeKlasoru, baslatKlasoru(), masaustu(), masaustuAnahtarlari)))
        return {exe, Hata::yeni("kısayollar oluşturulamadı: " + h.mesaj())};
    (void)ps(kabukKaldirmaKaydiBetigi(exe, simgeKlasoru));
    return {exe, {}};
}

void kaldir() {
    std::error_code hata;
    // Removes the whole Start menu folder with every shortcut in it; errors go to the error_code
    // instead of throwing.
    std::filesystem::remove_all(yolNesnesi(baslatKlasoru()), hata);
    for (const auto& u : webKatalog()) (void)dosyaSil(yolBirlestir({masaustu(), u.Ad + ".lnk"}));
    (void)dosyaSil(yolBirlestir({masaustu(), std::string(kKabukAdi) + ".lnk"}));
    (void)ps(kabukKayitSilBetigi());
    gecikmeliSil(kurulumKlasoru());
    mesaj(kKabukAdi,
          "ORVİKA Masaüstü kaldırıldı. Uygulama verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
}
