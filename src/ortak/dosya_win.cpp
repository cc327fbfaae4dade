/*
 * Windows versions of the file helpers, working on wide paths from genis, which fails for a path
 * containing NUL. Fresh files that virus scanners or indexers hold for a moment are handled by
 * retrying creation, locking and rename about ten times, 100 ms apart. guvenliYaz writes a
 * temporary file, flushes it, keeps a backup by hard link or copy, and moves the temporary file
 * over the document.
 */
#include <windows.h>

#include <algorithm>
#include <atomic>

#include "ortak/dosya.hpp"
#include "ortak/win.hpp"
#include "ortak/yol.hpp"

namespace {
// Virus scanners and indexers hold fresh files for a moment: these errors are worth a retry.
bool paylasimHatasi(DWORD kod) { return kod == ERROR_ACCESS_DENIED || kod == ERROR_SHARING_VIOLATION || kod == ERROR_LOCK_VIOLATION; }
// GetLastError is read here, so callers must build the error before any other system call.
Hata sistemHatasi(const char* islem, const std::string& yol) {
    return Hata::yeni(std::string(islem) + " " + yol + ": error " + std::to_string(GetLastError()));
}
}  // namespace

Hata klasorOlustur(const std::string& yol) {
    const auto g = genis(yol);
    if (!g) return Hata::yeni("path contains NUL");
    const DWORD a = GetFileAttributesW(g->c_str());
    if (a != INVALID_FILE_ATTRIBUTES) return (a & FILE_ATTRIBUTE_DIRECTORY) ? Hata{} : Hata::yeni("not a folder: " + yol);
    // Recursion stops when the parent is the path itself (a root), "." or empty.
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
    // Sharing write and delete lets other programs, including writers renaming over the file, go
    // on while it is read.
    Tutamac h(CreateFileW(g->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return {{}, sistemHatasi("open", yol)};
    std::string veri;
    char tampon[65536];
    DWORD n = 0;
    // A read error is not the end of the file: a truncated copy must never pass for the whole.
    for (;;) {
        // A failed ReadFile is an error; only a read of zero bytes ends the file.
        if (!ReadFile(h.get(), tampon, sizeof tampon, &n, nullptr)) return {{}, sistemHatasi("read", yol)};
        if (n == 0) break;
        veri.append(tampon, n);
    }
    return {std::move(veri), {}};
}

Hata dosyaYaz(const std::string& yol, std::string_view veri) {
    const auto g = genis(yol);
    if (!g) return Hata::yeni("path contains NUL");
    // No sharing: the file is open to this write alone, and CREATE_ALWAYS truncates an existing
    // one.
    Tutamac h(CreateFileW(g->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return sistemHatasi("create", yol);
    while (!veri.empty()) {
        DWORD n = 0;
        // WriteFile takes a 32-bit count, so at most 1 GiB goes in each call: 3 GiB is written in
        // three calls.
        const DWORD parca = static_cast<DWORD>(std::min<size_t>(veri.size(), 1u << 30));
        if (!WriteFile(h.get(), veri.data(), parca, &n, nullptr)) return sistemHatasi("write", yol);
        // Only the bytes reported as written are dropped, so a short write continues with the
        // rest.
        veri.remove_prefix(n);
    }
    return {};
}

namespace {
std::string benzersiz(const std::string& yol, const char* uzanti) {
    static std::atomic<unsigned long> sayac{0};
    return yol + "." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++sayac) + uzanti;
}
}  // namespace

Hata guvenliYaz(const std::string& yol, std::string_view veri, const std::string& yedek) {
    const std::string gecici = benzersiz(yol, ".tmp");
    const auto g = genis(gecici), y = genis(yol);
    if (!g || !y) return Hata::yeni("path contains NUL");
    // Virus scanners and indexers open fresh files for a moment without sharing: retried briefly.
    HANDLE h = INVALID_HANDLE_VALUE;
    // At most 10 tries. CREATE_NEW fails on an existing name, and only sharing errors are retried.
    for (int deneme = 0; deneme < 10; ++deneme) {
        h = CreateFileW(g->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || !paylasimHatasi(GetLastError())) break;
        Sleep(100);
    }
    if (h == INVALID_HANDLE_VALUE) return sistemHatasi("create", gecici);
    const auto vazgec = [&](const char* islem) {
        // The error is taken before CloseHandle and DeleteFileW can change the last error code.
        const Hata e = sistemHatasi(islem, gecici);
        CloseHandle(h);
        DeleteFileW(g->c_str());
        return e;
    };
    while (!veri.empty()) {
        DWORD n = 0;
        const DWORD parca = static_cast<DWORD>(std::min<size_t>(veri.size(), 1u << 30));
        if (!WriteFile(h, veri.data(), parca, &n, nullptr)) return vazgec("write");
        veri.remove_prefix(n);
    }
    if (!FlushFileBuffers(h)) return vazgec("flush");
    CloseHandle(h);
    // The backup is a second name of the old version where the disk allows it, a copy otherwise;
    // the document itself is replaced in one step, so it is never missing.
    if (!yedek.empty()) {
        const std::string yedekGecici = benzersiz(yedek, ".tmp");
        const auto yg = genis(yedekGecici);
        // The copy fails if the target exists (TRUE). With no document yet, neither call works and
        // no backup is made.
        if (yg && (CreateHardLinkW(yg->c_str(), y->c_str(), nullptr) || CopyFileW(y->c_str(), yg->c_str(), TRUE))) {
            (void)yenidenAdlandir(yedekGecici, yedek);
            DeleteFileW(yg->c_str());  // left when the rename failed or both names were one file
        }
    }
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING replaces the document; on failure the temporary
    // file is removed.
    if (auto e = yenidenAdlandir(gecici, yol)) {
        DeleteFileW(g->c_str());
        return e;
    }
    return {};
}

DosyaKilidi::DosyaKilidi(const std::string& yol) {
    const auto g = genis(yol);
    if (!g) return;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int deneme = 0; deneme < 10; ++deneme) {
        h = CreateFileW(g->c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || !paylasimHatasi(GetLastError())) break;
        Sleep(100);
    }
    if (h == INVALID_HANDLE_VALUE) return;
    h_ = h;
    OVERLAPPED o{};
    // Without LOCKFILE_FAIL_IMMEDIATELY this waits for the lock. One byte at offset 0 stands for
    // the whole file, so every holder must lock that same range.
    tutuluyor_ = LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &o) != FALSE;
}

DosyaKilidi::~DosyaKilidi() {
    if (!h_) return;
    // Unlocks only what was locked; the handle is closed in either case.
    if (tutuluyor_) {
        OVERLAPPED o{};
        UnlockFileEx(static_cast<HANDLE>(h_), 0, 1, 0, &o);
    }
    CloseHandle(static_cast<HANDLE>(h_));
}

std::string yolEkle(const std::string& klasor, const std::string& ad) { return yolBirlestir({klasor, ad}); }

namespace {
// A path that cannot be widened counts as missing.
DWORD nitelik(const std::string& yol) {
    const auto g = genis(yol);
    return g ? GetFileAttributesW(g->c_str()) : INVALID_FILE_ATTRIBUTES;
}
}  // namespace

bool varMi(const std::string& yol) { return nitelik(yol) != INVALID_FILE_ATTRIBUTES; }

bool dosyaVar(const std::string& yol) {
    const DWORD a = nitelik(yol);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool klasorVar(const std::string& yol) {
    const DWORD a = nitelik(yol);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string dosyaImzasi(const std::string& yol) {
    const auto g = genis(yol);
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!g || !GetFileAttributesExW(g->c_str(), GetFileExInfoStandard, &a) || (a.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
    // Joins two 32-bit halves: high 1 and low 5 give 4294967301.
    const auto uzun = [](DWORD yuksek, DWORD alcak) { return (static_cast<unsigned long long>(yuksek) << 32) | alcak; };
    // Size, last-write time and creation time, each as one 64-bit number; a folder gives "", as a
    // missing path does.
    return std::to_string(uzun(a.nFileSizeHigh, a.nFileSizeLow)) + ":" +
           std::to_string(uzun(a.ftLastWriteTime.dwHighDateTime, a.ftLastWriteTime.dwLowDateTime)) + ":" +
           std::to_string(uzun(a.ftCreationTime.dwHighDateTime, a.ftCreationTime.dwLowDateTime));
}

Hata dosyaSil(const std::string& yol) {
    const auto g = genis(yol);
    if (!g) return Hata::yeni("path contains NUL");
    return DeleteFileW(g->c_str()) ? Hata{} : sistemHatasi("delete", yol);
}

Hata yenidenAdlandir(const std::string& eski, const std::string& yeni) {
    const auto e = genis(eski), y = genis(yeni);
    if (!e || !y) return Hata::yeni("path contains NUL");
    // Virus scanners and indexers open fresh files for a moment without sharing deletion.
    for (int deneme = 0;; ++deneme) {
        // Up to 11 attempts with 10 waits of 100 ms; any error other than a sharing error returns
        // at once.
        if (MoveFileExW(e->c_str(), y->c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
        const DWORD kod = GetLastError();
        if (!paylasimHatasi(kod) || deneme >= 10) return Hata::yeni("rename " + eski + " to " + yeni + ": error " + std::to_string(kod));
        Sleep(100);
    }
}

void klasorBossaSil(const std::string& yol) {
    const auto g = genis(yol);
    if (g) RemoveDirectoryW(g->c_str());  // fails, as wanted, while anything is left inside
}
