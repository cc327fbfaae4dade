#pragma once
// Diagnostic log: one line to standard error, prefixed "YYYY/MM/DD HH:MM:SS ".
#include <exception>
#include <string>
#include <string_view>

void gunluk(std::string_view satir);
// Runs `f`, logging "<what> failed: <reason>" instead of letting an exception go on: for the
// boundaries nothing may be thrown through (window procedures, COM callbacks, server workers).
template <class F> void korumali(const char* ne, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        gunluk(std::string(ne) + " failed: " + e.what());
    } catch (...) {
        gunluk(std::string(ne) + " failed");
    }
}

// Writes the line and ends the process with exit status 1.
[[noreturn]] void olumcul(std::string_view satir);
