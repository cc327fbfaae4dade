#include <algorithm>

#include "ortak/bellek.hpp"
#include "uygulama/platform.hpp"

int main(int argc, char** argv) {
    bellekAyarla();
    std::vector<std::string> argumanlar(argv + 1, argv + argc);
    // "--yalniz-adres": print the window's address (first line on stdout) and open no browser.
    const auto son = std::remove(argumanlar.begin(), argumanlar.end(), std::string("--yalniz-adres"));
    const bool yalnizAdres = son != argumanlar.end();
    argumanlar.erase(son, argumanlar.end());
    const auto platform = sistemPlatformu(yalnizAdres);
    anaCalis(argumanlar, *platform, surumAnahtari());
    return 0;
}
