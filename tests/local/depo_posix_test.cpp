// Crash safety of the safe write: a writer killed at random moments never leaves anything but a
// complete old or new version (in the document, or in its backup while the document is missing).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "local/depo.hpp"
#include "ortak/dosya.hpp"
#include "startup/klasor.hpp"

namespace {

// Version k: its number, then up to 5 MB of bytes that depend on k.
std::string surum(unsigned k) {
    const size_t boy = 1000 + (static_cast<size_t>(k) * 2654435761u) % (5u * 1024 * 1024);
    std::string s = "surum " + std::to_string(k) + "\n";
    s.reserve(boy + 16);
    for (size_t i = 0; s.size() < boy; ++i) s += static_cast<char>('a' + (k + i) % 26);
    return s;
}

bool tamSurum(const std::string& icerik) {
    unsigned k = 0;
    if (std::sscanf(icerik.c_str(), "surum %u\n", &k) != 1) return false;
    return icerik == surum(k);
}

TEST(DepoCokme, OldurulenYaziciYarimBirakmaz) {
    const auto kok = std::filesystem::temp_directory_path() / "ov-depo-cokme";
    std::filesystem::remove_all(kok);
    ortamAyarla("XDG_DATA_HOME", kok.string());
    ASSERT_TRUE(veriYaz("urunler", surum(0)));
    const std::string yol = veriYolu("urunler").deger;

    std::mt19937 zar(20261216);
    unsigned baslangic = 1;
    for (int tur = 0; tur < 200; ++tur) {
        const pid_t p = fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            for (unsigned k = baslangic;; ++k) veriYaz("urunler", surum(k));
        }
        usleep(std::uniform_int_distribution<int>(0, 40000)(zar));
        kill(p, SIGKILL);
        int durum = 0;
        waitpid(p, &durum, 0);
        baslangic += 1000;

        const auto belge = dosyaOku(yol);
        if (belge.hata) {
            const auto yedek = dosyaOku(yol + ".bak");
            ASSERT_FALSE(yedek.hata) << "neither document nor backup, round " << tur;
            ASSERT_TRUE(tamSurum(yedek.deger)) << "backup broken, round " << tur;
        } else {
            ASSERT_TRUE(tamSurum(belge.deger)) << "document broken, round " << tur;
        }
    }
    std::filesystem::remove_all(kok);
}

}  // namespace
