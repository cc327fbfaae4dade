/*
 * Turns a connection code into the page's result text. The code is trimmed, upper-cased and
 * checked against its pattern, then posted to the service as {"jeton":...}; the answer is
 * returned, or an error object when there is none.
 */
#include "local/erp.hpp"

#include <nlohmann/json.hpp>
#include <regex>

#include "host/baglama.hpp"
#include "ortak/json_hizli.hpp"
#include "ortak/metin.hpp"
#include "startup/katalog.hpp"

std::string erpAdresi() {
    const std::string adres = bul(webKatalog(), "velis")->Adres;
    const size_t bas = adres.find("://");
    const size_t son = adres.find('/', bas == std::string::npos ? 0 : bas + 3);
    return adres.substr(0, son) + "/api/urun-listesi";
}

std::string erpCek(const std::string& kod) { return erpCek(kod, erpAdresi()); }

std::string erpCek(const std::string& kod, const std::string& servisAdresi, int saniye) {
    std::string jeton = kirp(kod);
    for (auto& c : jeton) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::regex kalip("^QZT-[A-F0-9]{20}$");
    if (!std::regex_match(jeton, kalip)) return R"({"ok":false,"mesaj":"Bağlantı kodu QZT-… biçiminde olmalı."})";

    const auto yanit = httpsPost(servisAdresi, jsonMetni(nlohmann::json{{"jeton", jeton}}), saniye, kErpGovdeSiniri);
    if (yanit.hata()) {
        nlohmann::ordered_json j = {{"ok", false}, {"mesaj", "VELİS'e bağlanılamadı: " + yanit.hata().mesaj()}};
        return jsonMetni(j);
    }
    // Any body that parses as JSON is passed on unchanged, whatever its HTTP status.
    if (jsonGecerli(yanit.deger().govde)) return yanit.deger().govde;
    return R"({"ok":false,"mesaj":"VELİS beklenmeyen yanıt verdi (HTTP )" + std::to_string(yanit.deger().durum) + R"()."})";
}
