#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "ortak/klasor.hpp"

std::string ortamDegiskeni(std::string_view ad) {
    const char* d = std::getenv(std::string(ad).c_str());
    return d ? d : "";
}

std::optional<std::string> calisanProgramYolu() {
    std::string tampon(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", tampon.data(), tampon.size());
    if (n <= 0) return std::nullopt;
    tampon.resize(static_cast<size_t>(n));
    return tampon;
}

void ortamAyarla(std::string_view ad, std::string_view deger) { setenv(std::string(ad).c_str(), std::string(deger).c_str(), 1); }

namespace {

std::string ev() {
    const std::string h = ortamDegiskeni("HOME");
    return h.empty() ? "." : h;
}

// XDG base folder: the variable when it holds an absolute path, else the default under home.
std::string xdg(const char* degisken, const char* varsayilan) {
    const std::string d = ortamDegiskeni(degisken);
    if (!d.empty() && d[0] == '/') return d;
    return ev() + "/" + varsayilan;
}

}  // namespace

// On Linux the program's own files follow the XDG rules; it installs nothing, so the install
// folders are only named.
std::string yerel() { return xdg("XDG_DATA_HOME", ".local/share"); }
std::string kurulumKlasoru() { return yerel() + "/ORVIKA/Programs"; }
std::string veriKlasoru() { return yerel() + "/ORVIKA/Veri"; }
std::string tekilKlasor(std::string_view anahtar) { return yerel() + "/ORVIKA/Programs/ORVIKA-" + std::string(anahtar); }
bool kuruluMu() { return false; }

std::string disaKlasoru() {
    // XDG_DOCUMENTS_DIR is usually set only in user-dirs.dirs; read that file as the desktop does.
    std::string belgeler = ortamDegiskeni("XDG_DOCUMENTS_DIR");
    if (belgeler.empty()) {
        std::ifstream f(xdg("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
        std::string satir;
        while (std::getline(f, satir)) {
            const std::string onek = "XDG_DOCUMENTS_DIR=\"";
            if (satir.rfind(onek, 0) != 0 || satir.size() < onek.size() + 1 || satir.back() != '"') continue;
            belgeler = satir.substr(onek.size(), satir.size() - onek.size() - 1);
            if (belgeler.starts_with("$HOME")) belgeler = ev() + belgeler.substr(5);
        }
    }
    if (belgeler.empty() || belgeler[0] != '/') belgeler = ev() + "/Documents";
    return belgeler + "/ORVİKA";
}
