#include "host/baglama.hpp"

#include "ortak/gunluk.hpp"
#include "ortak/metin.hpp"

std::string jsonMetni(const Json& j) {
    const std::string ham = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string out;
    out.reserve(ham.size());
    for (size_t i = 0; i < ham.size(); ++i) {
        const char c = ham[i];
        if (c == '<') out += "\\u003c";
        else if (c == '>') out += "\\u003e";
        else if (c == '&') out += "\\u0026";
        else if (c == '\xE2' && i + 2 < ham.size() && ham[i + 1] == '\x80' && (ham[i + 2] == '\xA8' || ham[i + 2] == '\xA9')) {
            out += ham[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else out += c;
    }
    return out;
}

namespace baglama_ic {

std::string tur(const Json& j) {
    switch (j.type()) {
        case Json::value_t::string: return "string";
        case Json::value_t::boolean: return "bool";
        case Json::value_t::number_float:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "number " + j.dump();
        case Json::value_t::array: return "array";
        case Json::value_t::object: return "object";
        default: return "null";
    }
}

Hata cozulemez(const Json& j, const char* hedef) {
    return Hata::yeni("cannot decode JSON " + tur(j) + " into " + hedef + " parameter");
}

}  // namespace baglama_ic

std::string baglamaBetigi(const std::string& ad) {
    return "(function() { var name = " + jsonMetni(Json(ad)) +
           ";"
           "var RPC = window._rpc = (window._rpc || {nextSeq: 1});"
           "window[name] = function() {"
           "var seq = RPC.nextSeq++;"
           "var promise = new Promise(function(resolve, reject) {"
           "RPC[seq] = {resolve: resolve, reject: reject};"
           "});"
           "window.external.invoke(JSON.stringify({"
           "id: seq, method: name, params: Array.prototype.slice.call(arguments)"
           "}));"
           "return promise;"
           "}"
           "})()";
}

std::string cozumBetigi(const std::string& id, const std::string& jsonDeger) {
    return "window._rpc[" + id + "].resolve(" + jsonDeger + "); window._rpc[" + id + "] = undefined";
}

std::string redBetigi(const std::string& id, const std::string& mesaj) {
    return "window._rpc[" + id + "].reject(" + jsonMetni(Json(mesaj)) + "); window._rpc[" + id + "] = undefined";
}

Hata Baglamalar::Bind(const std::string& ad, Baglama f) {
    if (!f.cagrilabilir || !f.cagir) return Hata::yeni("only functions can be bound");
    if (f.sonucSayisi > 2) return Hata::yeni("function may only return a value or a value+error");
    {
        std::lock_guard<std::mutex> k(m_);
        bindings_[ad] = std::move(f);
    }
    kabuk_.init(baglamaBetigi(ad));
    return {};
}

namespace {

struct rpcMessage {
    std::int64_t ID = 0;
    std::string Method;
    std::vector<Json> Params;
};

// Keys match without regard to case, as the page's JSON may spell them; other keys are ignored.
Sonuc<rpcMessage> mesajiCoz(const std::string& metin) {
    Json j;
    try {
        j = Json::parse(metin);
    } catch (const Json::exception& e) {
        return {{}, Hata::yeni(e.what())};
    }
    rpcMessage m;
    if (j.is_null()) return {m, {}};
    if (!j.is_object()) return {{}, Hata::yeni("call message is a JSON " + baglama_ic::tur(j) + ", not an object")};
    // The parser keeps the last of duplicate keys; iteration order is irrelevant for distinct keys.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& v = it.value();
        if (katlanmisEsit(it.key(), "id")) {
            if (v.is_null()) m.ID = 0;
            else if (v.is_number_integer() && !v.is_number_unsigned()) m.ID = v.get<std::int64_t>();
            else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
                m.ID = static_cast<std::int64_t>(v.get<std::uint64_t>());
            else return {{}, Hata::yeni("\"id\" is a JSON " + baglama_ic::tur(v) + ", not a 64-bit integer")};
        } else if (katlanmisEsit(it.key(), "method")) {
            if (v.is_null()) m.Method.clear();
            else if (v.is_string()) m.Method = v.get<std::string>();
            else return {{}, Hata::yeni("\"method\" is a JSON " + baglama_ic::tur(v) + ", not a string")};
        } else if (katlanmisEsit(it.key(), "params")) {
            if (v.is_null()) m.Params.clear();
            else if (v.is_array()) m.Params.assign(v.begin(), v.end());
            else return {{}, Hata::yeni("\"params\" is a JSON " + baglama_ic::tur(v) + ", not an array")};
        }
    }
    return {m, {}};
}

}  // namespace

void Baglamalar::msgcb(const std::string& metin) {
    auto cozum = mesajiCoz(metin);
    if (cozum.hata) {
        gunluk("invalid RPC message: " + cozum.hata.mesaj());
        return;
    }
    const rpcMessage& m = cozum.deger;
    const std::string id = std::to_string(m.ID);
    auto cevap = callbinding(m.ID, m.Method, m.Params);
    std::string betik = cevap.hata ? redBetigi(id, cevap.hata.mesaj())
                                   : cozumBetigi(id, cevap.deger ? jsonMetni(*cevap.deger) : "null");
    kabuk_.dispatch([eval = kabuk_.eval, betik = std::move(betik)] { eval(betik); });
}

baglama_ic::Cevap Baglamalar::callbinding(std::int64_t, const std::string& method, const std::vector<Json>& params) {
    std::function<baglama_ic::Cevap(const std::vector<Json>&)> f;
    size_t sayi = 0;
    int sonuclar = 0;
    {
        std::lock_guard<std::mutex> k(m_);
        const auto it = bindings_.find(method);
        if (it == bindings_.end()) return {};
        f = it->second.cagir;
        sayi = it->second.parametreSayisi;
        sonuclar = it->second.sonucSayisi;
    }
    if (sonuclar > 2) return {std::nullopt, Hata::yeni("unexpected number of return values")};
    if (params.size() != sayi) return {std::nullopt, Hata::yeni("function arguments mismatch")};
    return f(params);
}
