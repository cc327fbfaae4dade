/*
 * POSIX file helpers: whole-file reads and writes, recursive folder creation, stat-based checks, a
 * flock-based lock and an atomic replace. guvenliYaz writes a temporary file of its own, flushes
 * it, keeps the old version under the backup name by hard link, and renames the new file over the
 * document. DosyaKilidi is separate from it; callers hold the lock around a compare-and-write.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ortak/dosya.hpp"

Hata klasorOlustur(const std::string& yol) {
    struct stat st {};
    // An existing path ends the recursion: a folder is success, anything else is an error.
    if (stat(yol.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? Hata{} : Hata::yeni("not a folder: " + yol);
    const size_t ayirac = yol.find_last_of('/');
    // Parents are made first, from the top down; a separator at index 0 ("/x") stops at the root.
    if (ayirac != std::string::npos && ayirac > 0) {
        if (auto h = klasorOlustur(yol.substr(0, ayirac))) return h;
    }
    // EEXIST is no error, since another process may create the folder between stat and mkdir.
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
        // A read interrupted by a signal is retried, not taken as the end of the file.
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

namespace {
// A name no other write (of this or another process) uses at the same time.
std::string benzersiz(const std::string& yol, const char* uzanti) {
    static std::atomic<unsigned long> sayac{0};
    // Process id plus a per-process counter: "a.json" gives, for example, "a.json.4120.3.tmp".
    return yol + "." + std::to_string(::getpid()) + "." + std::to_string(++sayac) + uzanti;
}
}  // namespace

Hata guvenliYaz(const std::string& yol, std::string_view veri, const std::string& yedek) {
    const std::string gecici = benzersiz(yol, ".tmp");
    // O_EXCL fails rather than reuse a leftover file of that name.
    const int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Hata::yeni("create " + gecici + ": " + std::strerror(errno));
    const auto vazgec = [&](const char* islem) {
        const int e = errno;
        ::close(fd);
        ::unlink(gecici.c_str());
        return Hata::yeni(std::string(islem) + " " + gecici + ": " + std::strerror(e));
    };
    // write may take only part of the rest; the loop goes on from where it stopped.
    for (size_t i = 0; i < veri.size();) {
        const ssize_t n = ::write(fd, veri.data() + i, veri.size() - i);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return vazgec("write");
        i += static_cast<size_t>(n);
    }
    // The data reaches the disk before the rename makes it the document, so a crash cannot leave a
    // renamed but empty file.
    if (::fsync(fd) != 0) return vazgec("fsync");
    if (::close(fd) != 0) {
        ::unlink(gecici.c_str());
        return Hata::yeni("close " + gecici + ": " + std::strerror(errno));
    }
    // The backup is a second name of the old version (no copy); the document itself is replaced
    // in one step, so it is never missing.
    if (!yedek.empty()) {
        const std::string yedekGecici = benzersiz(yedek, ".tmp");
        // link fails when there is no document yet, and then no backup is made; a failed backup
        // never stops the write.
        if (::link(yol.c_str(), yedekGecici.c_str()) == 0) {
            (void)::rename(yedekGecici.c_str(), yedek.c_str());
            // rename() leaves both names when they already name the same file (another writer
            // made the same backup a moment ago).
            ::unlink(yedekGecici.c_str());
        }
    }
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (::rename(gecici.c_str(), yol.c_str()) != 0) {
        const int e = errno;
        ::unlink(gecici.c_str());
        return Hata::yeni("rename " + gecici + ": " + std::strerror(e));
    }
    return {};
}

DosyaKilidi::DosyaKilidi(const std::string& yol) {
    fd_ = ::open(yol.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    // Blocks until no other holder remains. On an error other than EINTR the lock is not held, and
    // the descriptor is closed only by the destructor.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) return;
    }
    tutuluyor_ = true;
}

DosyaKilidi::~DosyaKilidi() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

std::string yolEkle(const std::string& klasor, const std::string& ad) {
    if (klasor.empty()) return ad;
    return klasor.back() == '/' ? klasor + ad : klasor + "/" + ad;
}

bool varMi(const std::string& yol) {
    struct stat st {};
    return stat(yol.c_str(), &st) == 0;
}

bool dosyaVar(const std::string& yol) {
    struct stat st {};
    return stat(yol.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool klasorVar(const std::string& yol) {
    struct stat st {};
    return stat(yol.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string dosyaImzasi(const std::string& yol) {
    struct stat st {};
    if (stat(yol.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    // The inode is included because a rename puts a new file in place: two versions of equal size
    // and time still differ.
    return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
           std::to_string(st.st_ino);
}

Hata dosyaSil(const std::string& yol) {
    if (unlink(yol.c_str()) != 0) return Hata::yeni("delete " + yol + ": " + std::strerror(errno));
    return {};
}

Hata yenidenAdlandir(const std::string& eski, const std::string& yeni) {
    if (rename(eski.c_str(), yeni.c_str()) != 0) return Hata::yeni("rename " + eski + " to " + yeni + ": " + std::strerror(errno));
    return {};
}

// rmdir fails on a folder with anything in it, which is what leaves non-empty folders in place.
void klasorBossaSil(const std::string& yol) { (void)rmdir(yol.c_str()); }
