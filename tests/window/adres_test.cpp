/*
 * Covers the pure helpers behind an application window: which links are handed to the system to
 * open, how a page title becomes a window title, and the integration script injected into pages.
 * disAdresi accepts only http, https, mailto and tel, lower-casing the scheme. It percent-encodes
 * spaces, non-ASCII bytes, quotes and angle brackets, and keeps valid existing escapes. Any other
 * input, including control characters or a malformed escape, gives no value.
 */
#include <gtest/gtest.h>

#include "window/adres.hpp"
#include "window/pencere.hpp"

namespace {

TEST(Adres, DisariAcilacaklar) {
    const struct {
        const char* girdi;
        std::optional<std::string> beklenen;
    } durumlar[] = {
        {"https://orvika.example/fatura?no=1#a", "https://orvika.example/fatura?no=1#a"},
        {"HTTPS://Ornek.example/A", "https://Ornek.example/A"},
        {"http://a.example/b c/ş", "http://a.example/b%20c/%C5%9F"},
        {"mailto:destek@orvika.example", "mailto:destek@orvika.example"},
        {"MAILTO:ali@example.com?subject=Fiyat listesi", "mailto:ali@example.com?subject=Fiyat%20listesi"},
        {"tel:+90 555 111 22 33", "tel:+90%20555%20111%2022%2033"},
        {"https://a.example/%C5%9F", "https://a.example/%C5%9F"},
        {"https://a.example/\"<x>\"", "https://a.example/%22%3Cx%3E%22"},
        {"ftp://a.example/", std::nullopt},
        {"file:///C:/Windows/win.ini", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"/goreli/adres", std::nullopt},
        {"goreli", std::nullopt},
        {"", std::nullopt},
        {"https://a.example/\nx", std::nullopt},
        {"https://a.example/%zz", std::nullopt},
        {"1http://a", std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        // Non-ASCII is encoded byte by byte: ş is two UTF-8 bytes and becomes %C5%9F. An already
        // valid %C5%9F passes through unchanged instead of being encoded again.
        EXPECT_EQ(disAdresi(d.girdi), d.beklenen);
    }
}

TEST(Adres, SayfaBasligi) {
    // The app name is appended after an em dash unless the trimmed title already contains it, at
    // the start or in the middle.
    EXPECT_EQ(sayfaBasligi("Fatura", "VELİS"), "Fatura — VELİS");
    EXPECT_EQ(sayfaBasligi("VELİS - Giriş", "VELİS"), "VELİS - Giriş");
    EXPECT_EQ(sayfaBasligi("Giriş | VELİS panel", "VELİS"), "Giriş | VELİS panel");
    // Trimming also removes the no-break space, so an all-blank title gives the app name alone.
    EXPECT_EQ(sayfaBasligi(" \t\u00a0 ", "VELİS"), "VELİS");
    EXPECT_EQ(sayfaBasligi("  Stok  ", "VELİS"), "Stok — VELİS");
    EXPECT_EQ(sayfaBasligi("", "RAFLİN"), "RAFLİN");
}

TEST(Adres, EntegrasyonBetigiAnaAlanla) {
    const std::string b = entegrasyonBetigi();
    EXPECT_NE(b.find("window.ORVIKA_MASAUSTU = true"), std::string::npos);
    EXPECT_NE(b.find("var ANA_ALAN = 'orvika.example';"), std::string::npos);
    // The placeholder must be fully replaced by the domain, leaving no {{ANA_ALAN}} behind.
    EXPECT_EQ(b.find("{{ANA_ALAN}}"), std::string::npos);
}

}  // namespace
