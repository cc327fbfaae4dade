#pragma once
// The Platform of the machine the program runs on.
#include <memory>

#include "uygulama/giris.hpp"

std::unique_ptr<Platform> sistemPlatformu();
