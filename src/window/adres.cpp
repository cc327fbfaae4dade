#include "window/adres.hpp"

#include <cctype>

namespace {

bool harf(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool onaltilik(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Characters that may stand as they are in a written-out address: the unreserved and reserved
// sets of RFC 3986. Everything else (space, quotes, <>, non-ASCII bytes, ...) is percent-encoded.
bool yazilabilir(unsigned char c) {
    if (std::isalnum(c)) return true;
    // the characters as a table
    // clang-format off
    switch (c) {
        case '-': case '.': case '_': case '~': case ':': case '/': case '?': case '#': case '[': case ']': case '@':
        case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
            return true;
        default:
            return false;
    }
    // clang-format on
}

}  // namespace

std::optional<std::string> disAdresi(std::string_view adres) {
    // Control characters make the address unparsable.
    for (unsigned char c : adres)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    const size_t iki = adres.find(':');
    if (iki == std::string_view::npos || iki == 0 || !harf(adres[0])) return std::nullopt;  // relative: no scheme
    std::string sema;
    for (size_t i = 0; i < iki; ++i) {
        const char c = adres[i];
        if (!(harf(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return std::nullopt;
        sema += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (sema != "https" && sema != "http" && sema != "mailto" && sema != "tel") return std::nullopt;

    std::string out = sema + ":";
    const std::string_view geri = adres.substr(iki + 1);
    for (size_t i = 0; i < geri.size(); ++i) {
        const auto c = static_cast<unsigned char>(geri[i]);
        if (c == '%') {
            // An escape stays as it is; a lone "%" is not a valid address.
            if (i + 2 >= geri.size() || !onaltilik(geri[i + 1]) || !onaltilik(geri[i + 2])) return std::nullopt;
            out += geri.substr(i, 3);
            i += 2;
        } else if (yazilabilir(c)) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
