#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ortak/dosya.hpp"

Hata klasorOlustur(const std::string& yol) {
    struct stat st{};
    if (stat(yol.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? Hata{} : Hata::yeni("not a folder: " + yol);
    const size_t ayirac = yol.find_last_of('/');
    if (ayirac != std::string::npos && ayirac > 0) {
        if (auto h = klasorOlustur(yol.substr(0, ayirac))) return h;
    }
    if (mkdir(yol.c_str(), 0755) != 0 && errno != EEXIST) return Hata::yeni("mkdir " + yol + ": " + std::strerror(errno));
    return {};
}

Sonuc<std::string> dosyaOku(const std::string& yol) {
    const int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {{}, Hata::yeni("open " + yol + ": " + std::strerror(errno))};
    // A read error is not the end of the file: a truncated copy must never pass for the whole.
    std::string veri;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return {{}, Hata::yeni("read " + yol + ": " + std::strerror(e))};
        }
        if (n == 0) break;
        veri.append(tampon, static_cast<size_t>(n));
    }
    ::close(fd);
    return {std::move(veri), {}};
}

Hata dosyaYaz(const std::string& yol, std::string_view veri) {
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    if (!f) return Hata::yeni("create " + yol + ": " + std::strerror(errno));
    f.write(veri.data(), static_cast<std::streamsize>(veri.size()));
    f.close();
    if (!f) return Hata::yeni("write " + yol + ": " + std::strerror(errno));
    return {};
}

std::string yolEkle(const std::string& klasor, const std::string& ad) {
    if (klasor.empty()) return ad;
    return klasor.back() == '/' ? klasor + ad : klasor + "/" + ad;
}

bool varMi(const std::string& yol) {
    struct stat st{};
    return stat(yol.c_str(), &st) == 0;
}

Hata dosyaSil(const std::string& yol) {
    if (unlink(yol.c_str()) != 0) return Hata::yeni("delete " + yol + ": " + std::strerror(errno));
    return {};
}

Hata yenidenAdlandir(const std::string& eski, const std::string& yeni) {
    if (rename(eski.c_str(), yeni.c_str()) != 0) return Hata::yeni("rename " + eski + " to " + yeni + ": " + std::strerror(errno));
    return {};
}

void klasorBossaSil(const std::string& yol) { (void)rmdir(yol.c_str()); }
