// The document store and export on real files, in a temporary data and documents folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "local/depo.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"

namespace {

namespace fs = std::filesystem;

// Each test gets its own empty root in the system temp folder, named after the test so tests never
// share files. Every environment variable the store reads for its data and export folders points
// into that root.
class Depo : public testing::Test {
protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() / ("ov-depo-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing the root first removes files left by an earlier run, such as a .bak or
        // urunler.bozuk- file, which would break the counts below (the damaged-copy test expects
        // exactly one).
        fs::remove_all(kok_);
        fs::create_directories(kok_);
        const std::string k = yolMetni(kok_);
        // Both systems' variables: the data and export folders follow whichever this build reads.
        ortamAyarla("LOCALAPPDATA", k);
        ortamAyarla("XDG_DATA_HOME", k);
        ortamAyarla("USERPROFILE", k);
        // The documents variable points to <root>/Documents, so disaKlasoru resolves under the
        // test root as well.
        ortamAyarla("XDG_DOCUMENTS_DIR", yolEkle(k, "Documents"));
    }
    // Gives the path of a named document, or an empty string when the name is refused. Tests use
    // it to reach the file directly and bypass veriYaz.
    std::string belge(const std::string& ad) { return veriYolu(ad).degerYa({}); }
    // Gives the raw contents, or an empty string on any read error, so a missing file and an empty
    // file look the same here.
    std::string oku(const std::string& yol) { return dosyaOku(yol).degerYa({}); }
    fs::path kok_;
};

// Upper case, a dot, a slash, a space, an empty name and a trailing newline are each refused by
// all three calls. veriYaz signals refusal by a true result, and veriOku by an error.
TEST_F(Depo, AdKurali) {
    for (const char* ad : {"Urunler", "urun.json", "a/b", "a b", "", "urunler\n"}) {
        SCOPED_TRACE(ad);
        EXPECT_EQ(veriYolu(ad).hata().mesaj(), "geçersiz ad");
        EXPECT_TRUE(veriYaz(ad, "x"));
        EXPECT_TRUE(veriOku(ad).hata());
    }
    // Every character is allowed, yet 41 of them are refused, so the name length is limited as
    // well as its characters.
    EXPECT_TRUE(veriYaz(std::string(41, 'a'), "x"));
    // A hyphen is accepted, and a false result means the write succeeded.
    EXPECT_FALSE(veriYaz("urun-kaynak", "{}"));
    EXPECT_EQ(veriOku("urun-kaynak").degerYa({}), "{}");
    EXPECT_EQ(veriOku("urunler").degerYa({}), "");  // never written
    // A document lives at <data folder>/<name>.json.
    EXPECT_EQ(belge("urunler"), yolEkle(veriKlasoru(), "urunler.json"));
}

// Only one previous generation is kept. The first write makes no .bak because nothing came before
// it. Each later write moves the old content to .bak and leaves no .tmp behind.
TEST_F(Depo, GuvenliYazmaVeYedek) {
    ASSERT_FALSE(veriYaz("urunler", "[1]"));
    EXPECT_EQ(oku(belge("urunler")), "[1]");
    EXPECT_FALSE(varMi(belge("urunler") + ".bak"));
    ASSERT_FALSE(veriYaz("urunler", "[1,2]"));
    EXPECT_EQ(oku(belge("urunler")), "[1,2]");
    EXPECT_EQ(oku(belge("urunler") + ".bak"), "[1]");
    EXPECT_FALSE(varMi(belge("urunler") + ".tmp"));
    // An empty text is a valid write, not a refusal. Afterwards the backup holds "[1,2]", the
    // version written just before it.
    ASSERT_FALSE(veriYaz("urunler", ""));
    EXPECT_EQ(veriOku("urunler").degerYa({}), "");
    EXPECT_EQ(oku(belge("urunler") + ".bak"), "[1,2]");
}

// A document that does not parse (cut short, NUL bytes) while its backup does: the backup takes
// its place, the damaged file is kept under a new name, and the reader is told.
TEST_F(Depo, BozukBelgeYedektenOkunur) {
    // Two writes, so the backup holds the valid one-item list when the document is damaged below.
    ASSERT_FALSE(veriYaz("urunler", "[{\"id\":\"a\"}]"));
    ASSERT_FALSE(veriYaz("urunler", "[{\"id\":\"a\"},{\"id\":\"b\"}]"));
    // The length of 17 is given explicitly, so the string is built by count. It ends inside the
    // second object.
    const std::string bozuk = std::string("[{\"id\":\"a\"},{\"id\"\0\0\0", 17);
    // The damaged text goes straight to the file through dosyaYaz rather than veriYaz, so the
    // backup still holds the earlier list.
    ASSERT_FALSE(dosyaYaz(belge("urunler"), bozuk));
    // The result has three newline-separated parts: the version of the text returned, a message
    // for the reader, and the text itself.
    const std::string ham = veriOkuSurumlu("urunler");
    const size_t i = ham.find('\n'), j = ham.find('\n', i + 1);
    EXPECT_EQ(ham.substr(j + 1), "[{\"id\":\"a\"}]");
    EXPECT_EQ(ham.substr(0, i), belgeSurumu("[{\"id\":\"a\"}]"));
    EXPECT_NE(ham.substr(i + 1, j - i - 1).find("belgesi bozuk bulundu; son sağlam kopyası yüklendi."), std::string::npos);
    // The file on disk is replaced by the backup's content, not only the text that is returned.
    EXPECT_EQ(oku(belge("urunler")), "[{\"id\":\"a\"}]");
    int saklanan = 0;
    // Scans the data folder for names starting with urunler.bozuk-. Exactly one must be found, and
    // it must hold the damaged bytes unchanged.
    for (const auto& d : fs::directory_iterator(yolNesnesi(veriKlasoru())))
        if (yolMetni(d.path().filename()).rfind("urunler.bozuk-", 0) == 0) {
            ++saklanan;
            EXPECT_EQ(oku(yolMetni(d.path())), bozuk);
        }
    EXPECT_EQ(saklanan, 1);
    // Without a good backup the text is given as it is (the page then starts empty, as before).
    ASSERT_FALSE(dosyaYaz(belge("urun-kaynak"), "{oops"));
    EXPECT_EQ(veriOku("urun-kaynak").degerYa({}), "{oops");
}

TEST_F(Depo, BaytSiraIsaretiAtlanir) {
    // The folder is created first because dosyaYaz writes directly and no veriYaz has made it yet.
    ASSERT_FALSE(klasorOlustur(veriKlasoru()));
    // The first three bytes are the UTF-8 byte order mark, which veriOku drops.
    ASSERT_FALSE(dosyaYaz(belge("etiket-ayar"), "\xEF\xBB\xBF{\"a\":1}"));
    EXPECT_EQ(veriOku("etiket-ayar").degerYa({}), "{\"a\":1}");
}

// A document of exactly kBelgeSiniri bytes is accepted. One byte more is refused, the earlier
// content stays, and no temporary file is left.
TEST_F(Depo, KirkMiBSiniri) {
    const std::string tam(kBelgeSiniri, 'x');
    ASSERT_FALSE(veriYaz("buyuk", tam));
    EXPECT_EQ(veriOku("buyuk").degerYa({}).size(), kBelgeSiniri);
    EXPECT_TRUE(veriYaz("buyuk", tam + "y"));
    EXPECT_EQ(veriOku("buyuk").degerYa({}), tam);
    EXPECT_FALSE(varMi(belge("buyuk") + ".tmp"));
}

TEST_F(Depo, DisaKaydet) {
    const std::string klasor = disaKlasoru();
    // The upper-case extension still gets the byte order mark, so the extension check ignores
    // case. The .txt export below gets none.
    const std::string csv = disaKaydet("Etiketler.CSV", "ad;fiyat\nÇay;12,50\n").degerYa("");
    EXPECT_EQ(csv, yolEkle(klasor, "Etiketler.CSV"));
    EXPECT_EQ(oku(csv),
              "\xEF\xBB\xBF"
              "ad;fiyat\nÇay;12,50\n");
    // Spaces around the name are trimmed.
    const std::string txt = disaKaydet("  notlar.txt ", "düz").degerYa("");
    EXPECT_EQ(txt, yolEkle(klasor, "notlar.txt"));
    EXPECT_EQ(oku(txt), "düz");
    // Folder parts are dropped whichever separator they use. A trailing slash is ignored, leaving
    // "klasor".
    EXPECT_EQ(disaKaydet("a/b.csv", "1").degerYa(""), yolEkle(klasor, "b.csv"));
    EXPECT_EQ(disaKaydet("C:\\Users\\x\\c.csv", "1").degerYa(""), yolEkle(klasor, "c.csv"));
    EXPECT_EQ(disaKaydet("klasor/", "1").degerYa(""), yolEkle(klasor, "klasor"));
    EXPECT_EQ(disaKaydet("b.csv", "2").degerYa(""), yolEkle(klasor, "b.csv"));  // overwritten without asking
    EXPECT_EQ(oku(yolEkle(klasor, "b.csv")),
              "\xEF\xBB\xBF"
              "2");
    EXPECT_EQ(disaAdi("a:b"), "b");  // a drive prefix is dropped
    // Each of these is refused. Some contain a character Windows forbids in file names. Others are
    // blank after trimming, are ".", have more than one colon, or have nothing left once the path
    // or drive is removed.
    for (const char* ad : {"soru?.csv", "   ", ".", "", "a:b:c", "x*y", "\"t\"", "<a>", "a|b", "/", "C:"}) {
        SCOPED_TRACE(ad);
        EXPECT_TRUE(disaKaydet(ad, "x").hata());
    }
    // A name that merely equals "csv" with no dot is kept as it stands.
    EXPECT_EQ(disaAdi("csv"), "csv");
    EXPECT_EQ(disaKaydet(".csv", "x").degerYa(""), yolEkle(klasor, ".csv"));
    EXPECT_EQ(oku(yolEkle(klasor, ".csv")),
              "\xEF\xBB\xBF"
              "x");  // four bytes ending in .csv
}

}  // namespace
