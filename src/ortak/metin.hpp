#pragma once
// UTF-8 is the text form inside the program; UTF-16 appears only at Windows calls.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// UTF-16 copy for Windows calls. A text containing NUL gives nothing (Windows would cut it
// silently); invalid UTF-8 sequences become U+FFFD.
std::optional<std::u16string> u16(std::string_view metin);
// UTF-8 copy of a UTF-16 text; unpaired surrogates become U+FFFD.
std::string u8(std::u16string_view metin);

// Unicode lower case (default, not language specific): İ becomes "i" + U+0307.
std::string kucukHarf(std::string_view metin);
// Unicode simple case folding, for comparisons without regard to case.
std::string katla(std::string_view metin);
bool katlanmisEsit(std::string_view a, std::string_view b);

// Removes white space (ASCII and Unicode spaces) from both ends.
std::string kirp(std::string_view metin);
// 64-bit FNV-1a digest of the bytes as 16 lower-case hexadecimal digits (names and revisions, not security).
std::string fnv64(std::string_view v);
// The same kind of digest taken eight bytes a step: for a document's revision, which is digested
// at every save (40 MiB in a few milliseconds instead of a tenth of a second); not security.
std::string hizliOzet64(std::string_view v);
// The page templates' one placeholder form, {{NAME}}: each replaced by its value in one pass (a
// value put in is never searched again); an unknown name stays as it is.
std::string yerlestir(std::string_view sablon, std::initializer_list<std::pair<std::string_view, std::string_view>> yerler);
// Appends one code point as UTF-8.
void utf8Ekle(std::string& out, char32_t kod);
