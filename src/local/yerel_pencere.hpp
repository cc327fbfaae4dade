#pragma once
// The window of a local program (the label program or the kiosk), compiled in and offline.
#include <string>

#include "startup/katalog.hpp"

// The kiosk opens as a full-screen kiosk window where the host can; `yalnizAdres` as in PencereIstegi.
void yerelPencere(const uygulama& program, const std::string& baslik, bool yalnizAdres = false);
// The shared page library as the pages get it.
std::string ortakKutuphane();
// The page for a key with the shared library in place of its marker.
std::string yerelSayfa(const std::string& anahtar);
