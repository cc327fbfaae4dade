#pragma once
// Whole-file reads and writes and folder creation, with errors as values.
#include <filesystem>
#include <string>
#include <string_view>

#include "ortak/hata.hpp"

// Creates the folder and every missing parent; an existing folder is no error.
Hata klasorOlustur(const std::string& yol);
Sonuc<std::string> dosyaOku(const std::string& yol);
// Creates or truncates the file and writes all bytes.
Hata dosyaYaz(const std::string& yol, std::string_view veri);

// Replaces the file with `veri` so that a reader, another writer or a crash never meets a missing
// or partial file: a temporary file of this write alone (created exclusively), flushed to disk,
// then renamed over the file. The replaced version stays as `yedek` (when not empty).
Hata guvenliYaz(const std::string& yol, std::string_view veri, const std::string& yedek);

// An exclusive lock between processes on a lock file (created when missing), held for the
// object's life; writers of one document take it so that compare-and-write is one step.
class DosyaKilidi {
public:
    explicit DosyaKilidi(const std::string& yol);
    ~DosyaKilidi();
    DosyaKilidi(const DosyaKilidi&) = delete;
    DosyaKilidi& operator=(const DosyaKilidi&) = delete;
    bool tutuluyor() const { return tutuluyor_; }

private:
    void* h_ = nullptr;
    int fd_ = -1;
    bool tutuluyor_ = false;
};

// UTF-8 text and std::filesystem::path, both ways, on every system (paths are UTF-16 on Windows).
inline std::filesystem::path yolNesnesi(std::string_view utf8) { return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())); }
inline std::string yolMetni(const std::filesystem::path& p) {
    const auto s = p.u8string();
    return std::string(s.begin(), s.end());
}

// Joins a file name to a folder with this system's separator.
std::string yolEkle(const std::string& klasor, const std::string& ad);
// The one way to ask what is at a path: anything, a file (not a folder), a folder.
bool varMi(const std::string& yol);
bool dosyaVar(const std::string& yol);
bool klasorVar(const std::string& yol);
// Size and last-write time of a file as one text ("" when there is none): a cheap sign that a
// file changed, without reading it.
std::string dosyaImzasi(const std::string& yol);
Hata dosyaSil(const std::string& yol);
// Renames, replacing a file of the target name; a file that another program holds for a moment
// is retried for about a second.
Hata yenidenAdlandir(const std::string& eski, const std::string& yeni);
// Removes a folder when it is empty (listing and removal failures are ignored).
void klasorBossaSil(const std::string& yol);
