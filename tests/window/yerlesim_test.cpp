/*
 * Checks yerlesimMetni and yerlesimCoz, two functions for a five-integer placement. yerlesimMetni
 * writes it as a bracketed comma list, and yerlesimCoz reads that text back.
 */
#include <gtest/gtest.h>

#include "window/yerlesim.hpp"

namespace {

TEST(Yerlesim, Metin) {
    EXPECT_EQ(yerlesimMetni({3, -8, -8, 1928, 1048}), "[3,-8,-8,1928,1048]");
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    // Both int extremes must print exactly.
    EXPECT_EQ(yerlesimMetni({1, 2147483647, -2147483647 - 1, 0, 0}), "[1,2147483647,-2147483648,0,0]");
}

TEST(Yerlesim, Coz) {
    const struct {
        const char* metin;
        std::optional<Yerlesim> beklenen;
    } durumlar[] = {
        {"[3,10,20,1210,820]", Yerlesim{3, 10, 20, 1210, 820}},
        {"[1,0,0,500,350]", Yerlesim{1, 0, 0, 500, 350}},
        {"[1,0,0,499,350]", std::nullopt},
        {"[1,0,0,500,349]", std::nullopt},
        {"[1,0,0,500]", std::nullopt},
        {"[1,0,0,500,350,7]", std::nullopt},
        {"[1,0,0,2147483648,350]", std::nullopt},
        {"[1,-2147483649,0,500,350]", std::nullopt},
        {"[1,0,0,500.5,350]", std::nullopt},
        {"[1,0,null,500,350]", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
        {"{\"a\":1}", std::nullopt},
        {"[1,0,0,500,350]x", std::nullopt},
        {"[1,2147483000,0,-2147483000,350]", std::nullopt},  // widths are signed differences
    };
    // A 500 by 350 size is accepted, but 499 or 349 is rejected. Text is also rejected for a wrong
    // count, values beyond 32 bits, fractions, null, non-arrays or trailing text.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(yerlesimCoz(d.metin), d.beklenen);
    }
}

}  // namespace
