/*
 * Converts text between UTF-8 and UTF-16, maps it to lower case or case-folded form, trims Unicode
 * white space, makes 64-bit digests and fills {{NAME}} placeholders. Every text path goes through
 * sonrakiKod, which decodes one code point and turns any bad byte into U+FFFD, and ekle, which
 * writes a code point back as UTF-8. donustur joins the two with a callback run once per code
 * point. The case mappings look code points up by binary search in the tables from
 * unicode_tablo.inc, so each table must be sorted by kod for esle to find its entries.
 */
#include "ortak/metin.hpp"

#include <cstdio>
#include <cstring>

#include <algorithm>
#include <cstdint>

namespace {

// One table entry, a code point and what it maps to; a code point with no entry maps to itself.
struct KodEslesme {
    char32_t kod;
    char32_t hedef;
};
#include "ortak/unicode_tablo.inc"

// Put in place of every byte that does not start a valid sequence, and of every unpaired surrogate
// in u8.
constexpr char32_t kYedek = 0xFFFD;

// Decodes one code point at s[i], advancing i; invalid or overlong sequences and
// surrogates give U+FFFD and consume one byte.
char32_t sonrakiKod(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // The lead byte sets the sequence length and the smallest code point that length may carry. C0
    // and C1 are refused because they could only start overlong two-byte forms, and F5 to FF
    // because they would exceed U+10FFFF.
    int uzunluk = 0;
    char32_t kod = 0;
    char32_t enAz = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        uzunluk = 2;
        kod = b0 & 0x1F;
        enAz = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        uzunluk = 3;
        kod = b0 & 0x0F;
        enAz = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        uzunluk = 4;
        kod = b0 & 0x07;
        enAz = 0x10000;
    } else {
        ++i;
        return kYedek;
    }
    // A sequence cut off by the end of the text consumes only its lead byte, so each byte after it
    // is decoded again on its own.
    if (i + uzunluk > s.size()) {
        ++i;
        return kYedek;
    }
    // Each continuation byte must be 10xxxxxx and adds six bits: E2 82 AC gives 0x2, then 0x82,
    // then 0x20AC.
    for (int k = 1; k < uzunluk; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kYedek;
        }
        kod = (kod << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0, which is below 0x800), F4 sequences above
    // U+10FFFF, and encoded surrogates.
    if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) {
        ++i;
        return kYedek;
    }
    i += uzunluk;
    return kod;
}

// Writes k as one to four bytes chosen by its range; for example U+20AC becomes E2 82 AC.
void ekle(std::string& out, char32_t k) {
    if (k < 0x80) {
        out += static_cast<char>(k);
    } else if (k < 0x800) {
        out += static_cast<char>(0xC0 | (k >> 6));
        out += static_cast<char>(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
        out += static_cast<char>(0xE0 | (k >> 12));
        out += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (k & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (k >> 18));
        out += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (k & 0x3F));
    }
}

// Binary search on kod; when no entry matches, k is returned unchanged.
template <size_t N> char32_t esle(const KodEslesme (&tablo)[N], char32_t k) {
    const auto* son = tablo + N;
    const auto* p = std::lower_bound(tablo, son, k, [](const KodEslesme& e, char32_t x) { return e.kod < x; });
    return (p != son && p->kod == k) ? p->hedef : k;
}

// The reserve is only a starting size, because output can grow: İ takes two bytes in and three
// code points' worth of bytes out.
template <class F> std::string donustur(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) f(out, sonrakiKod(s, i));
    return out;
}

}  // namespace

// NUL is refused before any decoding. A code point above U+FFFF becomes a pair: U+1F600 leaves
// 0xF600, giving D83D then DE00.
std::optional<std::u16string> u16(std::string_view s) {
    if (s.find('\0') != std::string_view::npos) return std::nullopt;
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const char32_t k = sonrakiKod(s, i);
        if (k >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((k - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((k - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(k);
        }
    }
    return out;
}

std::string u8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t k = s[i];
        // A high surrogate directly followed by a low one is joined, and both units are consumed;
        // any other surrogate becomes U+FFFD by itself.
        if (k >= 0xD800 && k <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            k = 0x10000 + ((k - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (k >= 0xD800 && k <= 0xDFFF) {
            k = kYedek;
        }
        ekle(out, k);
    }
    return out;
}

std::string kucukHarf(std::string_view s) {
    return donustur(s, [](std::string& out, char32_t k) {
        if (k == 0x0130) {  // the only multi-character lower-case mapping outside special contexts
            ekle(out, U'i');
            ekle(out, 0x0307);
        } else {
            ekle(out, esle(kucukHarfTablosu, k));
        }
    });
}

std::string katla(std::string_view s) {
    return donustur(s, [](std::string& out, char32_t k) { ekle(out, esle(katlamaTablosu, k)); });
}

// Both sides are folded in full and compared byte by byte. Invalid bytes fold to U+FFFD, so two
// different invalid sequences compare equal.
bool katlanmisEsit(std::string_view a, std::string_view b) { return katla(a) == katla(b); }

namespace {
// Exactly the code points of Unicode's White_Space property.
bool bosluk(char32_t k) {
    return k == ' ' || (k >= 0x09 && k <= 0x0D) || k == 0x85 || k == 0xA0 || k == 0x1680 || (k >= 0x2000 && k <= 0x200A) || k == 0x2028 ||
           k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}
}  // namespace

std::string kirp(std::string_view s) {
    size_t bas = 0;
    while (bas < s.size()) {
        size_t i = bas;
        if (!bosluk(sonrakiKod(s, i))) break;
        bas = i;
    }
    size_t son = s.size();
    while (son > bas) {
        size_t b = son - 1;
        while (b > bas && (static_cast<unsigned char>(s[b]) & 0xC0) == 0x80) --b;  // start of the last character
        size_t i = b;
        // Trimming stops unless the character starting at b is white space and ends exactly at
        // son. A stray continuation or invalid byte decodes to U+FFFD, which is not white space,
        // so trimming stops there.
        if (!bosluk(sonrakiKod(s, i)) || i != son) break;
        son = b;
    }
    return std::string(s.substr(bas, son - bas));
}

void utf8Ekle(std::string& out, char32_t kod) { ekle(out, kod); }

// FNV-1a with the 64-bit offset basis and prime. The %016llx format pads, so the result always has
// 16 digits.
std::string fnv64(std::string_view v) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : v) h = (h ^ c) * 1099511628211ull;
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", h);
    return s;
}

// Each eight-byte word is read with memcpy in the machine's byte order, so the digest of the same
// bytes can differ between little- and big-endian machines. The extra shift-xor mixes each word;
// the last 0 to 7 bytes are taken one at a time.
std::string hizliOzet64(std::string_view v) {
    unsigned long long h = 1469598103934665603ull;
    size_t i = 0;
    for (; i + 8 <= v.size(); i += 8) {
        unsigned long long w;
        std::memcpy(&w, v.data() + i, 8);
        h = (h ^ w) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < v.size(); ++i) h = (h ^ static_cast<unsigned char>(v[i])) * 1099511628211ull;
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", h);
    return s;
}

// At each "{{" the names are tried in list order, and the first one followed by "}}" wins. Text
// that is put in is never scanned again, so the value "{{A}}" stays literal. Unmatched characters
// are copied one at a time.
std::string yerlestir(std::string_view sablon, std::initializer_list<std::pair<std::string_view, std::string_view>> yerler) {
    std::string out;
    out.reserve(sablon.size());
    for (std::size_t i = 0; i < sablon.size();) {
        bool koyuldu = false;
        if (sablon.compare(i, 2, "{{") == 0) {
            for (const auto& [ad, deger] : yerler) {
                if (sablon.compare(i + 2, ad.size(), ad) == 0 && sablon.compare(i + 2 + ad.size(), 2, "}}") == 0) {
                    out += deger;
                    i += ad.size() + 4;
                    koyuldu = true;
                    break;
                }
            }
        }
        if (!koyuldu) out += sablon[i++];
    }
    return out;
}
