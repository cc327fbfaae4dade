#include <sys/stat.h>

#include "install/kabuk.hpp"

// Installation is a Windows matter; the portable build never installs.
bool dirVar(const std::string& yol) {
    struct stat st{};
    return stat(yol.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool fileVar(const std::string& yol) {
    struct stat st{};
    return stat(yol.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}
Hata ps(const std::string&) { return Hata::yeni("PowerShell is not available on this system"); }
Hata psBaslat(const std::string&) { return Hata::yeni("PowerShell is not available on this system"); }
bool kurulumDestekleniyor() { return false; }
