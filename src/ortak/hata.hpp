#pragma once
// Errors are values: a function that can fail returns Hata (or Sonuc<T>) instead of throwing.
#include <optional>
#include <string>
#include <utility>

struct Hata {
    std::optional<std::string> m;

    static Hata yok() { return {}; }
    static Hata yeni(std::string mesaj) { return Hata{std::move(mesaj)}; }
    explicit operator bool() const { return m.has_value(); }
    const std::string& mesaj() const {
        static const std::string bos;
        return m ? *m : bos;
    }
};

template <class T>
struct Sonuc {
    T deger{};
    Hata hata;
};
