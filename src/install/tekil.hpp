#pragma once
// Installing and removing the edition's one program for the current user.
#include <string>

#include "ortak/hata.hpp"
#include "startup/katalog.hpp"

// The installed executable's path; empty with the error when the folder or the copy failed,
// filled with PowerShell's error when the shortcuts failed.
Sonuc<std::string> tekilKur(const uygulama& u);
void tekilKaldir(const uygulama& u);

std::string kaldirmaAnahtari(const uygulama& u);
std::string kaldirmaBetigi(const uygulama& u, const std::string& exe, const std::string& simge);
std::string tekilKisayolBetigi(const uygulama& u, const std::string& exe, const std::string& simge, const std::string& baslatKlasoru,
                               const std::string& masaustu);
