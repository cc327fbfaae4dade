#pragma once
// Errors are values: a function that can fail returns Hata (or Sonuc<T>) instead of throwing.
// Both must be looked at ([[nodiscard]]); a Sonuc's value is read only where there is no error.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

struct [[nodiscard]] Hata {
    std::optional<std::string> m;

    static Hata yok() { return {}; }
    static Hata yeni(std::string mesaj) { return Hata{std::move(mesaj)}; }
    explicit operator bool() const { return m.has_value(); }
    const std::string& mesaj() const {
        static const std::string bos;
        return m ? *m : bos;
    }
};

// A value or an error. `{deger, hata}` and `{{}, Hata::yeni(...)}` build one as before; `deger()`
// on an error is a fault of the program and stops it (as reading an empty optional would), so
// every caller looks at `hata()` first or takes `degerYa(default)`.
template <class T> class [[nodiscard]] Sonuc {
public:
    Sonuc(T deger = T{}, Hata hata = {}) : deger_(std::move(deger)), hata_(std::move(hata)) {}

    const Hata& hata() const { return hata_; }
    const T& deger() const& {
        denetle();
        return deger_;
    }
    T& deger() & {
        denetle();
        return deger_;
    }
    T&& deger() && {
        denetle();
        return std::move(deger_);
    }
    T degerYa(T varsayilan) const { return hata_ ? std::move(varsayilan) : deger_; }

private:
    void denetle() const {
        if (hata_) std::abort();
    }
    T deger_;
    Hata hata_;
};
