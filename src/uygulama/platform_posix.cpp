#include <sys/stat.h>

#include "host/webview2/yukleyici.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/surec.hpp"
#include "ortak/klasor.hpp"
#include "startup/mesaj.hpp"
#include "uygulama/platform.hpp"
#include "install/baslatici.hpp"
#include "host/browser/tarayici.hpp"
#include "window/pencere.hpp"
#include "local/yerel_pencere.hpp"

namespace {

class PosixPlatformu final : public Platform {
public:
    Sonuc<std::string> kuruluSurum() override { return GetInstalledVersion(); }
    std::string kayitliSurum() override { return kayitliCalismaZamani(); }
    void gunlukYaz(const std::string& satir) override { gunluk(satir); }
    void mesaj(const std::string& b, const std::string& m) override { ::mesaj(b, m); }
    bool soru(const std::string& b, const std::string& m) override { return ::soru(b, m); }
    Hata baslat(const std::string& program, const std::vector<std::string>& a) override { return surecBaslat(program, a); }
    Hata kimlikAta(const std::string&) override { return {}; }  // no taskbar grouping to set
    std::string ortam(std::string_view ad) override { return ortamDegiskeni(ad); }
    std::optional<std::string> programYolu() override { return calisanProgramYolu(); }
    bool fileVar(const std::string& yol) override {
        struct stat st{};
        return stat(yol.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    // The portable build is run from where it was built or unpacked; it installs nothing.
    bool kurulumVar() override { return false; }

    void pencere(const PencereIstegi& i) override { ::pencere(i.anahtar, i.adres, i.baslik, i.genislik, i.yukseklik, i.buyuk, nullptr); }
    void yerelPencere(const uygulama& u, const std::string& baslik) override {
        tarayiciAyarlari().kiosk = u.Anahtar == "tarvik";
        ::yerelPencere(u, baslik);
    }
    void baslatici() override { ::baslatici(); }
    void kaldir() override { gunluk("removal is not available on this system"); }
    Sonuc<std::string> tekilKur(const uygulama&) override { return {{}, Hata::yeni("bu sistemde kurulum yapılmaz")}; }
    void tekilKaldir(const uygulama&) override { gunluk("removal is not available on this system"); }
};

}  // namespace

std::unique_ptr<Platform> sistemPlatformu() { return std::make_unique<PosixPlatformu>(); }
