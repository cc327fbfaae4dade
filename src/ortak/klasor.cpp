/*
 * Builds the program's per-user Windows-style folders from an environment reader passed in, so
 * callers can supply any environment. Every folder derives from yerel, and nothing touches the
 * disk.
 */
#include "ortak/klasor.hpp"

#include "ortak/yol.hpp"

std::string yerel(const OrtamOkuyucu& ortam) {
    const std::string la = ortam("LOCALAPPDATA");
    // A set LOCALAPPDATA wins over USERPROFILE.
    if (!la.empty()) return yolTemizle(la);
    // Without a profile folder this stays relative ("AppData\Local"), i.e. under the current folder.
    return yolBirlestir({ortam("USERPROFILE"), "AppData", "Local"});
}

std::string kurulumKlasoru(const OrtamOkuyucu& ortam) { return yolBirlestir({yerel(ortam), "Programs", "ORVIKA"}); }

std::string veriKlasoru(const OrtamOkuyucu& ortam) { return yolBirlestir({yerel(ortam), "ORVIKA", "Veri"}); }

std::string tekilKlasor(const OrtamOkuyucu& ortam, std::string_view anahtar) {
    return yolBirlestir({yerel(ortam), "Programs", "ORVIKA-" + std::string(anahtar)});
}

// Drops hyphens and uppercases only ASCII a–z: "raflin" gives "RAFLIN.exe", and "a-b" gives
// "AB.exe".
std::string tekilDosya(std::string_view anahtar) {
    std::string ad;
    for (char c : anahtar) {
        if (c == '-') continue;
        ad += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return ad + ".exe";
}

bool kuruluMu(const OrtamOkuyucu& ortam, const std::optional<std::string>& programYolu) {
    // An unknown or empty program path counts as not installed.
    if (!programYolu || programYolu->empty()) return false;
    return yollarEsit(yolKlasoru(*programYolu), kurulumKlasoru(ortam));
}
