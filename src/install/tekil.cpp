#include "install/tekil.hpp"

#include "install/kabuk.hpp"
#include "install/kurulum.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gomulu.hpp"
#include "ortak/metin.hpp"
#include "startup/klasor.hpp"
#include "startup/mesaj.hpp"
#include "startup/yol.hpp"

std::string kaldirmaAnahtari(const uygulama& u) {
    return "HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-" + u.Anahtar;
}

std::string kaldirmaBetigi(const uygulama& u, const std::string& exe, const std::string& simge) {
    return "$p='" + kaldirmaAnahtari(u) + "';New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName " + tekTirnak(kisaAd(u)) +
           ";Set-ItemProperty $p DisplayVersion " + tekTirnak(surum) + ";Set-ItemProperty $p Publisher 'ORVİKA';Set-ItemProperty $p DisplayIcon " +
           tekTirnak(simge) + ";Set-ItemProperty $p UninstallString " + tekTirnak("\"" + exe + "\" --kaldir") +
           ";Set-ItemProperty $p URLInfoAbout " + tekTirnak(u.Adres) +
           ";Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;";
}

Sonuc<std::string> tekilKur(const uygulama& u) {
    const std::string klasor = tekilKlasor(u);
    if (auto h = klasorOlustur(klasor)) return {{}, h};
    const std::string exe = yolBirlestir({klasor, tekilDosya(u)});
    if (auto h = kendiniKopyala(exe)) return {{}, h};
    const std::string simge = yolBirlestir({klasor, u.Anahtar + ".ico"});
    if (const auto ico = gomuluOku("simge/" + u.Anahtar + ".ico")) (void)dosyaYaz(simge, *ico);
    (void)klasorOlustur(baslatKlasoru());
    const std::string lnk = kisaAd(u) + ".lnk";
    const std::string betik = std::string(kKabukOneki) + kisayol(yolBirlestir({baslatKlasoru(), lnk}), exe, "", simge, u.Aciklama) +
                              kisayol(yolBirlestir({masaustu(), lnk}), exe, "", simge, u.Aciklama);
    if (auto h = ps(betik)) return {exe, h};
    (void)ps(kaldirmaBetigi(u, exe, simge));
    return {exe, {}};
}

void tekilKaldir(const uygulama& u) {
    const std::string ad = kisaAd(u);
    const std::string lnk = ad + ".lnk";
    (void)dosyaSil(yolBirlestir({baslatKlasoru(), lnk}));
    (void)dosyaSil(yolBirlestir({masaustu(), lnk}));
    klasorBossaSil(baslatKlasoru());
    (void)ps("Remove-Item '" + kaldirmaAnahtari(u) + "' -Recurse -Force -ErrorAction SilentlyContinue");
    gecikmeliSil(tekilKlasor(u));
    mesaj(ad, ad + " bu bilgisayardan kaldırıldı. Verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
}
