#pragma once
// How the portable browser host shows its windows.
#include <string>

struct TarayiciAyarlari {
    bool yalnizAdres = false;  // print the address only (first line on stdout); open no browser
    bool kiosk = false;        // a full-screen kiosk window where Chromium is found
};
TarayiciAyarlari& tarayiciAyarlari();

// Prints the address on stdout and, unless only the address is wanted, opens it: an app (or
// kiosk) window of Chromium where one is installed, else the desktop's default browser.
void adresiAc(const std::string& adres);
