#pragma once
// Addresses that pages ask the program to open outside itself.
#include <optional>
#include <string>
#include <string_view>

// Parses `adres` as a URL reference. Gives it back written out (scheme lower-cased, characters
// that need it percent-encoded) when its scheme is https, http, mailto or tel; nothing otherwise
// (unparsable, relative, or another scheme).
std::optional<std::string> disAdresi(std::string_view adres);
