#pragma once
// The two message boxes through which the program speaks before or without a window.
#include <string>

// Information box; returns when the user closes it.
void mesaj(const std::string& baslik, const std::string& metin);
// Yes/no question; true exactly when the user chose Yes.
bool soru(const std::string& baslik, const std::string& metin);
