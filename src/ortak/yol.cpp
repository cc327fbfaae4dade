/*
 * Handles Windows paths as plain string operations. birimUzunlugu finds the leading volume, "C:"
 * or "\\host\share", and yolTemizle, yolKlasoru and yolAdi keep that volume apart and work on the
 * rest. yolTemizle is the normaliser the other functions pass through; yollarEsit compares two
 * normalised paths with case folding.
 */
#include "ortak/yol.hpp"

#include <vector>

#include "ortak/metin.hpp"

namespace {

bool ayirac(char c) { return c == '\\' || c == '/'; }

bool harf(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of the leading volume: "C:" or "\\host\share".
size_t birimUzunlugu(std::string_view y) {
    if (y.size() >= 2 && y[1] == ':' && harf(y[0])) return 2;
    // A UNC volume needs two separators and then a character that is neither a separator nor '.',
    // so "\\.\" is not a volume. "\\srv\pub\x" gives 9, which covers "\\srv\pub".
    if (y.size() >= 3 && ayirac(y[0]) && ayirac(y[1]) && !ayirac(y[2]) && y[2] != '.') {
        size_t i = 2;
        while (i < y.size() && !ayirac(y[i])) ++i;  // host
        if (i >= y.size()) return i;
        size_t j = i + 1;
        while (j < y.size() && !ayirac(y[j])) ++j;  // share
        // With an empty share, as in "\\srv\\x", only the host part counts.
        return j == i + 1 ? i : j;
    }
    return 0;
}

std::string egikCizgiyle(std::string s) {
    for (auto& c : s)
        if (c == '/') c = '\\';
    return s;
}

}  // namespace

std::string yolTemizle(std::string_view yol) {
    const size_t birim = birimUzunlugu(yol);
    const std::string on = egikCizgiyle(std::string(yol.substr(0, birim)));
    const std::string_view govde = yol.substr(birim);
    // When no body is left, "C:" gives "C:." (the current folder on that drive), a UNC volume is
    // returned alone, and "" gives ".".
    if (govde.empty()) return birim > 1 && yol[1] != ':' ? on : on + ".";

    const bool kokten = ayirac(govde[0]);
    std::vector<std::string_view> ogeler;
    size_t geriSinir = 0;  // ".." elements at the front of a relative path are kept
    for (size_t i = 0; i < govde.size();) {
        if (ayirac(govde[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < govde.size() && !ayirac(govde[j])) ++j;
        const std::string_view oge = govde.substr(i, j - i);
        i = j;
        if (oge == ".") continue;
        // ".." drops the last kept element. Under a root it is discarded ("\..\a" gives "\a"). In
        // a relative path it is kept and raises geriSinir, so a later ".." cannot remove it:
        // "a\..\..\b" gives "..\b".
        if (oge == "..") {
            if (ogeler.size() > geriSinir) {
                ogeler.pop_back();
            } else if (!kokten) {
                ogeler.push_back(oge);
                geriSinir = ogeler.size();
            }
            continue;
        }
        ogeler.push_back(oge);
    }
    std::string sonuc = on;
    if (kokten) sonuc += '\\';
    for (size_t k = 0; k < ogeler.size(); ++k) {
        if (k) sonuc += '\\';
        sonuc += ogeler[k];
    }
    // A relative path that resolves to nothing becomes "." ("C:a\.." gives "C:.").
    if (ogeler.empty() && !kokten) sonuc += '.';
    return sonuc;
}

// Parts are joined first and normalised after, so a later ".." can climb out of an earlier part.
// If every part is empty, the result is "" rather than ".".
std::string yolBirlestir(std::initializer_list<std::string_view> parcalar) {
    std::string birlesik;
    bool ilk = true;
    for (auto p : parcalar) {
        if (p.empty()) continue;
        // "C:" followed by a part means a path relative to that drive ("C:a"), as Windows joins it.
        if (!ilk && !(birlesik.size() == 2 && birimUzunlugu(birlesik) == 2)) birlesik += '\\';
        birlesik += p;
        ilk = false;
    }
    return ilk ? std::string() : yolTemizle(birlesik);
}

std::string yolKlasoru(std::string_view yol) {
    const size_t birim = birimUzunlugu(yol);
    size_t i = yol.size();
    while (i > birim && !ayirac(yol[i - 1])) --i;
    const std::string on = egikCizgiyle(std::string(yol.substr(0, birim)));
    const std::string klasor = yolTemizle(yol.substr(birim, i - birim));
    // "\\srv\pub" gives the volume itself, while "C:f.txt" gives "C:." and "f.txt" gives ".".
    if (klasor == "." && birim > 2) return on;  // "\\host\share"
    return on + klasor;
}

std::string yolAdi(std::string_view yol) {
    size_t i = yol.size();
    while (i > birimUzunlugu(yol) && !ayirac(yol[i - 1])) --i;
    return std::string(yol.substr(i));
}

bool yollarEsit(std::string_view a, std::string_view b) { return katlanmisEsit(yolTemizle(a), yolTemizle(b)); }
