#include "ortak/komut.hpp"

std::string komutArgumani(std::string_view a) {
    if (!a.empty() && a.find_first_of(" \t\n\v\"") == std::string_view::npos) return std::string(a);
    std::string out = "\"";
    size_t egik = 0;  // backslashes waiting to see what follows them
    for (char c : a) {
        if (c == '\\') {
            ++egik;
            continue;
        }
        if (c == '"') {
            out.append(egik * 2 + 1, '\\');
        } else {
            out.append(egik, '\\');
        }
        egik = 0;
        out += c;
    }
    out.append(egik * 2, '\\');
    out += '"';
    return out;
}

std::string komutSatiri(std::string_view program, const std::vector<std::string>& argumanlar) {
    // The program name is read up to the next blank or quote, without backslash rules.
    const bool tirnakli = program.find_first_of(" \t") != std::string_view::npos;
    std::string out;
    if (tirnakli) out += '"';
    out += program;
    if (tirnakli) out += '"';
    for (const auto& a : argumanlar) {
        out += ' ';
        out += komutArgumani(a);
    }
    return out;
}
