/*
 * Shows the two message boxes with MessageBoxW, converting the title and the text to UTF-16 first.
 * ptr passes a null pointer for any text that contains NUL.
 */
#include <windows.h>

#include "ortak/win.hpp"
#include "startup/mesaj.hpp"

void mesaj(const std::string& baslik, const std::string& metin) {
    const auto m = genis(metin), b = genis(baslik);
    (void)MessageBoxW(nullptr, ptr(m), ptr(b), MB_OK | MB_ICONINFORMATION);
}

bool soru(const std::string& baslik, const std::string& metin) {
    const auto m = genis(metin), b = genis(baslik);
    // Only the Yes button gives true.
    return MessageBoxW(nullptr, ptr(m), ptr(b), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
