/*
 * POSIX versions of environment access and of finding the running executable's path.
 */
#include <unistd.h>

#include <cstdlib>

#include "startup/klasor.hpp"

std::string ortamDegiskeni(std::string_view ad) {
    const char* d = std::getenv(std::string(ad).c_str());
    return d ? d : "";
}

std::optional<std::string> calisanProgramYolu() {
    std::string tampon(4096, '\0');
    // readlink writes no terminating NUL and returns a byte count, so the buffer is cut to that
    // count.
    const ssize_t n = readlink("/proc/self/exe", tampon.data(), tampon.size());
    if (n <= 0) return std::nullopt;
    tampon.resize(static_cast<size_t>(n));
    return tampon;
}

// The overwrite flag 1 replaces any existing value.
void ortamAyarla(std::string_view ad, std::string_view deger) { setenv(std::string(ad).c_str(), std::string(deger).c_str(), 1); }
