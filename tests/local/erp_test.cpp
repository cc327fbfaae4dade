// The ERP client against the test service (HTTPS with a test CA): libcurl on Linux, WinHTTP under Wine.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "local/erp.hpp"
#include "ortak/dosya.hpp"

namespace {

const std::string kDizin = OV_ERP_DIZIN;
const std::string kGecerli = "QZT-0123456789ABCDEF0001";
const std::string kKotuKod = R"({"ok":false,"mesaj":"Bağlantı kodu QZT-… biçiminde olmalı."})";

std::string servis() { return "https://localhost:" + dosyaOku(kDizin + "/port").degerYa({}) + "/api/urun-listesi"; }
bool guvenilir() { return !dosyaOku(kDizin + "/guvenilir").hata(); }

// The requests the service has seen since the last call.
std::vector<nlohmann::json> istekler() {
    static size_t okunan = 0;
    std::vector<nlohmann::json> v;
    const std::string s = dosyaOku(kDizin + "/istekler.jsonl").degerYa("");
    size_t bas = 0;
    for (size_t son; (son = s.find('\n', bas)) != std::string::npos; bas = son + 1)
        v.push_back(nlohmann::json::parse(s.substr(bas, son - bas)));
    std::vector<nlohmann::json> yeni(v.begin() + static_cast<long>(std::min(okunan, v.size())), v.end());
    okunan = v.size();
    return yeni;
}

TEST(Erp, KotuKodIstekYapilmaz) {
    (void)istekler();
    for (const char* kod : {"QZT-0123456789ABCDEF001", "QZT-0123456789ABCDEF00011", "QZT-0123456789ABCDEFG001", "ABC-0123456789ABCDEF0001",
                            "", "QZT0123456789ABCDEF00011", "QZT-0123456789ABCDEF0001\nX"}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(erpCek(kod, servis()), kKotuKod);
    }
    EXPECT_TRUE(istekler().empty());
}

TEST(Erp, UlasilamayanServis) {
    const std::string s = erpCek(kGecerli, "https://127.0.0.1:1/api/urun-listesi");
    const auto j = nlohmann::json::parse(s);
    EXPECT_EQ(j["ok"], false);
    EXPECT_EQ(j["mesaj"].get<std::string>().rfind("VELİS'e bağlanılamadı: ", 0), 0u) << s;
    EXPECT_GT(j["mesaj"].get<std::string>().size(), std::string("VELİS'e bağlanılamadı: ").size());
}

TEST(Erp, ServisYanitlari) {
    if (!guvenilir()) GTEST_SKIP() << "the test CA could not be trusted here (not root)";
    (void)istekler();
    // Lower case and spaces: accepted, sent in upper case with only the JSON content type.
    const std::string liste = erpCek("  qzt-0123456789abcdef0001 \t", servis());
    const auto j = nlohmann::json::parse(liste);
    EXPECT_EQ(j["ok"], true);
    EXPECT_EQ(j["firma"], "Deneme Market");
    EXPECT_EQ(j["urunler"].size(), 2u);
    const auto gorulen = istekler();
    ASSERT_EQ(gorulen.size(), 1u);
    EXPECT_EQ(gorulen[0]["yontem"], "POST");
    EXPECT_EQ(gorulen[0]["yol"], "/api/urun-listesi");
    EXPECT_EQ(gorulen[0]["govde"], R"({"jeton":"QZT-0123456789ABCDEF0001"})");
    EXPECT_EQ(gorulen[0]["basliklar"]["content-type"], "application/json");

    const struct {
        char son;
        std::string beklenen;
    } durumlar[] = {
        {'2', R"({"ok":false,"mesaj":"Bağlantı kodu tanınmadı."})"},  // refusal with JSON: passed through
        {'3', R"({"ok":false,"mesaj":"VELİS beklenmeyen yanıt verdi (HTTP 500)."})"},
        {'5', R"({"ok":false,"mesaj":"VELİS beklenmeyen yanıt verdi (HTTP 200)."})"},  // cut at 30 MiB
        {'6', R"({"ok":false,"mesaj":"VELİS beklenmeyen yanıt verdi (HTTP 200)."})"},
        {'7', "[1,2]"},
        {'8', "  {\"ok\":true,\"urunler\":[]}\n"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.son);
        std::string kod = kGecerli;
        kod.back() = d.son;
        EXPECT_EQ(erpCek(kod, servis()), d.beklenen);
    }
}

TEST(Erp, SureSiniri) {
    if (!guvenilir()) GTEST_SKIP() << "the test CA could not be trusted here (not root)";
    std::string kod = kGecerli;
    kod.back() = '4';
    const auto j = nlohmann::json::parse(erpCek(kod, servis(), 2));
    EXPECT_EQ(j["ok"], false);
    EXPECT_EQ(j["mesaj"].get<std::string>().rfind("VELİS'e bağlanılamadı: ", 0), 0u) << j.dump();
}

// A server that answers each phase in time but never finishes: the whole request's limit holds,
// and what trickled in by then is not taken for an answer.
TEST(Erp, DamlayanYanitSureSiniri) {
    if (!guvenilir()) GTEST_SKIP() << "the test CA could not be trusted here (not root)";
    std::string kod = kGecerli;
    kod.back() = '9';
    const auto bas = std::chrono::steady_clock::now();
    const auto j = nlohmann::json::parse(erpCek(kod, servis(), 3));
    const auto sure = std::chrono::steady_clock::now() - bas;
    EXPECT_EQ(j["ok"], false) << j.dump();
    EXPECT_EQ(j.value("mesaj", ""), "VELİS'e bağlanılamadı: süre doldu (3 sn)");
    // The trickle lasts 15 s; a client bound by its limit is back long before that.
    EXPECT_LT(sure, std::chrono::seconds(11));
}

TEST(Erp, UrunAdresiVelisSunucusunda) { EXPECT_EQ(erpAdresi(), "https://velis.orvika.example/api/urun-listesi"); }

}  // namespace
