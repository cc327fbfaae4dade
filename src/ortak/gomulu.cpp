/*
 * Reads files embedded in the program from the table that gomuluDosyalar and gomuluDosyaSayisi
 * return, where each entry has a path and a byte range from bas to son. Lookup and listing both
 * rely on the table being sorted by path.
 */
#include "ortak/gomulu.hpp"

#include <algorithm>

std::optional<std::string_view> gomuluOku(std::string_view yol) {
    const GomuluDosya* bas = gomuluDosyalar();
    const GomuluDosya* son = bas + gomuluDosyaSayisi();
    // Binary search, so the table must be in ascending string_view order of yol. An entry is
    // returned only on an exact path match.
    const auto* p = std::lower_bound(bas, son, yol, [](const GomuluDosya& d, std::string_view y) { return std::string_view(d.yol) < y; });
    if (p == son || std::string_view(p->yol) != yol) return std::nullopt;
    return std::string_view(p->bas, static_cast<size_t>(p->son - p->bas));
}

std::vector<std::string> gomuluListe(std::string_view klasor) {
    std::string onek(klasor);
    if (!onek.empty() && onek.back() != '/') onek += '/';
    std::vector<std::string> adlar;
    for (size_t i = 0; i < gomuluDosyaSayisi(); ++i) {
        const std::string_view yol = gomuluDosyalar()[i].yol;
        // An empty klasor gives an empty prefix, which lists the top level.
        if (yol.substr(0, onek.size()) != onek) continue;
        const std::string_view kalan = yol.substr(onek.size());
        std::string ad(kalan.substr(0, kalan.find('/')));
        // Only neighbouring names are merged, so one name per subfolder relies on sorted order:
        // "a/b/1" and "a/b/2" under "a" give "b" once.
        if (adlar.empty() || adlar.back() != ad) adlar.push_back(std::move(ad));
    }
    return adlar;
}
