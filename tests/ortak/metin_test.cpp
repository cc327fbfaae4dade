/*
 * Table-driven checks of converting between UTF-8 and UTF-16, lower-casing and simple case folding
 * of UTF-8 text, folded comparison, and single-pass placeholder substitution. Each row runs under
 * SCOPED_TRACE with its label or input, so a failing row is named in the output and the loop still
 * goes on through the rest.
 */
#include <gtest/gtest.h>

#include "ortak/metin.hpp"

namespace {

TEST(Metin, U16) {
    const struct {
        const char* ad;
        std::string girdi;
        // An empty optional means u16 rejects the whole input instead of producing text, and only
        // the embedded-NUL row expects that.
        std::optional<std::u16string> beklenen;
    } durumlar[] = {
        {"ASCII", "abc", u"abc"},
        {"empty", "", u""},
        {"Turkish letters", "İşğüöçı", u"İşğüöçı"},
        {"outside the BMP", "😀", u"\U0001F600"},
        {"NUL anywhere gives null", std::string("a\0b", 3), std::nullopt},
        {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"truncated sequence", "\xC3", u"\uFFFD"},
        {"overlong encoding", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each byte of an invalid sequence becomes its own U+FFFD. The overlong C0 AF gives two,
        // the encoded surrogate gives three, and a lone truncated C3 gives one.
        EXPECT_EQ(u16(d.girdi), d.beklenen);
    }
}

TEST(Metin, U8GeriDonus) {
    EXPECT_EQ(u8(u"İş \U0001F600"), "İş 😀");
    // The lone high surrogate becomes one U+FFFD and the following x survives, so the replacement
    // is made per code unit and does not cut the rest of the text.
    EXPECT_EQ(u8(std::u16string(1, char16_t(0xD800)) + u"x"), "\uFFFDx");  // unpaired surrogate
}

TEST(Metin, KucukHarfVeKatlama) {
    const struct {
        std::string girdi, kucuk, katli;
    } durumlar[] = {
        {"--KALDIR", "--kaldir", "--kaldir"},
        {"--KALDİR", "--kaldi\u0307r", "--kaldİr"},  // İ has no simple folding
        {"VELİS", "veli\u0307s", "velİs"},
        {"\u212Aelvin", "kelvin", "kelvin"},  // Kelvin sign
        {"ſ", "ſ", "s"},                      // long s is lower case already, but folds to s
        {"ΣΑΣ", "σασ", "σασ"},
        {"ÇĞÖŞÜ", "çğöşü", "çğöşü"},
        {"\xff", "\uFFFD", "\uFFFD"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        EXPECT_EQ(kucukHarf(d.girdi), d.kucuk);
        // The two columns differ only where lower-casing and simple folding disagree. İ
        // lower-cases to i plus a combining dot but folds to itself, and ſ stays as it is under
        // lower-casing but folds to s.
        EXPECT_EQ(katla(d.girdi), d.katli);
    }
    EXPECT_TRUE(katlanmisEsit("C:\\Users\\AYŞE", "c:\\users\\ayşe"));
    EXPECT_FALSE(katlanmisEsit("I", "ı"));
}

TEST(Metin, YerlestirTekGecis) {
    // Trace: a, then {{X}}→1, then b, then {{Y}}→{{X}} copied verbatim, then {{X}}→1, giving
    // a1b{{X}}1.
    EXPECT_EQ(yerlestir("a{{X}}b{{Y}}{{X}}", {{"X", "1"}, {"Y", "{{X}}"}}), "a1b{{X}}1");  // a value is not searched again
    EXPECT_EQ(yerlestir("{{Z}} {{X} {{", {{"X", "1"}}), "{{Z}} {{X} {{");                  // unknown or unclosed: as it is
    EXPECT_EQ(yerlestir("", {{"X", "1"}}), "");
}

}  // namespace
