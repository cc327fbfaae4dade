/*
 * Wraps the process's own environment and executable path for the Windows build. The helpers retry
 * with a larger wide-character buffer until the result fits, then convert it through dar.
 */
#include <windows.h>

#include <vector>

#include "ortak/win.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

std::string ortamDegiskeni(std::string_view ad) {
    const auto g = genis(ad);
    // A name that genis cannot convert reads as unset.
    if (!g) return {};
    std::vector<wchar_t> tampon(256);
    for (;;) {
        SetLastError(0);
        const DWORD n = GetEnvironmentVariableW(g->c_str(), tampon.data(), static_cast<DWORD>(tampon.size()));
        if (n == 0) return {};
        // On success the returned length excludes the terminator, so it is below the buffer size.
        // When the buffer is too small the call returns the size it needs, and the loop grows to
        // it and asks again.
        if (n < tampon.size()) return dar(std::wstring_view(tampon.data(), n));
        tampon.resize(n);
    }
}

std::optional<std::string> calisanProgramYolu() {
    std::vector<wchar_t> tampon(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, tampon.data(), static_cast<DWORD>(tampon.size()));
        // A truncated result fills the buffer, so n equal to the size means double the buffer and
        // try again.
        if (n == 0) return std::nullopt;
        if (n < tampon.size()) return dar(std::wstring_view(tampon.data(), n));
        tampon.resize(tampon.size() * 2);
    }
}

void ortamAyarla(std::string_view ad, std::string_view deger) {
    const auto a = genis(ad), d = genis(deger);
    if (a && d) SetEnvironmentVariableW(a->c_str(), d->c_str());
}

namespace {
// Reader over the live process environment, shared by the overloads below that take no reader.
const OrtamOkuyucu surecOrtami = [](std::string_view ad) { return ortamDegiskeni(ad); };
}

std::string yerel() { return yerel(surecOrtami); }
std::string kurulumKlasoru() { return kurulumKlasoru(surecOrtami); }
std::string veriKlasoru() { return veriKlasoru(surecOrtami); }
std::string tekilKlasor(std::string_view anahtar) { return tekilKlasor(surecOrtami, anahtar); }
bool kuruluMu() { return kuruluMu(surecOrtami, calisanProgramYolu()); }

// With USERPROFILE unset the path stays relative, under the current folder.
std::string disaKlasoru() { return yolBirlestir({ortamDegiskeni("USERPROFILE"), "Documents", "ORVİKA"}); }
