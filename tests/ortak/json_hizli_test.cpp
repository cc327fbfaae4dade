/*
 * Checks the fast JSON helpers. jsonGecerli must accept exactly what nlohmann::json::accept
 * accepts, even at extreme nesting depth. jsonDizgeCoz decodes one quoted string and gives nullopt
 * unless the whole input is that string. jsonDizgeYaz and betikGuvenli escape text so it can sit
 * inside a script tag.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ortak/json_hizli.hpp"

namespace {

// The library serves as the reference for every case. The table mixes valid input with trailing
// commas, leading zeros, bad escapes, raw tabs, malformed or overlong UTF-8, surrogate code points
// and trailing junk.
TEST(JsonHizli, GecerlilikJsonKutuphanesiyleAyni) {
    const std::string durumlar[] = {
        "{}",
        "[]",
        " [1, -2.5e+3, 0, 0.0, 1E9, \"a\", true, false, null] ",
        "{\"a\":{\"b\":[{}]},\"c\":\"\\u00e7\\n\"}",
        "\"\\ud83d\\ude00\"",
        "\"ş😀\"",
        "0",
        "-0",
        "{\"a\":1,}",
        "[1,]",
        "[,1]",
        "{\"a\" 1}",
        "{a:1}",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "1e+",
        "+1",
        "\"\\x\"",
        "\"\\u12G4\"",
        "\"a\tb\"",
        "\"\xff\"",
        "\"\xc3\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe0\x80\xaf\"",
        "tru",
        "nul",
        "true false",
        "[1] x",
        "",
        "   ",
        "[",
        "]",
        "{\"a\":1",
        "\"abc",
        "[[[]]]",
        "{\"\":\"\"}",
        "[1,{\"a\":[true,{\"b\":null}]},\"x\"]",
        "\"\\/\"",
        "[1 2]",
        "{\"a\":1 \"b\":2}",
        "nulll",
        "[\"a\"\"b\"]",
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d);
        EXPECT_EQ(jsonGecerli(d), nlohmann::json::accept(d));
    }
}

// A million nested arrays: the validator must not use a stack frame per level. The balanced text
// is accepted and the unclosed one is refused.
TEST(JsonHizli, DerinIcIceYiginiTasirmaz) {
    const std::string derin = std::string(1000000, '[') + std::string(1000000, ']');
    EXPECT_TRUE(jsonGecerli(derin));
    EXPECT_FALSE(jsonGecerli(std::string(1000000, '[')));
}

TEST(JsonHizli, DizgeCozVeYaz) {
    EXPECT_EQ(jsonDizgeCoz(R"("a\"b\\c\/d\n\t\u00e7\ud83d\ude00")"), "a\"b\\c/d\n\tç😀");
    // A lone high or low surrogate becomes U+FFFD rather than making the decode fail.
    EXPECT_EQ(jsonDizgeCoz(R"("\ud83d x")"), "\uFFFD x");  // unpaired surrogate
    EXPECT_EQ(jsonDizgeCoz(R"("\ude00")"), "\uFFFD");
    EXPECT_EQ(jsonDizgeCoz("\"abc"), std::nullopt);
    EXPECT_EQ(jsonDizgeCoz("abc"), std::nullopt);
    EXPECT_EQ(jsonDizgeCoz(R"("a"b")"), std::nullopt);

    std::string out;
    jsonDizgeYaz(out, "a\"b\\c\n</script>&\u2028\u2029\x01ş😀\xff");
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u003c/script\\u003e\\u0026\\u2028\\u2029\\u0001ş😀\xEF\xBF\xBD\"");
    const std::string ornek = "Çay \"Rize\" \\ 1 kg\t</b>";
    out.clear();
    jsonDizgeYaz(out, ornek);
    // The written text must decode back to the original through both the library and jsonDizgeCoz.
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), ornek);
    EXPECT_EQ(jsonDizgeCoz(out), ornek);
}

TEST(JsonHizli, BetikGuvenli) {
    EXPECT_EQ(betikGuvenli(R"(["</script>","a&b",">"])"), R"(["\u003c/script\u003e","a\u0026b","\u003e"])");
    // Of the three-byte sequences, only U+2028 and U+2029 are escaped.
    EXPECT_EQ(betikGuvenli("[\"\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xA6\"]"), "[\"\\u2028\\u2029\xE2\x80\xA6\"]");  // the ellipsis stays
    EXPECT_EQ(betikGuvenli("\xE2\x80"), "\xE2\x80");                                                            // cut short: as it is
}

}  // namespace
