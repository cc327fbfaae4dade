#pragma once
// Native functions that pages call as promise-returning page functions.
//
// A bound function is any callable. Its parameters may be text, bool, whole or real numbers,
// lists (std::vector), maps with text keys (std::map<std::string, T>), std::optional of those
// or raw JSON. Its result is one of: void; Hata; one value; std::pair/std::tuple of a value and
// a Hata. Results that are std::optional encode as null when empty.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ortak/hata.hpp"
#include "ortak/json_hizli.hpp"

using Json = nlohmann::json;

// Compact JSON text that is also safe inside a script or an HTML document:
// <, >, &, U+2028 and U+2029 are written as \u escapes; invalid UTF-8 becomes U+FFFD.
std::string jsonMetni(const Json& j);

namespace baglama_ic {

template <class T> struct optionalMi : std::false_type {};
template <class T> struct optionalMi<std::optional<T>> : std::true_type {};
template <class T> struct vectorMu : std::false_type {};
template <class T, class A> struct vectorMu<std::vector<T, A>> : std::true_type {};
template <class T> struct mapMi : std::false_type {};
template <class V, class C, class A> struct mapMi<std::map<std::string, V, C, A>> : std::true_type {};
template <class T> struct ciftMi : std::false_type {};
template <class A, class B> struct ciftMi<std::pair<A, B>> : std::true_type {};
template <class T> struct tupleMu : std::false_type {};
template <class T> struct stdFunctionMu : std::false_type {};
template <class S> struct stdFunctionMu<std::function<S>> : std::true_type {};
template <class... T> struct tupleMu<std::tuple<T...>> : std::true_type {};

std::string tur(const Json& j);
std::string hamTur(std::string_view ham);
Hata cozulemez(const Json& j, const char* hedef);

template <class T> Hata coz(const Json& j, T& hedef) {
    if (j.is_null()) {
        hedef = T{};
        return {};
    }
    if constexpr (std::is_same_v<T, Json>) {
        hedef = j;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return cozulemez(j, "a text");
        hedef = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return cozulemez(j, "a bool");
        hedef = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return Hata::yeni("number " + j.dump() + " overflows " + (std::is_signed_v<T> ? "integer" : "unsigned integer"));
            hedef = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return Hata::yeni("number " + j.dump() + " overflows " + (std::is_signed_v<T> ? "integer" : "unsigned integer"));
            hedef = static_cast<T>(v);
        } else {
            return cozulemez(j, "an integer");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return cozulemez(j, "a number");
        hedef = j.get<T>();
    } else if constexpr (optionalMi<T>::value) {
        typename T::value_type ic{};
        if (auto h = coz(j, ic)) return h;
        hedef = std::move(ic);
    } else if constexpr (vectorMu<T>::value) {
        if (!j.is_array()) return cozulemez(j, "a list");
        T liste;
        for (const auto& e : j) {
            typename T::value_type v{};
            if (auto h = coz(e, v)) return h;
            liste.push_back(std::move(v));
        }
        hedef = std::move(liste);
    } else if constexpr (mapMi<T>::value) {
        if (!j.is_object()) return cozulemez(j, "a map");
        T harita;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type v{};
            if (auto h = coz(it.value(), v)) return h;
            harita[it.key()] = std::move(v);
        }
        hedef = std::move(harita);
    } else {
        static_assert(sizeof(T) == 0, "unsupported parameter type for a binding");
    }
    return {};
}

template <class T> Sonuc<Json> kodla(const T& v) {
    if constexpr (std::is_same_v<T, Json>) {
        return {v, {}};
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {Json(nullptr), {}};
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_integral_v<T>) {
        return {Json(v), {}};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return {Json(std::string(std::string_view(v))), {}};
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v))
            return {{}, Hata::yeni(std::string("unsupported value: ") + (std::isnan(v) ? "NaN" : (v > 0 ? "+Inf" : "-Inf")))};
        return {Json(v), {}};
    } else if constexpr (optionalMi<T>::value) {
        if (!v) return {Json(nullptr), {}};
        return kodla(*v);
    } else if constexpr (vectorMu<T>::value) {
        Json dizi = Json::array();
        for (const auto& e : v) {
            auto s = kodla(e);
            if (s.hata()) return s;
            dizi.push_back(std::move(s.deger()));
        }
        return {std::move(dizi), {}};
    } else if constexpr (mapMi<T>::value) {
        Json nesne = Json::object();
        for (const auto& [k, e] : v) {
            auto s = kodla(e);
            if (s.hata()) return s;
            nesne[k] = std::move(s.deger());
        }
        return {std::move(nesne), {}};
    } else {
        static_assert(sizeof(T) == 0, "unsupported result type for a binding");
    }
}

}  // namespace baglama_ic

// One argument of a call: its JSON text and, for a string, its text already decoded while the
// message was read (the large document texts are read once).
struct Arguman {
    std::string_view ham;
    std::optional<std::string> metin;
};

namespace baglama_ic {

// Decodes one argument. Text parameters take the decoded string; every other type goes through
// the JSON library.
template <class T> Hata cozHam(Arguman& a, T& hedef) {
    const std::string_view ham = a.ham;
    if constexpr (std::is_same_v<T, std::string>) {
        if (ham == "null") {
            hedef.clear();
            return {};
        }
        if (a.metin) {
            hedef = std::move(*a.metin);
            a.metin.reset();
            return {};
        }
        return Hata::yeni("cannot decode JSON " + hamTur(ham) + " into a text parameter");
    } else {
        const Json j = Json::parse(ham, nullptr, false);
        if (j.is_discarded()) return Hata::yeni("invalid JSON argument");
        return coz(j, hedef);
    }
}

// The result as JSON text: text results are written straight out, others through the library.
template <class T> Sonuc<std::string> kodlaMetin(const T& v) {
    if constexpr (std::is_same_v<T, std::string> || (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::nullptr_t>)) {
        std::string out;
        jsonDizgeYaz(out, std::string_view(v));
        return {std::move(out), {}};
    } else {
        auto s = kodla(v);
        if (s.hata()) return {{}, s.hata()};
        return {jsonMetni(s.deger()), {}};
    }
}

// What a call gives the page: a value to resolve with as JSON text (none = null), or an error to
// reject with.
using Cevap = Sonuc<std::optional<std::string>>;

template <class R> constexpr int sonucSayisi() {
    if constexpr (std::is_void_v<R>)
        return 0;
    else if constexpr (ciftMi<R>::value)
        return 2;
    else if constexpr (tupleMu<R>::value)
        return static_cast<int>(std::tuple_size_v<R>);
    else
        return 1;
}

template <class R> Cevap cevapla(R&& r) {
    using T = std::decay_t<R>;
    if constexpr (std::is_same_v<T, Hata>) {
        return {std::nullopt, r};
    } else if constexpr (ciftMi<T>::value || tupleMu<T>::value) {
        if constexpr (std::tuple_size_v<T> == 1) {
            return cevapla(std::get<0>(std::forward<R>(r)));
        } else if constexpr (std::tuple_size_v<T> != 2) {
            return {std::nullopt, Hata::yeni("unexpected number of return values")};
        } else if constexpr (!std::is_same_v<std::decay_t<std::tuple_element_t<1, T>>, Hata>) {
            return {std::nullopt, Hata::yeni("second return value must be an error")};
        } else {
            if (std::get<1>(r)) return {std::nullopt, std::get<1>(r)};
            auto s = kodlaMetin(std::get<0>(r));
            if (s.hata()) return {std::nullopt, s.hata()};
            return {std::move(s.deger()), {}};
        }
    } else {
        auto s = kodlaMetin(r);
        if (s.hata()) return {std::nullopt, s.hata()};
        return {std::move(s.deger()), {}};
    }
}

template <class F> struct imza : imza<decltype(&F::operator())> {};
template <class R, class... A> struct imza<R (*)(A...)> {
    using Sonuc = R;
    using Parametreler = std::tuple<std::decay_t<A>...>;
};
template <class R, class... A> struct imza<R(A...)> : imza<R (*)(A...)> {};
template <class C, class R, class... A> struct imza<R (C::*)(A...)> : imza<R (*)(A...)> {};
template <class C, class R, class... A> struct imza<R (C::*)(A...) const> : imza<R (*)(A...)> {};
template <class C, class R, class... A> struct imza<R (C::*)(A...) noexcept> : imza<R (*)(A...)> {};
template <class C, class R, class... A> struct imza<R (C::*)(A...) const noexcept> : imza<R (*)(A...)> {};

}  // namespace baglama_ic

// A bound function with its declared arity and result count, ready to be called with the JSON
// texts of its arguments.
struct Baglama {
    bool cagrilabilir = false;
    size_t parametreSayisi = 0;
    int sonucSayisi = 0;
    std::function<baglama_ic::Cevap(std::vector<Arguman>&)> cagir;
};

template <class F> Baglama baglama(F f) {
    using I = baglama_ic::imza<std::remove_pointer_t<std::decay_t<F>>>;
    using P = typename I::Parametreler;
    using R = typename I::Sonuc;
    Baglama b;
    if constexpr (std::is_pointer_v<F> || baglama_ic::stdFunctionMu<F>::value)
        b.cagrilabilir = f != nullptr;
    else
        b.cagrilabilir = true;
    b.parametreSayisi = std::tuple_size_v<P>;
    b.sonucSayisi = baglama_ic::sonucSayisi<R>();
    b.cagir = [f = std::move(f)](std::vector<Arguman>& argumanlar) mutable -> baglama_ic::Cevap {
        P degerler;
        Hata hata;
        std::apply(
            [&](auto&... d) {
                size_t i = 0;
                ((hata ? void() : void(hata = baglama_ic::cozHam(argumanlar[i], d)), ++i), ...);
            },
            degerler);
        if (hata) return {std::nullopt, hata};
        if constexpr (std::is_void_v<R>) {
            std::apply(f, std::move(degerler));
            return {};
        } else {
            return baglama_ic::cevapla(std::apply(f, std::move(degerler)));
        }
    };
    return b;
}

// The binding table of one host window and the page-call protocol over three host operations.
class Baglamalar {
public:
    struct Kabuk {
        std::function<void(const std::string&)> init;         // script for every new document
        std::function<void(std::function<void()>)> dispatch;  // run on the UI thread, later
        std::function<void(const std::string&)> eval;         // script in the current document
    };

    // `m` is the host window's mutex, shared with its dispatch queue.
    Baglamalar(std::mutex& m, Kabuk kabuk) : m_(m), kabuk_(std::move(kabuk)) {}

    Hata Bind(const std::string& ad, Baglama f);
    // Handles one page message (the text of a string web message).
    void msgcb(const std::string& mesaj);
    baglama_ic::Cevap callbinding(std::int64_t id, const std::string& method, std::vector<Arguman>& params);

private:
    void isle(const std::string& mesaj);
    std::mutex& m_;
    Kabuk kabuk_;
    std::map<std::string, Baglama> bindings_;
};

// The script that defines page function `ad` in every new document.
std::string baglamaBetigi(const std::string& ad);
std::string cozumBetigi(const std::string& id, const std::string& jsonDeger);
std::string redBetigi(const std::string& id, const std::string& mesaj);
