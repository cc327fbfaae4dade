// Reading files: a read that fails part-way is an error, never a shorter text.
#include <gtest/gtest.h>

#include <filesystem>

#include "ortak/dosya.hpp"

namespace {

TEST(DosyaOku, OkumaHatasiHatadir) {
    const auto klasor = std::filesystem::temp_directory_path() / "ov-dosya-oku-klasor";
    std::filesystem::create_directories(klasor);
    // A folder opens for reading and then fails with EISDIR at the first read.
    const auto s = dosyaOku(klasor.string());
    ASSERT_TRUE(s.hata());
    EXPECT_NE(s.hata().mesaj().find("read "), std::string::npos) << s.hata().mesaj();
    EXPECT_TRUE(dosyaOku((klasor / "yok").string()).hata());
}

// The cheap sign of a file: none for a missing file or a folder, another one after a replacement
// of the same size (what the kiosk looks at to read a changed product list).
TEST(DosyaImzasi, DegisinceDegisir) {
    const auto klasor = std::filesystem::temp_directory_path() / "ov-dosya-imza";
    std::filesystem::create_directories(klasor);
    const std::string yol = (klasor / "urunler.json").string();
    std::filesystem::remove(yol);
    EXPECT_EQ(dosyaImzasi(yol), "");
    EXPECT_EQ(dosyaImzasi(klasor.string()), "");
    ASSERT_FALSE(guvenliYaz(yol, "[1]", ""));
    const std::string ilk = dosyaImzasi(yol);
    EXPECT_NE(ilk, "");
    EXPECT_EQ(dosyaImzasi(yol), ilk);
    ASSERT_FALSE(guvenliYaz(yol, "[2]", ""));
    EXPECT_NE(dosyaImzasi(yol), ilk);
}

}  // namespace
