/*
 * Pins the two application catalogues: the web list, with its fixed order and https addresses, and
 * the local list, whose entries have no address. It also checks lookup by exact key, the short
 * display name derived for each entry, JSON serialisation of entries, the document-name rule and
 * the version string.
 */
#include <gtest/gtest.h>

#include "startup/katalog.hpp"

namespace {

TEST(Katalog, KayitlarVeSira) {
    ASSERT_EQ(webKatalog().size(), 11u);
    ASSERT_EQ(yerelKatalog().size(), 2u);
    std::string anahtarlar;
    for (const auto& u : webKatalog()) anahtarlar += u.Anahtar + " ";
    EXPECT_EQ(anahtarlar, "velis tonak rumet kalemo pelam rotan depan pazel yunak derso orvika ");
    for (const auto& u : webKatalog()) {
        SCOPED_TRACE(u.Anahtar);
        EXPECT_EQ(u.Adres.rfind("https://", 0), 0u);
        // Every web address ends in a slash except the orvika entry, whose address ends in a path
        // segment ending in n.
        EXPECT_EQ(u.Adres.back(), u.Anahtar == "orvika" ? 'n' : '/');
    }
    for (const auto& u : yerelKatalog()) EXPECT_TRUE(u.Adres.empty());
}

TEST(Katalog, KisaAd) {
    const struct {
        const char* anahtar;
        const char* kisa;
    } durumlar[] = {{"velis", "VELİS"},     {"orvika", "ORVİKA Yönetim"}, {"derso", "DERSO"},
                    {"depan", "DEPAN B2B"}, {"raflin", "RAFLİN"},         {"tarvik", "TARVİK Kiosk"}};
    for (const auto& d : durumlar) {
        const uygulama* u = bul(webKatalog(), d.anahtar);
        if (!u) u = bul(yerelKatalog(), d.anahtar);
        ASSERT_NE(u, nullptr) << d.anahtar;
        // The short name can differ from Ad: depan's short name is DEPAN B2B, while its Ad,
        // checked below, is DEPAN-B2B.
        EXPECT_EQ(kisaAd(*u), d.kisa);
    }
    EXPECT_EQ(bul(webKatalog(), "depan")->Ad, "DEPAN-B2B");
}

TEST(Katalog, Bul) {
    // bul matches keys exactly and case-sensitively, and it looks only in the catalogue it is
    // given. raflin exists only in the local one, at index 0.
    EXPECT_EQ(bul(webKatalog(), "RAFLIN"), nullptr);
    EXPECT_EQ(bul(yerelKatalog(), "RAFLIN"), nullptr);
    EXPECT_EQ(bul(webKatalog(), "raflin"), nullptr);
    EXPECT_EQ(bul(yerelKatalog(), "raflin"), &yerelKatalog()[0]);
    EXPECT_EQ(bul(webKatalog(), ""), nullptr);
}

TEST(Katalog, Json) {
    const std::vector<uygulama> tek = {{"velis", "VELİS", "Ön \"muhasebe\"", "", "İşletme"}};
    // Fields come out in the aggregate's order (anahtar, ad, aciklama, adres, grup). Quotes inside
    // values are escaped, while non-ASCII letters are written as they are.
    EXPECT_EQ(katalogJson(tek), R"([{"anahtar":"velis","ad":"VELİS","aciklama":"Ön \"muhasebe\"","adres":"","grup":"İşletme"}])");
    EXPECT_EQ(katalogJson({}), "[]");
}

TEST(Katalog, BelgeAdiKurali) {
    // As these cases show, accepted names are 1 to 40 characters of lower-case ASCII letters,
    // digits and hyphens. Empty, 41 characters, capitals, underscore, dot, newline, non-ASCII,
    // space and an embedded NUL are all rejected.
    for (const std::string& ad : {std::string("a"), std::string("urun-kaynak"), std::string(40, '-'), std::string("0123456789")})
        EXPECT_TRUE(belgeAdiGecerli(ad)) << ad;
    for (const std::string& ad : {std::string(), std::string(41, 'a'), std::string("Urun"), std::string("a_b"), std::string("a.json"),
                                  std::string("urun\n"), std::string("ürün"), std::string("a b"), std::string("a\0", 2)})
        EXPECT_FALSE(belgeAdiGecerli(ad)) << ad;
}

TEST(Katalog, Surum) { EXPECT_EQ(surum, "1.2.0"); }

}  // namespace
