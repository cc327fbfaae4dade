#pragma once
// The test's handle on the runtime double, wherever it was loaded from (on disk or the carried copy).
#include <windows.h>
#include <psapi.h>

#include <string>
#include <vector>

#include "ortak/win.hpp"

class SahteCalismaZamani {
public:
    SahteCalismaZamani() {
        HMODULE moduller[512];
        DWORD gerekli = 0;
        K32EnumProcessModules(GetCurrentProcess(), moduller, sizeof moduller, &gerekli);
        for (DWORD i = 0; i < gerekli / sizeof(HMODULE) && i < 512; ++i)
            if (GetProcAddress(moduller[i], "SahteKayit")) m_ = moduller[i];
    }
    explicit operator bool() const { return m_ != nullptr; }

    std::vector<std::string> kayit(const wchar_t* tur) const {
        std::vector<std::string> v;
        const int n = fn<int(__cdecl*)(PCWSTR)>("SahteKayitSayisi")(tur);
        for (int i = 0; i < n; ++i) v.push_back(dar(fn<PCWSTR(__cdecl*)(PCWSTR, int)>("SahteKayit")(tur, i)));
        return v;
    }
    void temizle() const { fn<void(__cdecl*)()>("SahteTemizle")(); }
    bool mesajGonder(const std::wstring& metin, bool metinMi = true) const {
        return fn<BOOL(__cdecl*)(PCWSTR, BOOL)>("SahteMesajGonder")(metin.c_str(), metinMi);
    }
    int izinIste(int tur) const { return fn<int(__cdecl*)(int)>("SahteIzinIste")(tur); }

private:
    template <class F> F fn(const char* ad) const { return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m_, ad))); }
    HMODULE m_ = nullptr;
};

// Sets or clears (nullptr) an environment variable for the rest of a test.
class OrtamDegiskeni {
public:
    OrtamDegiskeni(const wchar_t* ad, const wchar_t* deger) : ad_(ad) { SetEnvironmentVariableW(ad, deger); }
    ~OrtamDegiskeni() { SetEnvironmentVariableW(ad_, nullptr); }

private:
    const wchar_t* ad_;
};

// A visible top-level window of the process with the given class, or null.
inline HWND surecPenceresi(DWORD pid, const wchar_t* sinif) {
    struct Arama {
        DWORD pid;
        const wchar_t* sinif;
        HWND bulunan = nullptr;
    } a{pid, sinif};
    EnumWindows(
        [](HWND h, LPARAM l) -> BOOL {
            auto* a = reinterpret_cast<Arama*>(l);
            DWORD p = 0;
            GetWindowThreadProcessId(h, &p);
            wchar_t s[32] = {};
            GetClassNameW(h, s, 32);
            if (p != a->pid || std::wstring(s) != a->sinif || !IsWindowVisible(h)) return TRUE;
            a->bulunan = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&a));
    return a.bulunan;
}

// A path in the user's temporary folder.
inline std::string gecici(const std::string& ad) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    return dar(t) + ad;
}
