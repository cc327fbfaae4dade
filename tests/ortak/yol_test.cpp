#include <gtest/gtest.h>

#include "ortak/yol.hpp"

namespace {

TEST(Yol, Temizle) {
    const struct {
        const char *girdi, *beklenen;
    } durumlar[] = {
        {"C:\\a\\\\b\\", "C:\\a\\b"},
        {"C:/a/./b/../c", "C:\\a\\c"},
        {"C:\\..\\a", "C:\\a"},
        {"a\\..\\..\\b", "..\\b"},
        {"", "."},
        {".", "."},
        {"C:", "C:."},
        {"C:\\", "C:\\"},
        {"\\\\srv\\pay\\a\\..", "\\\\srv\\pay\\"},
        {"\\\\srv\\pay", "\\\\srv\\pay"},
        {"AppData\\Local", "AppData\\Local"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        // A relative path keeps the .. segments it cannot resolve. For a\..\..\b, the first ..
        // removes a, the second has nothing left to remove and stays, giving ..\b.
        EXPECT_EQ(yolTemizle(d.girdi), d.beklenen);
    }
}

TEST(Yol, Birlestir) {
    EXPECT_EQ(yolBirlestir({"C:\\Users\\a\\AppData\\Local\\", "Programs", "ORVIKA"}), "C:\\Users\\a\\AppData\\Local\\Programs\\ORVIKA");
    EXPECT_EQ(yolBirlestir({"", "AppData", "Local"}), "AppData\\Local");
    // Empty pieces add nothing, and .. is resolved after joining: D:\x\..\y becomes D:\y.
    EXPECT_EQ(yolBirlestir({"D:\\x", "", "..", "y"}), "D:\\y");
    EXPECT_EQ(yolBirlestir({"C:", "a"}), "C:a");
    // Unlike yolTemizle, which turns an empty path into ., joining only empty pieces gives the
    // empty string.
    EXPECT_EQ(yolBirlestir({"", ""}), "");
}

TEST(Yol, KlasorVeAd) {
    EXPECT_EQ(yolKlasoru("C:\\a\\b.exe"), "C:\\a");
    EXPECT_EQ(yolKlasoru("C:\\b.exe"), "C:\\");
    EXPECT_EQ(yolKlasoru("b.exe"), ".");
    EXPECT_EQ(yolKlasoru("\\\\srv\\pay\\b.exe"), "\\\\srv\\pay\\");
    EXPECT_EQ(yolAdi("C:\\a\\RAFLIN.exe"), "RAFLIN.exe");
    EXPECT_EQ(yolAdi("C:RAFLIN.exe"), "RAFLIN.exe");
}

TEST(Yol, HarfBuyuklugunuGozetmedenEsit) {
    EXPECT_TRUE(yollarEsit("C:\\Users\\AYŞE\\Programs", "c:\\users\\ayşe\\programs\\"));
    EXPECT_TRUE(yollarEsit("C:\\Users\\\u212A", "C:\\users\\k"));  // simple case folding
    // İ has no simple folding to i, so these differ. A trailing separator is ignored, as the first
    // case shows, but an extra component is not.
    EXPECT_FALSE(yollarEsit("C:\\İ", "C:\\i"));
    EXPECT_FALSE(yollarEsit("C:\\a", "C:\\a\\b"));
}

}  // namespace
