/*
 * Implements the Platform members that both systems share by forwarding each one to the matching
 * free function of the common, install, startup and host code. Only the window entry points read
 * the stored yalnizAdres_ flag.
 */
#include "uygulama/sistem_platformu.hpp"

#include "host/webview2/yukleyici.hpp"
#include "install/baslatici.hpp"
#include "local/yerel_pencere.hpp"
#include "ortak/dosya.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/klasor.hpp"
#include "ortak/surec.hpp"
#include "startup/mesaj.hpp"

Sonuc<std::string> SistemPlatformu::kuruluSurum() { return GetInstalledVersion(); }
std::string SistemPlatformu::kayitliSurum() { return kayitliCalismaZamani(); }
void SistemPlatformu::gunlukYaz(const std::string& satir) { gunluk(satir); }
// The :: prefix reaches the free functions; without it these calls would resolve to the members
// themselves and recurse.
void SistemPlatformu::mesaj(const std::string& b, const std::string& m) { ::mesaj(b, m); }
bool SistemPlatformu::soru(const std::string& b, const std::string& m) { return ::soru(b, m); }
Hata SistemPlatformu::baslat(const std::string& program, const std::vector<std::string>& a) { return surecBaslat(program, a); }
std::string SistemPlatformu::ortam(std::string_view ad) { return ortamDegiskeni(ad); }
std::optional<std::string> SistemPlatformu::programYolu() { return calisanProgramYolu(); }
bool SistemPlatformu::dosyaVar(const std::string& yol) { return ::dosyaVar(yol); }

void SistemPlatformu::pencere(const PencereIstegi& istek) {
    PencereIstegi i = istek;
    // A flag already set on the request is kept, and the host-wide flag can only add to it, so
    // either one is enough to print the address instead of opening a browser.
    i.yalnizAdres = i.yalnizAdres || yalnizAdres_;
    ::pencere(i);
}
void SistemPlatformu::yerelPencere(const uygulama& u, const std::string& baslik) { ::yerelPencere(u, baslik, yalnizAdres_); }
void SistemPlatformu::baslatici() { ::baslatici(yalnizAdres_); }
