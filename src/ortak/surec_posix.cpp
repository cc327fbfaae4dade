/*
 * Finds and starts programs on POSIX. programBul takes a name containing '/' as given and
 * otherwise walks the PATH entries. surecBaslat resolves the name through programBul and then
 * starts it with posix_spawn without waiting.
 */
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "ortak/dosya.hpp"
#include "ortak/surec.hpp"

extern char** environ;

Sonuc<std::string> programBul(const std::string& ad) {
    // A candidate must exist as a file and be executable by this user.
    auto calistirilabilir = [](const std::string& y) { return dosyaVar(y) && access(y.c_str(), X_OK) == 0; };
    if (ad.find('/') != std::string::npos) {
        if (calistirilabilir(ad)) return {ad, {}};
        return {{}, Hata::yeni("program not found: " + ad)};
    }
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "";
    size_t bas = 0;
    while (bas <= p.size()) {
        const size_t son = p.find(':', bas);
        const std::string klasor = p.substr(bas, son == std::string::npos ? std::string::npos : son - bas);
        // Only absolute entries are searched: an empty entry or "." would mean the current folder,
        // so PATH ":/usr/bin" tries only /usr/bin.
        if (!klasor.empty() && klasor[0] == '/' && calistirilabilir(klasor + "/" + ad)) return {klasor + "/" + ad, {}};
        if (son == std::string::npos) break;
        bas = son + 1;
    }
    return {{}, Hata::yeni("executable file not found in $PATH: " + ad)};
}

Hata surecBaslat(const std::string& program, const std::vector<std::string>& argumanlar) {
    const auto yol = programBul(program);
    if (yol.hata()) return yol.hata();
    // Children are not waited for; let the system reap them.
    std::signal(SIGCHLD, SIG_IGN);
    // argv[0] is the resolved path. The pointers refer into yol and argumanlar, which live past
    // the spawn call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(yol.deger().c_str()));
    for (const auto& a : argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, yol.deger().c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn reports its error number as the return value, not through errno.
    if (r != 0) return Hata::yeni("cannot start " + program + ": error " + std::to_string(r));
    return {};
}
