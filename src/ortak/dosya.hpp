#pragma once
// Whole-file reads and writes and folder creation, with errors as values.
#include <string>
#include <string_view>

#include "ortak/hata.hpp"

// Creates the folder and every missing parent; an existing folder is no error.
Hata klasorOlustur(const std::string& yol);
Sonuc<std::string> dosyaOku(const std::string& yol);
// Creates or truncates the file and writes all bytes.
Hata dosyaYaz(const std::string& yol, std::string_view veri);
