#pragma once
// Entry and mode dispatch: decides from the runtime, the edition key and the command line
// which one action a run performs. Everything it touches goes through Platform.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/hata.hpp"
#include "startup/katalog.hpp"
#include "window/pencere.hpp"

class Platform {
public:
    virtual ~Platform() = default;

    // Installed WebView2 runtime version; empty without a runtime.
    virtual Sonuc<std::string> kuruluSurum() = 0;
    // Runtime version recorded in the registry by its installer; empty when none.
    virtual std::string kayitliSurum() { return {}; }
    virtual void gunlukYaz(const std::string&) {}
    virtual void mesaj(const std::string& baslik, const std::string& metin) = 0;
    virtual bool soru(const std::string& baslik, const std::string& metin) = 0;
    // Starts a program without waiting for it.
    virtual Hata baslat(const std::string& program, const std::vector<std::string>& argumanlar) = 0;
    // Application user model ID of the process.
    virtual Hata kimlikAta(const std::string& kimlik) = 0;
    virtual std::string ortam(std::string_view ad) = 0;
    virtual std::optional<std::string> programYolu() = 0;
    // True when a file (not a folder) exists at the path.
    virtual bool dosyaVar(const std::string& yol) = 0;
    // Hosts that cannot install (the portable browser host) never offer it.
    virtual bool kurulumVar() { return true; }

    virtual void pencere(const PencereIstegi& istek) = 0;
    virtual void yerelPencere(const uygulama& u, const std::string& baslik) = 0;
    virtual void baslatici() = 0;
    virtual void kaldir() = 0;
    // Full path of the installed executable.
    virtual Sonuc<std::string> tekilKur(const uygulama& u) = 0;
    virtual void tekilKaldir(const uygulama& u) = 0;
};

// The whole run; `surumAnahtari` is the build's edition key.
void anaCalis(const std::vector<std::string>& argumanlar, Platform& p, std::string_view surumAnahtari);
// Runs the edition's standalone program; false when the key names no catalogue record.
bool tekilCalis(const std::vector<std::string>& argumanlar, Platform& p, std::string_view surumAnahtari);

std::string calismaZamaniYokMetni();
// The runtime is installed but this copy of the program can use no loader.
std::string eksikKopyaMetni(const std::string& surum);
std::string kurulumSorusu(const uygulama& u);
