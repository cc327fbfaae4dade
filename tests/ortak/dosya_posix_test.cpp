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
    ASSERT_TRUE(s.hata);
    EXPECT_NE(s.hata.mesaj().find("read "), std::string::npos) << s.hata.mesaj();
    EXPECT_TRUE(dosyaOku((klasor / "yok").string()).hata);
}

}  // namespace
