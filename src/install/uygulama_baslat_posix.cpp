#include "install/baslatici.hpp"
#include "ortak/surec.hpp"

// A launcher that only prints addresses has children that do the same.
void uygulamaBaslat(const std::string& program, const std::string& anahtar, bool yalnizAdres) {
    std::vector<std::string> a = {"--uygulama", anahtar};
    if (yalnizAdres) a.push_back("--yalniz-adres");
    (void)surecBaslat(program, a);
}
