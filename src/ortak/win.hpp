#pragma once
// Windows-only helpers: UTF-16 at the API edge and owners for handles.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "ortak/metin.hpp"

// NUL-terminated UTF-16 for a Windows call; nothing for a text containing NUL.
inline std::optional<std::wstring> genis(std::string_view metin) {
    auto s = u16(metin);
    if (!s) return std::nullopt;
    return std::wstring(s->begin(), s->end());
}
// Pointer for a Windows call: null for a text containing NUL.
inline const wchar_t* ptr(const std::optional<std::wstring>& s) { return s ? s->c_str() : nullptr; }
inline std::string dar(std::wstring_view s) { return u8(std::u16string_view(reinterpret_cast<const char16_t*>(s.data()), s.size())); }

class Tutamac {
public:
    explicit Tutamac(HANDLE h = nullptr) : h_(h) {}
    ~Tutamac() {
        if (h_ && h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    Tutamac(const Tutamac&) = delete;
    Tutamac& operator=(const Tutamac&) = delete;
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};
