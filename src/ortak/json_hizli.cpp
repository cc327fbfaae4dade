/*
 * Validates, skips, decodes and writes JSON in forward passes over a string_view. Each scanner
 * returns the index just past what it consumed, or YOK (npos) on failure. dizgeSonu, sayiSonu and
 * kelimeSonu each check one scalar, and jsonDegerSonu drives them with an explicit container
 * stack. Strings are scanned eight bytes at a time through ozelBaytVar, then through the kDuz
 * table, with utf8Boyu checking each non-ASCII sequence. jsonDegerAtla trusts its input and only
 * tracks quotes and brackets, while jsonDizgeYaz and betikGuvenli apply the same script-safe
 * escaping on output.
 */
#include "ortak/json_hizli.hpp"

#include "ortak/metin.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t YOK = std::string_view::npos;

// 1 for bytes that may stand in a string as they are: printable ASCII but '"' and '\\'.
struct DuzTablo {
    // Entries left at false by value-initialization cover bytes 0x00–0x1F and 0x80–0xFF, so
    // control bytes and every non-ASCII lead drop out of the fast loops.
    bool t[256];
    constexpr DuzTablo() : t() {
        for (int c = 0x20; c < 0x80; ++c) t[c] = c != '"' && c != '\\';
    }
};
constexpr DuzTablo kDuz;

// Length of a valid UTF-8 sequence at s[i] (non-ASCII lead), 0 when invalid.
std::size_t utf8Boyu(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // kalan counts s[i] itself, so a sequence cut short by the end of the text is invalid.
    const std::size_t kalan = s.size() - i;
    // Leads 0xC0 and 0xC1 are excluded because they only start overlong forms. Continuation bytes
    // must match 10xxxxxx, so C3 A9 gives 2 and C3 41 gives 0.
    if (c >= 0xC2 && c <= 0xDF) return kalan >= 2 && (b(i + 1) & 0xC0) == 0x80 ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (kalan < 3 || (b(i + 1) & 0xC0) != 0x80 || (b(i + 2) & 0xC0) != 0x80) return 0;
        if (c == 0xE0 && b(i + 1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(i + 1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (kalan < 4 || (b(i + 1) & 0xC0) != 0x80 || (b(i + 2) & 0xC0) != 0x80 || (b(i + 3) & 0xC0) != 0x80) return 0;
        // An F0 lead below 0x90 is overlong, and an F4 lead from 0x90 goes past U+10FFFF.
        if (c == 0xF0 && b(i + 1) < 0x90) return 0;
        if (c == 0xF4 && b(i + 1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

int onaltilik(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs exactly four hex digits at s[i..i+3] and returns -1 when fewer remain or one is not hex.
// For example "00e9" gives 233.
int dortHane(std::string_view s, std::size_t i) {
    if (i + 4 > s.size()) return -1;
    int v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int h = onaltilik(s[i + k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// True when one of the eight bytes is a quote, a backslash, a control character or not ASCII.
inline bool ozelBaytVar(std::uint64_t w) {
    constexpr std::uint64_t bir = 0x0101010101010101ull, yuksek = 0x8080808080808080ull;
    const std::uint64_t tirnak = w ^ (bir * '"'), egik = w ^ (bir * '\\');
    // XOR with the repeated target turns a matching byte into zero. (x - 0x01…) & ~x & 0x80… then
    // sets a high bit where a zero byte is. The control test subtracts 0x20 in the same way, and w
    // & yuksek catches bytes from 0x80.
    const std::uint64_t sifirTirnak = (tirnak - bir) & ~tirnak & yuksek;
    const std::uint64_t sifirEgik = (egik - bir) & ~egik & yuksek;
    const std::uint64_t kontrol = (w - bir * 0x20) & ~w & yuksek;
    return (sifirTirnak | sifirEgik | kontrol | (w & yuksek)) != 0;
}

// Index after the string literal starting at s[i] == '"', or YOK.
std::size_t dizgeSonu(std::string_view s, std::size_t i) {
    ++i;
    const std::size_t n = s.size();
    for (;;) {
        // memcpy loads eight bytes with no alignment demand. A hit only stops the word loop, and
        // the table loop then walks to the exact special byte.
        for (std::uint64_t w; i + 8 <= n; i += 8) {
            std::memcpy(&w, s.data() + i, 8);
            if (ozelBaytVar(w)) break;
        }
        while (i < n && kDuz.t[static_cast<unsigned char>(s[i])]) ++i;
        if (i >= n) return YOK;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"') return i + 1;
        if (c == '\\') {
            if (i + 1 >= n) return YOK;
            const char e = s[i + 1];
            if (e == 'u') {
                if (dortHane(s, i + 2) < 0) return YOK;
                i += 6;
            } else if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
                i += 2;
            } else {
                return YOK;
            }
        } else if (c < 0x20) {
            return YOK;
        } else {
            // What is left is a byte from 0x80, so the whole UTF-8 sequence is validated and
            // stepped over.
            const std::size_t b = utf8Boyu(s, i);
            if (!b) return YOK;
            i += b;
        }
    }
}

std::size_t sayiSonu(std::string_view s, std::size_t i) {
    const std::size_t n = s.size();
    auto rakam = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    if (i < n && s[i] == '-') ++i;
    if (!rakam(i)) return YOK;
    // A leading zero ends the integer part: in "012" the number ends after "0", and the caller
    // rejects the "12". "-0.5e+3" is read through to its last digit.
    if (s[i] == '0') {
        ++i;
    } else {
        while (rakam(i)) ++i;
    }
    if (i < n && s[i] == '.') {
        ++i;
        // A '.' or exponent must be followed by a digit, so "1." and "1e" fail.
        if (!rakam(i)) return YOK;
        while (rakam(i)) ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (!rakam(i)) return YOK;
        while (rakam(i)) ++i;
    }
    return i;
}

std::size_t kelimeSonu(std::string_view s, std::size_t i) {
    // The caller guarantees i < size. The length test comes before memcmp, so a "tru" at the end
    // of the text fails without reading past it.
    const char* k = s[i] == 't' ? "true" : s[i] == 'f' ? "false" : s[i] == 'n' ? "null" : nullptr;
    if (!k) return YOK;
    const std::size_t u = std::strlen(k);
    return s.size() - i >= u && std::memcmp(s.data() + i, k, u) == 0 ? i + u : YOK;
}

}  // namespace

// Only the four JSON blanks are skipped; a form feed stops the scan.
std::size_t jsonBoslukAtla(std::string_view s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    return i;
}

std::size_t jsonDegerSonu(std::string_view s, std::size_t i) {
    // Containers open and close through an explicit stack: '{' or '['.
    std::vector<char> yigin;
    for (;;) {
        i = jsonBoslukAtla(s, i);
        if (i >= s.size()) return YOK;
        // A value.
        const char c = s[i];
        if (c == '{' || c == '[') {
            yigin.push_back(c);
            i = jsonBoslukAtla(s, i + 1);
            // Blanks are skipped before the check, so "[ ]" closes at once like "[]".
            if (i < s.size() && s[i] == (c == '{' ? '}' : ']')) {
                yigin.pop_back();
                ++i;
            } else {
                if (c == '{') {  // first key
                    // In an object, the first member's key and ':' are taken here, so the continue
                    // reads that member's value.
                    if (i >= s.size() || s[i] != '"' || (i = dizgeSonu(s, i)) == YOK) return YOK;
                    i = jsonBoslukAtla(s, i);
                    if (i >= s.size() || s[i] != ':') return YOK;
                    ++i;
                }
                continue;
            }
        } else if (c == '"') {
            i = dizgeSonu(s, i);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            i = sayiSonu(s, i);
        } else {
            // Anything else must be true, false or null, and i < size holds here.
            i = kelimeSonu(s, i);
        }
        if (i == YOK) return YOK;
        // After a value: a separator or the end of containers.
        for (;;) {
            // An empty stack means the top-level value is done. Text after it is left for the
            // caller to judge.
            if (yigin.empty()) return i;
            i = jsonBoslukAtla(s, i);
            if (i >= s.size()) return YOK;
            const char kapa = yigin.back() == '{' ? '}' : ']';
            // A closing bracket finishes a value of the parent, so the loop goes on to the
            // parent's separator. For "[[1]]", after the 1 two pops follow and 5 is returned.
            if (s[i] == kapa) {
                yigin.pop_back();
                ++i;
                continue;
            }
            // For "[1,]" the comma is accepted here, then the outer loop tries ']' as a value and
            // kelimeSonu fails.
            if (s[i] != ',') return YOK;
            i = jsonBoslukAtla(s, i + 1);
            if (yigin.back() == '{') {
                if (i >= s.size() || s[i] != '"' || (i = dizgeSonu(s, i)) == YOK) return YOK;
                i = jsonBoslukAtla(s, i);
                if (i >= s.size() || s[i] != ':') return YOK;
                ++i;
            }
            break;
        }
    }
}

// Precondition: valid JSON at i. Nothing is checked, and a string is skipped without decoding it.
std::size_t jsonDegerAtla(std::string_view s, std::size_t i) {
    i = jsonBoslukAtla(s, i);
    int derinlik = 0;
    const std::size_t n = s.size();
    do {
        const char c = s[i];
        if (c == '"') {
            // The closing quote is the first one not escaped by an odd run of backslashes.
            for (std::size_t k = i + 1;;) {
                // For each quote found, the backslashes just before it are counted back toward the
                // opening quote. An even run means the quote is real: in "a\\" the two backslashes
                // pair up and the next quote closes.
                const void* p = std::memchr(s.data() + k, '"', n - k);
                const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(p) - s.data());
                std::size_t e = q;
                while (e > i + 1 && s[e - 1] == '\\') --e;
                if ((q - e) % 2 == 0) {
                    i = q + 1;
                    break;
                }
                k = q + 1;
            }
        } else {
            // Depth counts only brackets outside strings, because strings are jumped over whole.
            if (c == '{' || c == '[')
                ++derinlik;
            else if (c == '}' || c == ']')
                --derinlik;
            ++i;
            // After a closing bracket the loop below exits at once. After a scalar's first byte it
            // runs to a delimiter, so "123, x" stops at the comma.
            if (derinlik == 0) {
                // A scalar outside containers ends at the first structural or blank character.
                while (i < n && c != '}' && c != ']' && s[i] != ',' && s[i] != '}' && s[i] != ']' && s[i] != ' ' && s[i] != '\n' &&
                       s[i] != '\r' && s[i] != '\t')
                    ++i;
            }
        }
    } while (derinlik > 0 && i < n);
    return i;
}

std::size_t jsonDizgeOku(std::string_view s, std::size_t i, std::string& out) {
    if (i >= s.size() || s[i] != '"') return YOK;
    // The text is never longer than its literal: write through a pointer into room made once.
    out.resize(s.size() - i);
    char* const bas = out.data();
    char* y = bas;
    ++i;
    const std::size_t n = s.size();
    const char* const g = s.data();
    // Trims out to the bytes written. On failure out keeps the partial text decoded so far.
    auto bitir = [&](std::size_t son) {
        out.resize(static_cast<std::size_t>(y - bas));
        return son;
    };
    for (;;) {
        std::size_t j = i;
        for (std::uint64_t w; j + 8 <= n; j += 8) {
            std::memcpy(&w, g + j, 8);
            if (ozelBaytVar(w)) break;
            // The write offset y+(j-i) moves in step with the read offset, since nothing else was
            // written after i.
            std::memcpy(y + (j - i), &w, 8);
        }
        while (j < n && kDuz.t[static_cast<unsigned char>(g[j])]) {
            y[j - i] = g[j];
            ++j;
        }
        y += j - i;
        if (j >= n) return bitir(YOK);
        const unsigned char c = static_cast<unsigned char>(g[j]);
        if (c == '"') return bitir(j + 1);
        if (c == '\\') {
            if (j + 1 >= n) return bitir(YOK);
            const char e = g[j + 1];
            i = j + 2;
            switch (e) {
                case '"': *y++ = '"'; break;
                case '\\': *y++ = '\\'; break;
                case '/': *y++ = '/'; break;
                case 'b': *y++ = '\b'; break;
                case 'f': *y++ = '\f'; break;
                case 'n': *y++ = '\n'; break;
                case 'r': *y++ = '\r'; break;
                case 't': *y++ = '\t'; break;
                case 'u': {
                    const int h = dortHane(s, i);
                    if (h < 0) return bitir(YOK);
                    std::uint32_t k = static_cast<std::uint32_t>(h);
                    i += 4;
                    if (k >= 0xD800 && k <= 0xDBFF) {
                        const int alt = (i + 6 <= n && g[i] == '\\' && g[i + 1] == 'u') ? dortHane(s, i + 2) : -1;
                        if (alt >= 0xDC00 && alt <= 0xDFFF) {
                            k = 0x10000 + ((k - 0xD800) << 10) + (static_cast<std::uint32_t>(alt) - 0xDC00);
                            i += 6;
                        } else {
                            k = 0xFFFD;
                        }
                    } else if (k >= 0xDC00 && k <= 0xDFFF) {
                        k = 0xFFFD;
                    }
                    // At most four bytes for an escape of six or twelve characters: always room.
                    std::string t;
                    utf8Ekle(t, k);
                    std::memcpy(y, t.data(), t.size());
                    y += t.size();
                    break;
                }
                default: return bitir(YOK);
            }
        } else if (c < 0x20) {
            return bitir(YOK);
        } else {
            // Non-ASCII bytes must form valid UTF-8 and are copied as one unit.
            const std::size_t u = utf8Boyu(s, j);
            if (!u) return bitir(YOK);
            std::memcpy(y, g + j, u);
            y += u;
            i = j + u;
        }
    }
}

// Empty or blank-only text fails because no value is found.
bool jsonGecerli(std::string_view s) {
    const std::size_t son = jsonDegerSonu(s, 0);
    return son != YOK && jsonBoslukAtla(s, son) == s.size();
}

std::optional<std::string> jsonDizgeCoz(std::string_view s) {
    std::string out;
    // The literal must fill the whole input: no leading blank and nothing after the closing quote.
    if (jsonDizgeOku(s, 0, out) != s.size()) return std::nullopt;
    return out;
}

namespace {

// Output length of each ASCII byte in a written string literal: 1 as it is, 2 for the short
// escapes, 6 for \u00XX (controls and <, >, &, written so for scripts and pages). Bytes from 0x80
// are measured as UTF-8 sequences.
struct YazTablo {
    // A zero for bytes from 0x80 is never read, because jsonDizgeYaz sends them to utf8Boyu.
    // Controls other than \n, \r and \t, such as 0x08, take the six-byte form.
    unsigned char t[256];
    constexpr YazTablo() : t() {
        for (int c = 0; c < 256; ++c) t[c] = c < 0x20 ? 6 : 1;
        t[static_cast<int>('"')] = t[static_cast<int>('\\')] = t[static_cast<int>('\n')] = t[static_cast<int>('\r')] =
            t[static_cast<int>('\t')] = 2;
        t[static_cast<int>('<')] = t[static_cast<int>('>')] = t[static_cast<int>('&')] = 6;
        for (int c = 0x80; c < 256; ++c) t[c] = 0;
    }
};
constexpr YazTablo kYaz;

// Reads s[j..j+2], so callers make sure three bytes exist.
bool satirAyiraci(std::string_view s, std::size_t j) {  // U+2028 or U+2029
    return static_cast<unsigned char>(s[j]) == 0xE2 && static_cast<unsigned char>(s[j + 1]) == 0x80 &&
           (static_cast<unsigned char>(s[j + 2]) == 0xA8 || static_cast<unsigned char>(s[j + 2]) == 0xA9);
}

}  // namespace

// Works byte by byte without validating, so the reserve is only a start, since each escape turns
// one byte into six.
std::string betikGuvenli(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '<')
            out += "\\u003c";
        else if (c == '>')
            out += "\\u003e";
        else if (c == '&')
            out += "\\u0026";
        else if (i + 2 < json.size() && satirAyiraci(json, i)) {
            out += static_cast<unsigned char>(json[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else
            out += c;
    }
    return out;
}

void jsonDizgeYaz(std::string& out, std::string_view s) {
    static const char* hex = "0123456789abcdef";
    const std::size_t n = s.size();
    const std::size_t eski = out.size();
    // One pass, written through a pointer; the room grows in the rare case that escapes need more.
    std::size_t oda = n + n / 4 + 16;
    out.reserve(eski + oda + 96);  // and room for a reply script around it
    out.resize(eski + oda);
    char* y = out.data() + eski;
    char* son = out.data() + out.size();
    *y++ = '"';
    for (std::size_t j = 0; j < n;) {
        // At least eight free bytes are kept before each step, more than the six the longest write
        // needs, so two are left for the closing quote. Pointers are rebuilt from the saved offset
        // because resize may move the buffer.
        if (son - y < 8) {
            const std::size_t yazilan = static_cast<std::size_t>(y - out.data());
            oda += oda / 2 + 16;
            out.resize(eski + oda);
            y = out.data() + yazilan;
            son = out.data() + out.size();
        }
        const unsigned char c = static_cast<unsigned char>(s[j]);
        if (c < 0x80) {
            switch (kYaz.t[c]) {
                case 1: *y++ = static_cast<char>(c); break;
                case 2:
                    *y++ = '\\';
                    *y++ = c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\t' ? 't' : static_cast<char>(c);
                    break;
                default:
                    std::memcpy(y, "\\u00", 4);
                    y[4] = hex[c >> 4];
                    y[5] = hex[c & 15];
                    y += 6;
            }
            ++j;
            continue;
        }
        const std::size_t u = utf8Boyu(s, j);
        // Only the one invalid byte is replaced by the three-byte sequence and skipped. Reading
        // starts again at the very next byte.
        if (!u) {
            std::memcpy(y, "\xEF\xBF\xBD", 3);
            y += 3;
            ++j;
        } else if (u == 3 && satirAyiraci(s, j)) {
            std::memcpy(y, static_cast<unsigned char>(s[j + 2]) == 0xA8 ? "\\u2028" : "\\u2029", 6);
            y += 6;
            j += 3;
        } else {
            std::memcpy(y, s.data() + j, u);
            y += u;
            j += u;
        }
    }
    *y++ = '"';
    // Drops the unused room, leaving the old content followed by the literal.
    out.resize(static_cast<std::size_t>(y - out.data()));
}
