#pragma once
// The local programs' document store: named JSON texts in the data folder, written safely,
// and text exports to the user's documents.
#include <cstddef>
#include <string>

#include "ortak/hata.hpp"

inline constexpr std::size_t kBelgeSiniri = 41943040;  // 40 MiB

Sonuc<std::string> veriYolu(const std::string& ad);
// The document's text; empty when the name is bad or the document is missing or unreadable.
std::string veriOku(const std::string& ad);
// True only when the new content is in place; the replaced version is kept as ".bak".
bool veriYaz(const std::string& ad, const std::string& icerik);
// Writes the file into the export folder and shows it; the full path, or empty on failure.
std::string disaKaydet(const std::string& dosyaAdi, const std::string& icerik);
// The last path element of a file name as export takes it, or empty when it is refused.
std::string disaAdi(const std::string& dosyaAdi);

// Shows an exported file in the system's file manager (not waited for).
void dosyayiGoster(const std::string& yol);
