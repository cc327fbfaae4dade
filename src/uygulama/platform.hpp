#pragma once
// The Platform of the machine the program runs on.
#include <memory>

#include "uygulama/giris.hpp"

// `yalnizAdres`: the portable host prints the windows' addresses and opens no browser.
std::unique_ptr<Platform> sistemPlatformu(bool yalnizAdres = false);
