/*
 * Checks the embedded resource table. Listing "simge" with or without a trailing slash gives the
 * same 26 sorted names. An icon and a PNG read back with their format headers. A missing file, a
 * folder path or a leading slash finds nothing.
 */
#include <gtest/gtest.h>

#include "ortak/gomulu.hpp"

namespace {

TEST(Gomulu, SimgeKumesi) {
    const auto adlar = gomuluListe("simge");
    ASSERT_EQ(adlar.size(), 26u);
    EXPECT_EQ(adlar.front(), "depan.ico");
    EXPECT_TRUE(std::is_sorted(adlar.begin(), adlar.end()));
    EXPECT_EQ(gomuluListe("simge/"), adlar);

    const auto ico = gomuluOku("simge/raflin.ico");
    ASSERT_TRUE(ico);
    ASSERT_GT(ico->size(), 6u);
    EXPECT_EQ(ico->substr(0, 6), std::string_view("\0\0\1\0\7\0", 6));  // icon file, seven images
    const auto png = gomuluOku("simge/raflin.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");
}

TEST(Gomulu, BulunmayanYol) {
    EXPECT_FALSE(gomuluOku("simge/yok.ico"));
    EXPECT_FALSE(gomuluOku("simge"));
    EXPECT_FALSE(gomuluOku("/simge/raflin.ico"));
    EXPECT_TRUE(gomuluListe("yok").empty());
}

}  // namespace
