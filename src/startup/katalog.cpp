/*
 * Holds the built-in web and local catalogues as function-local statics, along with a table of
 * short display names and the document-name rule, and turns a catalogue into JSON. bul looks a
 * record up by key with a linear scan. kisaAd prefers the short-name table and falls back to the
 * record's Ad.
 */
#include "startup/katalog.hpp"

#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "startup/ayarlar.hpp"

// Built on first call and returned by reference. Pointers from bul point into this vector and stay
// valid for the rest of the run.
const std::vector<uygulama>& webKatalog() {
    static const std::vector<uygulama> k = {
        {"velis", "VELİS", "Ön muhasebe, stok, e-Fatura ve kasa", OV_ADRES("velis"), "İşletme"},
        {"tonak", "TONAK", "Mağaza ve restoran satış noktası", OV_ADRES("tonak"), "İşletme"},
        {"rumet", "RUMET", "Müşteri, teklif ve satış takibi", OV_ADRES("rumet"), "İşletme"},
        {"kalemo", "KALEMO", "Mali müşavir bürosu yönetimi", OV_ADRES("kalemo"), "İşletme"},
        {"pelam", "PELAM", "Personel, izin ve bordro", OV_ADRES("pelam"), "İşletme"},
        {"rotan", "ROTAN", "Araç, yakıt, bakım ve sürücü takibi", OV_ADRES("rotan"), "İşletme"},
        {"depan", "DEPAN-B2B", "Bayi portalı, depo ve sipariş", OV_ADRES("depan"), "İşletme"},
        {"pazel", "PAZEL", "Pazaryeri ve e-ticaret entegrasyonu", OV_ADRES("pazel"), "İşletme"},
        {"yunak", "YUNAK", "Oto yıkama NFC kartlı kontör sistemi", OV_ADRES("yunak"), "Hizmet"},
        {"derso", "DERSO", "Online eğitim, sınav ve sertifika", OV_ADRES("derso"), "Hizmet"},
        {"orvika", "ORVİKA Yönetim", "Ekosistem yönetim paneli", OV_ANA_SITE "admin", "Yönetim"},
    };
    return k;
}

// Adres is empty for every record here.
const std::vector<uygulama>& yerelKatalog() {
    static const std::vector<uygulama> k = {
        {"raflin", "RAFLİN", "Raf etiketi, barkod ve fiyat etiketi", "", "Program"},
        {"tarvik", "TARVİK Kiosk", "Mağaza içi fiyat gör ekranı", "", "Program"},
    };
    return k;
}

namespace {
// Keys with no entry here, such as velis and orvika, fall back to the full Ad in kisaAd.
const std::map<std::string, std::string, std::less<>> kisaAdlar = {
    {"tonak", "TONAK Kasa"},      {"depan", "DEPAN B2B"},   {"kalemo", "KALEMO Büro"},  {"pelam", "PELAM Personel"},
    {"rotan", "ROTAN Filo"},      {"rumet", "RUMET Satış"}, {"derso", "DERSO"},         {"yunak", "YUNAK Yıkama"},
    {"pazel", "PAZEL Pazaryeri"}, {"raflin", "RAFLİN"},     {"tarvik", "TARVİK Kiosk"},
};
// Compiled before any other work, as the program starts.
const std::regex belgeAdiKurali("^[a-z0-9-]{1,40}$");
}  // namespace

// The first record in catalogue order whose key matches wins.
const uygulama* bul(const std::vector<uygulama>& katalog, std::string_view anahtar) {
    for (const auto& u : katalog)
        if (u.Anahtar == anahtar) return &u;
    return nullptr;
}

std::string kisaAd(const uygulama& u) {
    const auto it = kisaAdlar.find(u.Anahtar);
    return it != kisaAdlar.end() ? it->second : u.Ad;
}

// ordered_json keeps each object's keys in insertion order, and dump with no indent writes the
// whole array on one line.
std::string katalogJson(const std::vector<uygulama>& katalog) {
    auto dizi = nlohmann::ordered_json::array();
    for (const auto& u : katalog)
        dizi.push_back({{"anahtar", u.Anahtar}, {"ad", u.Ad}, {"aciklama", u.Aciklama}, {"adres", u.Adres}, {"grup", u.Grup}});
    return dizi.dump();
}

std::string_view calismaZamaniAdresi() { return OV_CALISMA_ZAMANI_ADRESI; }

// regex_match must match the whole input, so "a-1" passes while "", "A" and a 41-character name
// are refused.
bool belgeAdiGecerli(std::string_view ad) {
    // std::regex's "$" matches only at the very end, so a trailing line break is refused.
    return std::regex_match(ad.begin(), ad.end(), belgeAdiKurali);
}
