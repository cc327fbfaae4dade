#include <windows.h>
#include <shobjidl.h>

#include "host/webview2/yukleyici.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/surec.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"
#include "startup/mesaj.hpp"
#include "uygulama/platform.hpp"
#include "install/baslatici.hpp"
#include "install/kabuk.hpp"
#include "install/tekil.hpp"
#include "install/kurulum.hpp"
#include "local/yerel_pencere.hpp"
#include "window/pencere.hpp"

namespace {

class WindowsPlatformu final : public Platform {
public:
    Sonuc<std::string> kuruluSurum() override { return GetInstalledVersion(); }
    std::string kayitliSurum() override { return kayitliCalismaZamani(); }
    void gunlukYaz(const std::string& satir) override { gunluk(satir); }
    void mesaj(const std::string& b, const std::string& m) override { ::mesaj(b, m); }
    bool soru(const std::string& b, const std::string& m) override { return ::soru(b, m); }
    Hata baslat(const std::string& program, const std::vector<std::string>& a) override { return surecBaslat(program, a); }
    Hata kimlikAta(const std::string& kimlik) override {
        const auto g = genis(kimlik);
        if (!g) return Hata::yeni("text contains NUL");
        const HRESULT hr = SetCurrentProcessExplicitAppUserModelID(g->c_str());
        return FAILED(hr) ? Hata::yeni("SetCurrentProcessExplicitAppUserModelID failed") : Hata{};
    }
    std::string ortam(std::string_view ad) override { return ortamDegiskeni(ad); }
    std::optional<std::string> programYolu() override { return calisanProgramYolu(); }
    bool fileVar(const std::string& yol) override { return ::fileVar(yol); }

    // The windows, installation and removal are reached here as they are built.
    void pencere(const PencereIstegi& i) override { ::pencere(i.anahtar, i.adres, i.baslik, i.genislik, i.yukseklik, i.buyuk, nullptr); }
    void yerelPencere(const uygulama& u, const std::string& baslik) override { ::yerelPencere(u, baslik); }
    void baslatici() override { ::baslatici(); }
    void kaldir() override { ::kaldir(); }
    Sonuc<std::string> tekilKur(const uygulama& u) override { return ::tekilKur(u); }
    void tekilKaldir(const uygulama& u) override { ::tekilKaldir(u); }
};

}  // namespace

std::unique_ptr<Platform> sistemPlatformu() { return std::make_unique<WindowsPlatformu>(); }
