#include "install/kabuk.hpp"
#include "ortak/gunluk.hpp"
#include "uygulama/platform.hpp"
#include "uygulama/sistem_platformu.hpp"

namespace {

class PosixPlatformu final : public SistemPlatformu {
public:
    using SistemPlatformu::SistemPlatformu;
    Hata kimlikAta(const std::string&) override { return {}; }  // no taskbar grouping to set
    // The portable build is run from where it was built or unpacked; it installs nothing.
    bool kurulumVar() override { return false; }
    void kaldir() override { gunluk("removal is not available on this system"); }
    Sonuc<std::string> tekilKur(const uygulama&) override { return {{}, Hata::yeni(kKurulumYok)}; }
    void tekilKaldir(const uygulama&) override { gunluk("removal is not available on this system"); }
};

}  // namespace

std::unique_ptr<Platform> sistemPlatformu(bool yalnizAdres) { return std::make_unique<PosixPlatformu>(yalnizAdres); }
