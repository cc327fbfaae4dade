#pragma once
// How the portable browser host shows its windows.
#include <string>

// Prints the address on stdout and, unless only the address is wanted, opens it: an app (or
// kiosk) window of Chromium where one is installed, else the desktop's default browser.
void adresiAc(const std::string& adres, bool kiosk, bool yalnizAdres);
