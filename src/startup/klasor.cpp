/*
 * Derives the program's folders under the user's local application data. Each function takes an
 * environment reader, so it works with any source of variables; the overloads without arguments at
 * the end bind them to the process environment. kuruluMu compares the running executable's folder
 * with the suite's install folder.
 */
#include "startup/klasor.hpp"

#include "startup/yol.hpp"

std::string yerel(const OrtamOkuyucu& ortam) {
    const std::string la = ortam("LOCALAPPDATA");
    // A set LOCALAPPDATA wins and is only normalised.
    if (!la.empty()) return yolTemizle(la);
    // Without a profile folder this stays relative ("AppData\Local"), i.e. under the current folder.
    return yolBirlestir({ortam("USERPROFILE"), "AppData", "Local"});
}

std::string kurulumKlasoru(const OrtamOkuyucu& ortam) { return yolBirlestir({yerel(ortam), "Programs", "ORVIKA"}); }

std::string veriKlasoru(const OrtamOkuyucu& ortam) { return yolBirlestir({yerel(ortam), "ORVIKA", "Veri"}); }

std::string tekilKlasor(const OrtamOkuyucu& ortam, const uygulama& u) {
    return yolBirlestir({yerel(ortam), "Programs", "ORVIKA-" + u.Anahtar});
}

// "-" is dropped and only a-z is upper-cased: "depan" gives "DEPAN.exe" and "a-b1" gives
// "AB1.exe".
std::string tekilDosya(const uygulama& u) {
    std::string ad;
    for (char c : u.Anahtar) {
        if (c == '-') continue;
        ad += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return ad + ".exe";
}

// yollarEsit ignores letter case, so a path that differs only in case still counts as installed.
bool kuruluMu(const OrtamOkuyucu& ortam, const std::optional<std::string>& programYolu) {
    if (!programYolu || programYolu->empty()) return false;
    return yollarEsit(yolKlasoru(*programYolu), kurulumKlasoru(ortam));
}

namespace {
// Reads the live environment at each call rather than a saved copy.
const OrtamOkuyucu surecOrtami = [](std::string_view ad) { return ortamDegiskeni(ad); };
}

std::string yerel() { return yerel(surecOrtami); }
std::string kurulumKlasoru() { return kurulumKlasoru(surecOrtami); }
std::string veriKlasoru() { return veriKlasoru(surecOrtami); }
std::string tekilKlasor(const uygulama& u) { return tekilKlasor(surecOrtami, u); }
bool kuruluMu() { return kuruluMu(surecOrtami, calisanProgramYolu()); }
