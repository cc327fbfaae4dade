#include "local/depo.hpp"

#include <cstdio>

#include "ortak/dosya.hpp"
#include "ortak/metin.hpp"
#include "startup/katalog.hpp"
#include "startup/klasor.hpp"

namespace {
// One lock file for the data folder: every write of every document is short, and one lock keeps
// the folder free of a lock file per document.
std::string kilitYolu() { return yolEkle(veriKlasoru(), ".kilit"); }
}  // namespace

Sonuc<std::string> veriYolu(const std::string& ad) {
    if (!belgeAdiGecerli(ad)) return {{}, Hata::yeni("geçersiz ad")};
    return {yolEkle(veriKlasoru(), ad + ".json"), {}};
}

std::string veriOku(const std::string& ad) {
    const auto yol = veriYolu(ad);
    if (yol.hata) return {};
    auto s = dosyaOku(yol.deger);
    return s.hata ? std::string() : std::move(s.deger);
}

bool veriYaz(const std::string& ad, const std::string& icerik) {
    const auto yol = veriYolu(ad);
    if (yol.hata || icerik.size() > kBelgeSiniri) return false;
    (void)klasorOlustur(veriKlasoru());
    const DosyaKilidi kilit(kilitYolu());
    return !guvenliYaz(yol.deger, icerik, yol.deger + ".bak");
}

std::string belgeSurumu(std::string_view metin) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : metin) h = (h ^ c) * 1099511628211ull;
    char s[48];
    std::snprintf(s, sizeof s, "%zu-%016llx", metin.size(), h);
    return s;
}

namespace {
// The current revision: empty when the document is missing; an unreadable one counts as changed.
std::string simdikiSurum(const std::string& yol, std::string* metin = nullptr) {
    auto s = dosyaOku(yol);
    if (s.hata) return varMi(yol) ? "okunamadi" : "";
    if (metin) *metin = s.deger;
    return belgeSurumu(s.deger);
}
}  // namespace

std::string veriOkuSurumlu(const std::string& ad) {
    const auto yol = veriYolu(ad);
    if (yol.hata) return "\n";
    const DosyaKilidi kilit(kilitYolu());
    std::string metin;
    const std::string surum = simdikiSurum(yol.deger, &metin);
    return surum + "\n" + metin;
}

std::string veriYazSurumlu(const std::string& ad, const std::string& icerik, const std::string& temel) {
    const auto yol = veriYolu(ad);
    if (yol.hata || icerik.size() > kBelgeSiniri) return R"({"ok":false})";
    (void)klasorOlustur(veriKlasoru());
    const DosyaKilidi kilit(kilitYolu());
    const std::string simdiki = simdikiSurum(yol.deger);
    if (simdiki != temel) return R"({"ok":false,"cakisma":true,"rev":")" + simdiki + "\"}";
    if (guvenliYaz(yol.deger, icerik, yol.deger + ".bak")) return R"({"ok":false})";
    return R"({"ok":true,"rev":")" + belgeSurumu(icerik) + "\"}";
}

std::string disaAdi(const std::string& dosyaAdi) {
    std::string ad = kirp(dosyaAdi);
    while (!ad.empty() && (ad.back() == '\\' || ad.back() == '/')) ad.pop_back();
    const size_t ayirac = ad.find_last_of("\\/");
    if (ayirac != std::string::npos) ad = ad.substr(ayirac + 1);
    if (ad.size() >= 2 && ad[1] == ':' && ((ad[0] >= 'a' && ad[0] <= 'z') || (ad[0] >= 'A' && ad[0] <= 'Z'))) ad = ad.substr(2);
    if (ad.empty() || ad == "." || ad.find_first_of("\\/:*?\"<>|") != std::string::npos) return {};
    return ad;
}

std::string disaKaydet(const std::string& dosyaAdi, const std::string& icerik) {
    const std::string ad = disaAdi(dosyaAdi);
    if (ad.empty()) return {};
    const std::string klasor = disaKlasoru();
    (void)klasorOlustur(klasor);
    const std::string hedef = yolEkle(klasor, ad);
    std::string kucuk = ad;
    for (auto& c : kucuk) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool csv = kucuk.size() >= 4 && kucuk.compare(kucuk.size() - 4, 4, ".csv") == 0;
    // Spreadsheet programs read a CSV as UTF-8 only with the byte-order mark.
    if (dosyaYaz(hedef, csv ? "\xEF\xBB\xBF" + icerik : icerik)) return {};
    dosyayiGoster(hedef);
    return hedef;
}
