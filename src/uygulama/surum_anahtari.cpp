// Compiled once per edition with OV_SURUM_ANAHTARI set by the build.
#include "startup/katalog.hpp"

#ifndef OV_SURUM_ANAHTARI
#error "OV_SURUM_ANAHTARI must be set by the build"
#endif

std::string_view surumAnahtari() { return OV_SURUM_ANAHTARI; }
