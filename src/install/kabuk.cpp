/*
 * Builds PowerShell script text for shortcuts, uninstall registry entries and delayed folder
 * removal, and finds the per-user Start menu and desktop folders. Every value placed in a script
 * goes through tekTirnak, so paths and names stay single-quoted literals. Callers join the
 * fragments and run them through ps or psBaslat, with the kPsBasi prefix.
 */
#include "install/kabuk.hpp"

#include "startup/katalog.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

// Each byte is copied as it is. A plain quote is written twice, and a three-byte UTF-8 sequence E2
// 80 98..9B is written twice whole; for example, it's becomes 'it''s'.
std::string tekTirnak(std::string_view d) {
    std::string out = "'";
    for (size_t i = 0; i < d.size(); ++i) {
        out += d[i];
        if (d[i] == '\'') {
            out += '\'';
        } else if (d[i] == '\xE2' && i + 2 < d.size() && d[i + 1] == '\x80' && d[i + 2] >= '\x98' && d[i + 2] <= '\x9B') {
            // U+2018..U+201B: the character again, doubled like the plain quote
            out.append(d.substr(i + 1, 2));
            out.append(d.substr(i, 3));
            // Skips the two continuation bytes already copied, so they are not examined again.
            i += 2;
        }
    }
    return out + "'";
}

std::string kisayol(const std::string& kisayolYolu, const std::string& hedef, const std::string& argumanlar, const std::string& simge,
                    const std::string& aciklama) {
    // Relies on $w, which kKabukOneki sets earlier in the same script. The icon is the first one
    // in the file (',0'), and the working directory is the target's folder.
    return "$k=$w.CreateShortcut(" + tekTirnak(kisayolYolu) + ");$k.TargetPath=" + tekTirnak(hedef) +
           ";$k.Arguments=" + tekTirnak(argumanlar) + ";$k.IconLocation=" + tekTirnak(simge + ",0") +
           ";$k.Description=" + tekTirnak(aciklama) + ";$k.WorkingDirectory=" + tekTirnak(yolKlasoru(hedef)) + ";$k.Save();";
}

std::string psBetigi(std::string_view betik) { return std::string(kPsBasi) + std::string(betik); }

std::string kaldirmaKaydiYolu(std::string_view ad) {
    return "HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-" + std::string(ad);
}

std::string kaldirmaKaydiBetigi(const std::string& kayitYolu, const std::string& ad, const std::string& exe, const std::string& simge,
                                const std::optional<std::string>& adres) {
    // New-Item -Force creates the key or keeps the existing one, so installing again rewrites the
    // same entry. The uninstall command quotes the executable path and adds --kaldir.
    std::string b = "$p=" + tekTirnak(kayitYolu) + ";New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName " + tekTirnak(ad) +
                    ";Set-ItemProperty $p DisplayVersion " + tekTirnak(surum) +
                    ";Set-ItemProperty $p Publisher 'ORVİKA';Set-ItemProperty $p DisplayIcon " + tekTirnak(simge) +
                    ";Set-ItemProperty $p UninstallString " + tekTirnak("\"" + exe + "\" --kaldir") + ";";
    if (adres) b += "Set-ItemProperty $p URLInfoAbout " + tekTirnak(*adres) + ";";
    return b + "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;";
}

std::string kayitSilBetigi(const std::string& kayitYolu) {
    return "Remove-Item " + tekTirnak(kayitYolu) + " -Recurse -Force -ErrorAction SilentlyContinue";
}

std::string gecikmeliSilBetigi(const std::string& klasor) {
    // The path goes to the remover as a literal: the command processor would expand %...% (and
    // !...!) even inside double quotes, and another folder could be removed.
    return "Start-Sleep -Seconds 2;Remove-Item -LiteralPath " + tekTirnak(klasor) + " -Recurse -Force -ErrorAction SilentlyContinue";
}

std::string baslatKlasoru() {
    return yolBirlestir({ortamDegiskeni("APPDATA"), "Microsoft", "Windows", "Start Menu", "Programs", "ORVİKA"});
}

std::string masaustu() {
    const std::string ev = ortamDegiskeni("USERPROFILE");
    const std::string masa = yolBirlestir({ev, "Desktop"});
    if (klasorVar(masa)) return masa;
    return yolBirlestir({ev, "OneDrive", "Desktop"});
}
