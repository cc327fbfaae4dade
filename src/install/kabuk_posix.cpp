#include "install/kabuk.hpp"

// Installation is a Windows matter; the portable build never installs.
Hata ps(const std::string&) { return Hata::yeni("PowerShell is not available on this system"); }
Hata psBaslat(const std::string&) { return Hata::yeni("PowerShell is not available on this system"); }
bool kurulumDestekleniyor() { return false; }
