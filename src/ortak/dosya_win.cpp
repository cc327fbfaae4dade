#include <windows.h>

#include "ortak/dosya.hpp"
#include "ortak/win.hpp"
#include "startup/yol.hpp"

namespace {
Hata sistemHatasi(const char* islem, const std::string& yol) {
    return Hata::yeni(std::string(islem) + " " + yol + ": error " + std::to_string(GetLastError()));
}
}  // namespace

Hata klasorOlustur(const std::string& yol) {
    const auto g = genis(yol);
    if (!g) return Hata::yeni("path contains NUL");
    const DWORD a = GetFileAttributesW(g->c_str());
    if (a != INVALID_FILE_ATTRIBUTES) return (a & FILE_ATTRIBUTE_DIRECTORY) ? Hata{} : Hata::yeni("not a folder: " + yol);
    const std::string ust = yolKlasoru(yol);
    if (ust != yol && ust != "." && !ust.empty()) {
        if (auto h = klasorOlustur(ust)) return h;
    }
    if (!CreateDirectoryW(g->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return sistemHatasi("mkdir", yol);
    return {};
}

Sonuc<std::string> dosyaOku(const std::string& yol) {
    const auto g = genis(yol);
    if (!g) return {{}, Hata::yeni("path contains NUL")};
    Tutamac h(CreateFileW(g->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return {{}, sistemHatasi("open", yol)};
    std::string veri;
    char tampon[65536];
    DWORD n = 0;
    while (ReadFile(h.get(), tampon, sizeof tampon, &n, nullptr) && n > 0) veri.append(tampon, n);
    return {std::move(veri), {}};
}

Hata dosyaYaz(const std::string& yol, std::string_view veri) {
    const auto g = genis(yol);
    if (!g) return Hata::yeni("path contains NUL");
    Tutamac h(CreateFileW(g->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return sistemHatasi("create", yol);
    while (!veri.empty()) {
        DWORD n = 0;
        const DWORD parca = static_cast<DWORD>(std::min<size_t>(veri.size(), 1u << 30));
        if (!WriteFile(h.get(), veri.data(), parca, &n, nullptr)) return sistemHatasi("write", yol);
        veri.remove_prefix(n);
    }
    return {};
}
