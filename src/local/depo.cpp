#include "local/depo.hpp"

#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

#include "ortak/dosya.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/json_hizli.hpp"
#include "ortak/metin.hpp"
#include "startup/katalog.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

namespace {
// One lock file for the data folder: every write of every document is short, and one lock keeps
// the folder free of a lock file per document.
std::string kilitYolu() { return yolEkle(veriKlasoru(), ".kilit"); }
}  // namespace

Sonuc<std::string> veriYolu(const std::string& ad) {
    if (!belgeAdiGecerli(ad)) return {{}, Hata::yeni("geçersiz ad")};
    return {yolEkle(veriKlasoru(), ad + ".json"), {}};
}

namespace {

// The document's text as the pages should get it, under the lock: a UTF-8 byte-order mark (what
// Notepad writes) is left out; a document that does not parse while its backup does is put aside
// under a new name and the backup takes its place, so that the page's next save cannot turn the
// damaged file into the backup. `uyari` then says so in Turkish.
std::string belgeyiOku(const std::string& ad, const std::string& yol, std::string* uyari, std::string* surum = nullptr) {
    auto s = dosyaOku(yol);
    if (s.hata()) {
        if (surum) *surum = varMi(yol) ? "okunamadi" : "";
        return {};
    }
    if (surum) *surum = belgeSurumu(s.deger());
    std::string metin = std::move(s.deger());
    if (metin.starts_with("\xEF\xBB\xBF")) metin.erase(0, 3);
    if (metin.empty() || jsonGecerli(metin)) return metin;
    auto yedek = dosyaOku(yol + ".bak");
    if (yedek.hata()) return metin;
    if (yedek.deger().starts_with("\xEF\xBB\xBF")) yedek.deger().erase(0, 3);
    if (yedek.deger().empty() || !jsonGecerli(yedek.deger())) return metin;
    const std::time_t t = std::time(nullptr);
    char zaman[32];
    std::strftime(zaman, sizeof zaman, "%Y%m%d-%H%M%S", std::localtime(&t));
    const std::string bozuk = yolEkle(veriKlasoru(), ad + ".bozuk-" + zaman + ".json");
    if (yenidenAdlandir(yol, bozuk) || guvenliYaz(yol, yedek.deger(), "")) return metin;
    if (surum) *surum = belgeSurumu(yedek.deger());
    gunluk("document " + ad + " did not parse; its backup was restored and the damaged file kept as " + bozuk);
    if (uyari)
        *uyari = "“" + ad + "” belgesi bozuk bulundu; son sağlam kopyası yüklendi. Bozuk dosya " + yolAdi(bozuk) + " adıyla saklandı.";
    return std::move(yedek.deger());
}

}  // namespace

Sonuc<std::string> veriOku(const std::string& ad) {
    const auto yol = veriYolu(ad);
    if (yol.hata()) return {{}, yol.hata()};
    const DosyaKilidi kilit(kilitYolu());
    return belgeyiOku(ad, yol.deger(), nullptr);
}

Hata veriYaz(const std::string& ad, const std::string& icerik) {
    const auto yol = veriYolu(ad);
    if (yol.hata()) return yol.hata();
    if (icerik.size() > kBelgeSiniri) return Hata::yeni("document over the size limit: " + ad);
    (void)klasorOlustur(veriKlasoru());
    const DosyaKilidi kilit(kilitYolu());
    return guvenliYaz(yol.deger(), icerik, yol.deger() + ".bak");
}

std::string belgeSurumu(std::string_view metin) { return std::to_string(metin.size()) + "-" + hizliOzet64(metin); }

namespace {
// Revisions known to this process by file, with the file's sign (size, write time, identity) when
// it had that revision: a write need not read and digest a document of megabytes again to learn
// that it is still the one the page read or wrote. Every write of ours replaces the file (a new
// identity), so a change by any writer changes the sign.
std::mutex surumM;
std::map<std::string, std::pair<std::string, std::string>> bilinenSurumler;

void surumuBil(const std::string& yol, const std::string& surum) {
    const std::string imza = dosyaImzasi(yol);
    std::lock_guard<std::mutex> k(surumM);
    if (imza.empty())
        bilinenSurumler.erase(yol);
    else
        bilinenSurumler[yol] = {imza, surum};
}

// The current revision: empty when the document is missing; an unreadable one counts as changed.
std::string simdikiSurum(const std::string& yol) {
    const std::string imza = dosyaImzasi(yol);
    if (!imza.empty()) {
        std::lock_guard<std::mutex> k(surumM);
        const auto it = bilinenSurumler.find(yol);
        if (it != bilinenSurumler.end() && it->second.first == imza) return it->second.second;
    }
    auto s = dosyaOku(yol);
    if (s.hata()) return varMi(yol) ? "okunamadi" : "";
    std::string surum = belgeSurumu(s.deger());
    surumuBil(yol, surum);
    return surum;
}
}  // namespace

std::string veriOkuSurumlu(const std::string& ad) {
    const auto yol = veriYolu(ad);
    if (yol.hata()) return "\n\n";
    const DosyaKilidi kilit(kilitYolu());
    std::string uyari;
    std::string surum;
    std::string metin = belgeyiOku(ad, yol.deger(), &uyari, &surum);
    if (!surum.empty() && surum != "okunamadi") surumuBil(yol.deger(), surum);
    for (auto& c : uyari)
        if (c == '\n') c = ' ';
    return surum + "\n" + uyari + "\n" + metin;
}

std::string veriImzasi(const std::string& ad) {
    const auto yol = veriYolu(ad);
    return yol.hata() ? std::string() : dosyaImzasi(yol.deger());
}

std::string veriYazSurumlu(const std::string& ad, const std::string& icerik, const std::string& temel) {
    const auto yol = veriYolu(ad);
    if (yol.hata() || icerik.size() > kBelgeSiniri) return R"({"ok":false})";
    (void)klasorOlustur(veriKlasoru());
    const DosyaKilidi kilit(kilitYolu());
    const std::string simdiki = simdikiSurum(yol.deger());
    if (simdiki != temel) return R"({"ok":false,"cakisma":true,"rev":")" + simdiki + "\"}";
    if (guvenliYaz(yol.deger(), icerik, yol.deger() + ".bak")) return R"({"ok":false})";
    const std::string yeni = belgeSurumu(icerik);
    surumuBil(yol.deger(), yeni);
    return R"({"ok":true,"rev":")" + yeni + "\"}";
}

namespace {
std::mutex parcaM;
std::map<std::string, std::string> parcalar;  // sendings not yet written, by the page's name
}  // namespace

Hata veriParcaEkle(const std::string& oturum, const std::string& parca, bool ilk) {
    std::lock_guard<std::mutex> k(parcaM);
    // A few sendings at most (one per document a page writes); an abandoned one gives way.
    if (ilk && parcalar.size() >= 8 && !parcalar.count(oturum)) parcalar.erase(parcalar.begin());
    std::string& metin = parcalar[oturum];
    if (ilk) metin.clear();
    if (metin.size() + parca.size() > kBelgeSiniri) {
        parcalar.erase(oturum);
        return Hata::yeni("sending over the document size limit");
    }
    metin += parca;
    return Hata::yok();
}

std::string veriYazParcali(const std::string& ad, const std::string& oturum, const std::string& temel) {
    std::string metin;
    {
        std::lock_guard<std::mutex> k(parcaM);
        const auto it = parcalar.find(oturum);
        if (it == parcalar.end()) return R"({"ok":false})";
        metin = std::move(it->second);
        parcalar.erase(it);
    }
    return veriYazSurumlu(ad, metin, temel);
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

Sonuc<std::string> disaKaydet(const std::string& dosyaAdi, const std::string& icerik) {
    const std::string ad = disaAdi(dosyaAdi);
    if (ad.empty()) return {{}, Hata::yeni("export file name refused: " + dosyaAdi)};
    const std::string klasor = disaKlasoru();
    (void)klasorOlustur(klasor);
    const std::string hedef = yolEkle(klasor, ad);
    std::string kucuk = ad;
    for (auto& c : kucuk) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool csv = kucuk.size() >= 4 && kucuk.compare(kucuk.size() - 4, 4, ".csv") == 0;
    // Spreadsheet programs read a CSV as UTF-8 only with the byte-order mark.
    if (Hata h = dosyaYaz(hedef, csv ? "\xEF\xBB\xBF" + icerik : icerik)) return {{}, h};
    dosyayiGoster(hedef);
    return {hedef, {}};
}
