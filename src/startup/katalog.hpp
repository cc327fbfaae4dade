#pragma once
// The compiled-in catalogues, names, version and document name rule.
#include <string>
#include <string_view>
#include <vector>

struct uygulama {
    std::string Anahtar;
    std::string Ad;
    std::string Aciklama;
    std::string Adres;
    std::string Grup;
};

const std::vector<uygulama>& webKatalog();
const std::vector<uygulama>& yerelKatalog();

// First record whose key equals `anahtar` byte for byte, or null.
const uygulama* bul(const std::vector<uygulama>& katalog, std::string_view anahtar);
std::string kisaAd(const uygulama& u);
// Array of {"anahtar","ad","aciklama","adres","grup"} objects in catalogue order.
std::string katalogJson(const std::vector<uygulama>& katalog);

inline constexpr std::string_view surum = "1.2.0";
// The build's edition key: empty for the suite, a catalogue key for a standalone program.
std::string_view surumAnahtari();
// Runtime download page shown when WebView2 is missing.
std::string_view calismaZamaniAdresi();

// Document names: 1 to 40 of a-z, 0-9 and "-".
bool belgeAdiGecerli(std::string_view ad);
