/*
 * Carries page calls to native functions and back. The page script from `baglamaBetigi` turns each
 * call into a `{id, method, params}` message and parks its promise in `window._rpc`. `msgcb`
 * guards `isle`, which reads the message with `mesajiCoz`, runs it through `callbinding` and then
 * dispatches a resolve or reject script for eval. The binding table is shared with the host under
 * the host's mutex, which is held only for table access and never while host operations or bound
 * functions run. `tur` and `hamTur` give the type wording used in error messages.
 */
#include "host/baglama.hpp"

#include "ortak/gunluk.hpp"
#include "ortak/metin.hpp"

// `dump(-1)` is compact, non-ASCII stays UTF-8, and the replace handler turns invalid UTF-8 into
// U+FFFD instead of throwing.
std::string jsonMetni(const Json& j) { return betikGuvenli(j.dump(-1, ' ', false, Json::error_handler_t::replace)); }

namespace baglama_ic {

// Numbers carry their text, so 3.5 reads "number 3.5". Discarded and binary values fall into
// "null".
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

// Classifies already-validated JSON text by its first character without parsing. For example,
// "-12" gives "number -12", and empty text counts as null.
std::string hamTur(std::string_view ham) {
    if (ham.empty()) return "null";
    switch (ham.front()) {
        case '"': return "string";
        case 't':
        case 'f': return "bool";
        case 'n': return "null";
        case '[': return "array";
        case '{': return "object";
        default: return "number " + std::string(ham);
    }
}

// For example, "cannot decode JSON number 3 into a text parameter".
Hata cozulemez(const Json& j, const char* hedef) { return Hata::yeni("cannot decode JSON " + tur(j) + " into " + hedef + " parameter"); }

}  // namespace baglama_ic

std::string baglamaBetigi(const std::string& ad) {
    // The name is embedded as a JSON string literal. Every bound function shares `window._rpc`,
    // and `nextSeq` gives each call a fresh id under which its resolve and reject wait for the
    // settling script.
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

// `jsonDeger` is inserted verbatim, so it must already be JSON text. Clearing the slot afterwards
// lets the entry be freed and ignores a second settle.
std::string cozumBetigi(const std::string& id, const std::string& jsonDeger) {
    std::string s;
    s.reserve(jsonDeger.size() + 2 * id.size() + 48);
    s.append("window._rpc[").append(id).append("].resolve(").append(jsonDeger).append("); window._rpc[").append(id).append("] = undefined");
    return s;
}

std::string redBetigi(const std::string& id, const std::string& mesaj) {
    std::string m;
    // The message reaches `reject` as a JSON string, not as an Error object.
    jsonDizgeYaz(m, mesaj);
    return "window._rpc[" + id + "].reject(" + m + "); window._rpc[" + id + "] = undefined";
}

Hata Baglamalar::Bind(const std::string& ad, Baglama f) {
    // `baglama` sets `cagrilabilir` to false for a null function pointer or an empty
    // `std::function`.
    if (!f.cagrilabilir || !f.cagir) return Hata::yeni("only functions can be bound");
    if (f.sonucSayisi > 2) return Hata::yeni("function may only return a value or a value+error");
    {
        std::lock_guard<std::mutex> k(m_);
        // Binding a name again replaces its entry.
        bindings_[ad] = std::move(f);
    }
    // Runs outside the lock: the browser host's `Init` locks the same non-recursive mutex, so
    // calling it under the lock would deadlock.
    kabuk_.init(baglamaBetigi(ad));
    return {};
}

namespace {

// `ID` stays 0 when the message has no id or a null id.
struct rpcMessage {
    std::int64_t ID = 0;
    std::string Method;
    std::vector<Arguman> Params;  // each argument's JSON text, inside the message
};

// The position that the `json_hizli` readers return when no valid value or string ends there.
constexpr size_t YOK = std::string_view::npos;

// Reads and checks the call message in one pass over its text: the three keys without regard to
// case (the last of duplicates wins), other keys skipped; arguments are kept as their JSON texts,
// each checked once here, so that decoding them later needs no second check.
Sonuc<rpcMessage> mesajiCoz(std::string_view s) {
    auto hata = [](const std::string& m) { return Sonuc<rpcMessage>{{}, Hata::yeni(m)}; };
    const auto gecersiz = [&] { return hata("the message is not valid JSON"); };
    rpcMessage m;
    // Empty or whitespace-only text is not valid JSON.
    size_t i = jsonBoslukAtla(s, 0);
    if (i >= s.size()) return gecersiz();
    if (s[i] != '{') {
        // A non-object message must still be exactly one JSON value. A bare `null` yields an empty
        // message with id 0 and no method.
        const size_t son = jsonDegerSonu(s, i);
        if (son == YOK || jsonBoslukAtla(s, son) != s.size()) return gecersiz();
        if (s.compare(i, 4, "null") == 0) return {m, {}};
        return hata("call message is a JSON " + baglama_ic::hamTur(s.substr(i)) + ", not an object");
    }
    // Only the first field error is kept, because every later one checks `!alanHatasi`.
    Hata alanHatasi;  // a field of the wrong type; reported only when the whole text is valid JSON
    i = jsonBoslukAtla(s, i + 1);
    for (;;) {
        if (i >= s.size()) return gecersiz();
        // A trailing comma is rejected before this point, because a comma must be followed by a
        // key.
        if (s[i] == '}') break;  // the empty object, or the end after a value
        if (s[i] != '"') return gecersiz();
        std::string anahtar;
        const size_t anahtarSonu = jsonDizgeOku(s, i, anahtar);
        if (anahtarSonu == YOK) return gecersiz();
        i = jsonBoslukAtla(s, anahtarSonu);
        if (i >= s.size() || s[i] != ':') return gecersiz();
        const size_t bas = jsonBoslukAtla(s, i + 1);
        if (bas >= s.size()) return gecersiz();
        size_t bitis;
        // Only an array value takes this path. Any other type for `params` goes to the general
        // branch below.
        if (katlanmisEsit(anahtar, "params") && s[bas] == '[') {
            // With duplicate `params` keys, the last array wins.
            m.Params.clear();
            size_t k = jsonBoslukAtla(s, bas + 1);
            if (k < s.size() && s[k] == ']') {
                bitis = k + 1;
            } else {
                for (;;) {
                    Arguman a;
                    size_t e;
                    // String arguments are decoded here once. Other values are only checked and
                    // located, and are decoded later by their parameter type.
                    if (s[k] == '"') {
                        a.metin.emplace();
                        e = jsonDizgeOku(s, k, *a.metin);
                    } else {
                        e = jsonDegerSonu(s, k);
                    }
                    if (e == YOK) return gecersiz();
                    // `ham` points into the caller's message text, so the arguments are valid only
                    // while that text lives.
                    a.ham = s.substr(k, e - k);
                    m.Params.push_back(std::move(a));
                    k = jsonBoslukAtla(s, e);
                    if (k >= s.size()) return gecersiz();
                    if (s[k] == ']') break;
                    if (s[k] != ',') return gecersiz();
                    k = jsonBoslukAtla(s, k + 1);
                }
                bitis = k + 1;
            }
        } else {
            // Values of any other key are checked and skipped.
            bitis = jsonDegerSonu(s, bas);
            if (bitis == YOK) return gecersiz();
            const std::string_view deger = s.substr(bas, bitis - bas);
            if (katlanmisEsit(anahtar, "id")) {
                // Parsed without exceptions: a number beyond a double (1e400) or a lone surrogate
                // is an invalid message, not a crash.
                const Json j = Json::parse(deger, nullptr, false);
                // `id` rules: null gives 0, and integers must fit an int64. 9223372036854775807 is
                // accepted, 9223372036854775808 is rejected, and 1.0 is rejected because it parses
                // as a float.
                if (j.is_discarded()) {
                    if (!alanHatasi) alanHatasi = Hata::yeni("\"id\" is not a usable number");
                } else if (j.is_null())
                    m.ID = 0;
                else if (j.is_number_integer() && !j.is_number_unsigned())
                    m.ID = j.get<std::int64_t>();
                else if (j.is_number_unsigned() && j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
                    m.ID = static_cast<std::int64_t>(j.get<std::uint64_t>());
                else if (!alanHatasi)
                    alanHatasi = Hata::yeni("\"id\" is a JSON " + baglama_ic::hamTur(deger) + ", not a 64-bit integer");
            } else if (katlanmisEsit(anahtar, "method")) {
                // The value is already validated and non-empty, so `front()` is always a character
                // of it.
                if (deger == "null")
                    m.Method.clear();
                else if (deger.front() == '"')
                    (void)jsonDizgeOku(deger, 0, m.Method);
                else if (!alanHatasi)
                    alanHatasi = Hata::yeni("\"method\" is a JSON " + baglama_ic::hamTur(deger) + ", not a string");
            } else if (katlanmisEsit(anahtar, "params")) {
                // Arrays never reach this branch, so null is the only accepted `params` value
                // here.
                if (deger == "null")
                    m.Params.clear();
                else if (!alanHatasi)
                    alanHatasi = Hata::yeni("\"params\" is a JSON " + baglama_ic::hamTur(deger) + ", not an array");
            }
        }
        i = jsonBoslukAtla(s, bitis);
        // After a value there must be either a comma followed by another key or the closing brace.
        if (i < s.size() && s[i] == ',') {
            i = jsonBoslukAtla(s, i + 1);
            if (i >= s.size() || s[i] != '"') return gecersiz();
        } else if (i >= s.size() || s[i] != '}') {
            return gecersiz();
        }
    }
    // Only whitespace may follow the closing brace. Field errors are reported only after this
    // check, so a message that is both mistyped and malformed reads as invalid JSON.
    if (jsonBoslukAtla(s, i + 1) != s.size()) return gecersiz();
    if (alanHatasi) return {{}, alanHatasi};
    return {std::move(m), {}};
}

}  // namespace

void Baglamalar::msgcb(const std::string& metin) {
    // Nothing thrown may leave a page call: the hosts call this from a window procedure or from
    // the loopback server's workers.
    korumali("page call", [&] { isle(metin); });
}

void Baglamalar::isle(const std::string& metin) {
    // `metin` outlives the `Arguman` views into it, because the call finishes inside this
    // function.
    auto cozum = mesajiCoz(metin);
    if (cozum.hata()) {
        gunluk("invalid RPC message: " + cozum.hata().mesaj());
        return;
    }
    rpcMessage& m = cozum.deger();
    // The id text indexes the page's `_rpc` table. For example, ID 7 gives `window._rpc[7]`.
    const std::string id = std::to_string(m.ID);
    // An unknown method returns neither a value nor an error, so the page's promise resolves with
    // null.
    auto cevap = callbinding(m.ID, m.Method, m.Params);
    std::string betik;
    if (cevap.hata()) {
        betik = redBetigi(id, cevap.hata().mesaj());
    } else if (cevap.deger()) {
        // Large values (whole documents) are wrapped where they lie instead of being copied.
        betik = std::move(*cevap.deger());
        betik.insert(0, "window._rpc[" + id + "].resolve(");
        betik.append("); window._rpc[").append(id).append("] = undefined");
    } else {
        betik = cozumBetigi(id, "null");
    }
    // The script is evaluated later on the UI thread. The task carries its own copy of `eval` and
    // the script.
    kabuk_.dispatch([eval = kabuk_.eval, betik = std::move(betik)] { eval(betik); });
}

// The function is copied out under the lock and called outside it. The host's dispatch takes the
// same mutex, so a bound function that dispatches would otherwise deadlock.
baglama_ic::Cevap Baglamalar::callbinding(std::int64_t, const std::string& method, std::vector<Arguman>& params) {
    std::function<baglama_ic::Cevap(std::vector<Arguman>&)> f;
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
    // The count must match exactly, because the bound caller reads one argument per parameter by
    // index.
    if (params.size() != sayi) return {std::nullopt, Hata::yeni("function arguments mismatch")};
    return f(params);
}
