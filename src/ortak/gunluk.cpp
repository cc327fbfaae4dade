/*
 * Writes timestamped diagnostic lines to stderr, and ends the process after one on fatal errors.
 */
#include "ortak/gunluk.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

void gunluk(std::string_view satir) {
    static std::mutex kilit;
    const std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
#ifdef _WIN32
    localtime_s(&yerel, &simdi);
#else
    localtime_r(&simdi, &yerel);
#endif
    char onek[32];
    std::strftime(onek, sizeof onek, "%Y/%m/%d %H:%M:%S ", &yerel);
    std::string tam = onek;
    tam.append(satir);
    if (tam.empty() || tam.back() != '\n') tam += '\n';
    // The line is formatted outside the lock, and only the write is serialized so lines from
    // different threads never interleave. Flushing makes each line appear at once.
    std::lock_guard<std::mutex> k(kilit);
    std::fwrite(tam.data(), 1, tam.size(), stderr);
    std::fflush(stderr);
}

void olumcul(std::string_view satir) {
    gunluk(satir);
    std::exit(1);
}
