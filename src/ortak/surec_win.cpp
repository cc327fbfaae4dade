/*
 * Finds and starts programs on Windows. programBul resolves a name through PATH and PATHEXT, and
 * surecBaslat starts the file it finds with CreateProcessW, passing a command line built by
 * komutSatiri. Both returned handles are closed at once, so the child runs on without being waited
 * for.
 */
#include <windows.h>

#include "ortak/komut.hpp"
#include "ortak/surec.hpp"
#include "ortak/dosya.hpp"
#include "ortak/win.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

namespace {

// Splits on one separator and drops empty pieces, so "a;;b;" gives {"a","b"}.
std::vector<std::string> bol(const std::string& s, char ayirac) {
    std::vector<std::string> parcalar;
    size_t bas = 0;
    for (;;) {
        const size_t son = s.find(ayirac, bas);
        std::string p = s.substr(bas, son == std::string::npos ? std::string::npos : son - bas);
        if (!p.empty()) parcalar.push_back(std::move(p));
        if (son == std::string::npos) return parcalar;
        bas = son + 1;
    }
}

}  // namespace

Sonuc<std::string> programBul(const std::string& ad) {
    std::string pathext = ortamDegiskeni("PATHEXT");
    if (pathext.empty()) pathext = ".COM;.EXE;.BAT;.CMD";
    const auto uzantilar = bol(pathext, ';');
    // Only a dot in the last element counts, so "C:\a.b\prog" is treated as having no extension. A
    // name with an extension is tried as it stands before the PATHEXT extensions are appended.
    const bool uzantili = ad.find('.') != std::string::npos && yolAdi(ad).find('.') != std::string::npos;
    // Returns the first candidate that exists as a file, or an empty string; "git" with the
    // default list tries git.COM, then git.EXE, and so on.
    auto dene = [&](const std::string& yol) -> std::string {
        if (uzantili && dosyaVar(yol)) return yol;
        for (const auto& u : uzantilar)
            if (dosyaVar(yol + u)) return yol + u;
        return {};
    };
    // A name with a folder part or a drive colon is tried only as given, never looked up in PATH.
    if (ad.find_first_of("\\/:") != std::string::npos) {
        std::string y = dene(ad);
        if (!y.empty()) return {y, {}};
        return {{}, Hata::yeni("program not found: " + ad)};
    }
    for (const auto& klasor : bol(ortamDegiskeni("PATH"), ';')) {
        std::string k = klasor;
        // Surrounding quotes on a PATH entry are removed before the entry is checked.
        if (k.size() >= 2 && k.front() == '"' && k.back() == '"') k = k.substr(1, k.size() - 2);
        // A relative PATH entry would mean the current folder; such entries are skipped.
        if (k.empty() || !(k.size() >= 2 && (k[1] == ':' || (k[0] == '\\' && k[1] == '\\')))) continue;
        std::string y = dene(yolBirlestir({k, ad}));
        if (!y.empty()) return {y, {}};
    }
    return {{}, Hata::yeni("executable file not found in %PATH%: " + ad)};
}

Hata surecBaslat(const std::string& program, const std::vector<std::string>& argumanlar) {
    const auto yol = programBul(program);
    if (yol.hata()) return yol.hata();
    const auto uygulamaAdi = genis(yol.deger());
    auto satir = genis(komutSatiri(yol.deger(), argumanlar));
    if (!uygulamaAdi || !satir) return Hata::yeni("text contains NUL");
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // The application name fixes the exact file, so the first token of the command line is never
    // used to search. The command line is passed as a writable buffer, since CreateProcessW may
    // modify it.
    if (!CreateProcessW(uygulamaAdi->c_str(), satir->data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return Hata::yeni("CreateProcess failed: error " + std::to_string(GetLastError()));
    // Closing these handles does not end the child; it only releases this process's references.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return {};
}
