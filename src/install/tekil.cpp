/*
 * Installs one catalogue application on its own. Its executable copy and icon go into the
 * application's own folder, with one Start menu and one desktop shortcut under the application's
 * short name and its own uninstall entry. Removal deletes the two shortcuts and the entry, and
 * leaves the folder to the delayed removal.
 */
#include "install/tekil.hpp"

#include "install/kabuk.hpp"
#include "install/kurulum.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/metin.hpp"
#include "ortak/klasor.hpp"
#include "startup/mesaj.hpp"
#include "ortak/yol.hpp"

std::string kaldirmaAnahtari(const uygulama& u) { return kaldirmaKaydiYolu(u.Anahtar); }

std::string kaldirmaBetigi(const uygulama& u, const std::string& exe, const std::string& simge) {
    return kaldirmaKaydiBetigi(kaldirmaAnahtari(u), kisaAd(u), exe, simge, u.Adres);
}

std::string tekilKisayolBetigi(const uygulama& u, const std::string& exe, const std::string& simge, const std::string& baslat,
                               const std::string& masa) {
    const std::string lnk = kisaAd(u) + ".lnk";
    // The shortcuts pass no arguments, so the copied executable is started plain.
    return std::string(kKabukOneki) + kisayol(yolBirlestir({baslat, lnk}), exe, "", simge, u.Aciklama) +
           kisayol(yolBirlestir({masa, lnk}), exe, "", simge, u.Aciklama);
}

Sonuc<std::string> tekilKur(const uygulama& u) {
    const std::string klasor = tekilKlasor(u.Anahtar);
    if (auto h = klasorOlustur(klasor)) return {{}, h};
    const std::string exe = yolBirlestir({klasor, tekilDosya(u.Anahtar)});
    if (auto h = kendiniKopyala(exe)) return {{}, h};
    const std::string simge = yolBirlestir({klasor, u.Anahtar + ".ico"});
    if (const auto ico = gomuluOku("simge/" + u.Anahtar + ".ico")) (void)dosyaYaz(simge, *ico);
    (void)klasorOlustur(baslatKlasoru());
    // Unlike the suite's install, the PowerShell error is returned as it is, together with the
    // executable path.
    if (auto h = ps(tekilKisayolBetigi(u, exe, simge, baslatKlasoru(), masaustu()))) return {exe, h};
    (void)ps(kaldirmaBetigi(u, exe, simge));
    return {exe, {}};
}

void tekilKaldir(const uygulama& u) {
    const std::string ad = kisaAd(u);
    const std::string lnk = ad + ".lnk";
    (void)dosyaSil(yolBirlestir({baslatKlasoru(), lnk}));
    (void)dosyaSil(yolBirlestir({masaustu(), lnk}));
    // The shared Start menu folder is removed only when it is empty, since the suite's
    // installation also puts shortcuts there.
    klasorBossaSil(baslatKlasoru());
    (void)ps(kayitSilBetigi(kaldirmaAnahtari(u)));
    gecikmeliSil(tekilKlasor(u.Anahtar));
    mesaj(ad, ad + " bu bilgisayardan kaldırıldı. Verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
}
