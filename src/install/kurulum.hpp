#pragma once
// Installing and removing the suite's desktop shell for the current user.
#include <string>
#include <vector>

#include "ortak/hata.hpp"

// `masaustuAnahtarlari`: web application keys that also get a desktop shortcut.
Sonuc<std::string> kur(const std::vector<std::string>& masaustuAnahtarlari);
void kaldir();

// The suite's scripts: shortcuts, the entry under installed programs, its removal.
std::string kabukKisayolBetigi(const std::string& exe, const std::string& simgeKlasoru, const std::string& baslatKlasoru,
                               const std::string& masaustu, const std::vector<std::string>& masaustuAnahtarlari);
std::string kabukKaldirmaKaydiBetigi(const std::string& exe, const std::string& simgeKlasoru);
std::string kabukKayitSilBetigi();

// Shared by the suite and the standalone installation.
// Copies the running executable to `exe` (through a ".yeni" copy) unless it already runs from there.
Hata kendiniKopyala(const std::string& exe);
// Removes the folder about two seconds after this program has ended (hidden, not waited for).
void gecikmeliSil(const std::string& klasor);
