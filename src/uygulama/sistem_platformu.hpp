#pragma once
// What the two systems' Platforms do alike: the runtime's version, messages, processes, the
// environment, files and the windows. Each system's class adds only what differs.
#include "uygulama/giris.hpp"

class SistemPlatformu : public Platform {
public:
    // `yalnizAdres`: the portable host prints the windows' addresses and opens no browser.
    explicit SistemPlatformu(bool yalnizAdres = false) : yalnizAdres_(yalnizAdres) {}

    Sonuc<std::string> kuruluSurum() override;
    std::string kayitliSurum() override;
    void gunlukYaz(const std::string& satir) override;
    void mesaj(const std::string& baslik, const std::string& metin) override;
    bool soru(const std::string& baslik, const std::string& metin) override;
    Hata baslat(const std::string& program, const std::vector<std::string>& argumanlar) override;
    std::string ortam(std::string_view ad) override;
    std::optional<std::string> programYolu() override;
    bool dosyaVar(const std::string& yol) override;
    void pencere(const PencereIstegi& istek) override;
    void yerelPencere(const uygulama& u, const std::string& baslik) override;
    void baslatici() override;

protected:
    const bool yalnizAdres_;
};
