#include <cstdio>

#include "startup/mesaj.hpp"

// Without native dialogs the program speaks on standard error; questions answer No,
// so nothing is ever done without an explicit choice.
void mesaj(const std::string& baslik, const std::string& metin) { std::fprintf(stderr, "%s\n%s\n\n", baslik.c_str(), metin.c_str()); }

bool soru(const std::string& baslik, const std::string& metin) {
    mesaj(baslik, metin);
    return false;
}
