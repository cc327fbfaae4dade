// Windows file behaviour of the store under Wine: replacing a held document, and revealing an
// export in Explorer (a recording double).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "fakes/sahte_istemci_win.hpp"
#include "local/depo.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"

namespace {

// Only LOCALAPPDATA and USERPROFILE are set here, so both the data folder and the Documents export
// land under kok_. The root is kept as text to build expected paths with backslashes.
class DepoWin : public testing::Test {
protected:
    void SetUp() override {
        const auto kok = std::filesystem::temp_directory_path() /
                         ("ov-depo-win-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(kok);
        std::filesystem::create_directories(kok);
        kok_ = yolMetni(kok);
        ortamAyarla("LOCALAPPDATA", kok_);
        ortamAyarla("USERPROFILE", kok_);
    }
    // Opens the document the way a virus scanner does: without letting it be replaced.
    HANDLE tut(const std::string& yol) {
        // The share mode allows only other readers. While this handle is open, opening the file to
        // write, rename or delete it fails, so the document cannot be replaced.
        return CreateFileW(genis(yol)->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    std::string kok_;
};

// The handle is released after 300 ms on another thread. veriYaz must keep retrying until then,
// report success, and leave the new content readable.
TEST_F(DepoWin, KisaSureTutulanBelgeDegistirilir) {
    ASSERT_FALSE(veriYaz("urunler", "eski"));
    const HANDLE h = tut(veriYolu("urunler").degerYa({}));
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    std::thread birak([h] {
        Sleep(300);
        CloseHandle(h);
    });
    EXPECT_FALSE(veriYaz("urunler", "yeni"));
    birak.join();
    EXPECT_EQ(veriOku("urunler").degerYa({}), "yeni");
}

// The handle stays open through the whole write. veriYaz must give up with an error and leave the
// old content intact, and the handle is closed only after the checks.
TEST_F(DepoWin, HepTutulanBelgeYazilamaz) {
    ASSERT_FALSE(veriYaz("urunler", "eski"));
    const HANDLE h = tut(veriYolu("urunler").degerYa({}));
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(veriYaz("urunler", "yeni"));
    EXPECT_EQ(veriOku("urunler").degerYa({}), "eski");
    CloseHandle(h);
}

TEST_F(DepoWin, DisaKaydetGezgindeGosterir) {
    const std::string kayit = kok_ + "\\explorer.txt";
    // SAHTE_KAYIT points the recording double at explorer.txt.
    OrtamDegiskeni k(L"SAHTE_KAYIT", genis(kayit)->c_str());
    const std::string yol = disaKaydet("liste.csv", "a;b").degerYa("");
    // The export folder is Documents\ORVİKA under the profile.
    EXPECT_EQ(yol, kok_ + "\\Documents\\ORVİKA\\liste.csv");
    Sonuc<std::string> okunan;
    // Explorer is started asynchronously, so the test polls for up to 200 × 50 ms = 10 s until the
    // end marker "--" appears in the record.
    for (int i = 0; i < 200; ++i) {
        okunan = dosyaOku(kayit);
        if (!okunan.hata() && okunan.degerYa({}).find("--\n") != std::string::npos) break;
        Sleep(50);
    }
    EXPECT_EQ(okunan.degerYa({}), "/select,\n" + yol + "\n--\n");
}

}  // namespace
