// Prints, as one JSON array, every PowerShell script the program can generate (as PowerShell gets
// it), with ordinary values and with hostile ones, for the grammar check in betik_ayristirma.test.mjs.
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "install/kabuk.hpp"
#include "install/kurulum.hpp"
#include "install/tekil.hpp"
#include "startup/katalog.hpp"

int main() {
    nlohmann::json betikler = nlohmann::json::array();
    const auto ekle = [&](const std::string& b) { betikler.push_back(psBetigi(b)); };

    const std::vector<std::string> kullanicilar = {"Ayşe", "O'Neil", "Kim\u2019in $(calc) `a` ;&%OS%!", "😀 İı\"x\""};
    for (const auto& k : kullanicilar) {
        const std::string yerel = "C:\\Users\\" + k + "\\AppData\\Local", dolasan = "C:\\Users\\" + k + "\\AppData\\Roaming";
        const std::string baslat = dolasan + "\\Microsoft\\Windows\\Start Menu\\Programs\\ORVİKA", masa = "C:\\Users\\" + k + "\\Desktop";
        const std::string kabuk = yerel + "\\Programs\\ORVIKA";
        // The suite: installation with and without desktop shortcuts, its entry, its removal.
        ekle(kabukKisayolBetigi(kabuk + "\\ORVIKA.exe", kabuk + "\\simge", baslat, masa, {}));
        ekle(kabukKisayolBetigi(kabuk + "\\ORVIKA.exe", kabuk + "\\simge", baslat, masa, {"velis", "tonak", "yok"}));
        ekle(kabukKaldirmaKaydiBetigi(kabuk + "\\ORVIKA.exe", kabuk + "\\simge"));
        ekle(kabukKayitSilBetigi());
        ekle(gecikmeliSilBetigi(kabuk));
        // Every standalone program of both catalogues.
        for (const auto* katalog : {&webKatalog(), &yerelKatalog()}) {
            for (const auto& u : *katalog) {
                const std::string klasor = yerel + "\\Programs\\ORVIKA-" + u.Anahtar;
                const std::string exe = klasor + "\\" + u.Anahtar + ".exe", simge = klasor + "\\" + u.Anahtar + ".ico";
                ekle(tekilKisayolBetigi(u, exe, simge, baslat, masa));
                ekle(kaldirmaBetigi(u, exe, simge));
                ekle(kayitSilBetigi(kaldirmaAnahtari(u)));
                ekle(gecikmeliSilBetigi(klasor));
            }
        }
    }

    // 200 hostile values in shortcuts, as the installation tests under Wine use them.
    std::mt19937 zar(1216);
    const std::vector<std::string> parcalar = {"'", "\u2018", "\u2019", "\u201a", "\u201b",  "\"",  "\u201c",   "$", "`",
                                               ";", "&",      "%",      "!",      "^",       "\n",  "\r\n",     "😀", "İ",
                                               "ı", " ",      ".",      "\\",     "$(calc)", "'+'", "${env:x}", "a"};
    for (int parti = 0; parti < 10; ++parti) {
        std::string betik(kKabukOneki);
        for (int i = 0; i < 20; ++i) {
            std::string d;
            for (int k = std::uniform_int_distribution<int>(1, 6)(zar); k > 0; --k) d += parcalar[zar() % parcalar.size()];
            betik += kisayol("C:\\S\\" + d + ".lnk", "C:\\P\\" + std::to_string(i) + ".exe", d, "C:\\i\\" + d, d);
            ekle(kaldirmaKaydiBetigi("HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ORVIKA-" + d, d, "C:\\" + d + ".exe",
                                     d, d));
            ekle(gecikmeliSilBetigi("C:\\Users\\" + d));
        }
        ekle(betik);
    }
    std::cout << betikler.dump() << "\n";
}
