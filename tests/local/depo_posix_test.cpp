// Crash and concurrency safety of the safe write: a writer killed at random moments, or several
// processes writing at once, never leave anything but one complete written version, and the
// document is never missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "local/depo.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"

namespace {

// Version k: its number, then up to 5 MB of bytes that depend on k.
std::string surum(unsigned k) {
    const size_t boy = 1000 + (static_cast<size_t>(k) * 2654435761u) % (k >= 1000000u ? 200000u : 5u * 1024 * 1024);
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
    ASSERT_FALSE(veriYaz("urunler", surum(0)));
    const std::string yol = veriYolu("urunler").degerYa({});

    // Another writer goes on all the time, as the other program would.
    const pid_t diger = fork();
    ASSERT_GE(diger, 0);
    if (diger == 0) {
        for (unsigned k = 900000000u;; ++k) (void)veriYaz("urunler", surum(k));
    }
    struct Oldur {
        pid_t p;
        void bitir() {
            if (p <= 0) return;
            kill(p, SIGKILL);
            waitpid(p, nullptr, 0);
            p = -1;
        }
        ~Oldur() { bitir(); }
    } oldur{diger};
    std::mt19937 zar(20261216);
    unsigned baslangic = 1;
    for (int tur = 0; tur < 200; ++tur) {
        const pid_t p = fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            for (unsigned k = baslangic;; ++k) (void)veriYaz("urunler", surum(k));
        }
        usleep(std::uniform_int_distribution<int>(0, 40000)(zar));
        kill(p, SIGKILL);
        int durum = 0;
        waitpid(p, &durum, 0);
        baslangic += 1000;

        const auto belge = dosyaOku(yol);
        ASSERT_FALSE(belge.hata()) << "document missing, round " << tur;
        ASSERT_TRUE(tamSurum(belge.degerYa({}))) << "document broken, round " << tur;
        const auto yedek = dosyaOku(yol + ".bak");
        if (!yedek.hata()) {
            ASSERT_TRUE(tamSurum(yedek.degerYa({}))) << "backup broken, round " << tur;
        }
    }
    oldur.bitir();
    std::error_code e;
    std::filesystem::remove_all(kok, e);
}

// Two and four processes write the same document as fast as they can while this one reads it:
// every read finds one whole version, and every write reports success.
TEST(DepoEszamanli, YazicilarBirbiriniBozmaz) {
    for (const int yazici : {2, 4}) {
        SCOPED_TRACE(std::to_string(yazici) + " writers");
        const auto kok = std::filesystem::temp_directory_path() / "ov-depo-eszamanli";
        std::filesystem::remove_all(kok);
        ortamAyarla("XDG_DATA_HOME", kok.string());
        ASSERT_FALSE(veriYaz("urunler", surum(0)));
        const std::string yol = veriYolu("urunler").degerYa({});
        constexpr unsigned kTur = 150;
        std::vector<pid_t> cocuklar;
        for (int y = 1; y <= yazici; ++y) {
            const pid_t p = fork();
            ASSERT_GE(p, 0);
            if (p == 0) {
                int yanlis = 0;
                // Versions up to 200 kB: many rounds, several pages each.
                for (unsigned k = 0; k < kTur; ++k) yanlis += !!veriYaz("urunler", surum(y * 1000000u + (k * 7919u) % 200000u));
                _exit(yanlis);
            }
            cocuklar.push_back(p);
        }
        int okuma = 0, biten = 0;
        std::vector<bool> bitti(cocuklar.size());
        while (biten < yazici) {
            const auto belge = dosyaOku(yol);
            ASSERT_FALSE(belge.hata()) << "document missing at read " << okuma;
            ASSERT_TRUE(tamSurum(belge.degerYa({}))) << "torn document at read " << okuma;
            ++okuma;
            for (size_t i = 0; i < cocuklar.size(); ++i) {
                int durum = 0;
                if (!bitti[i] && waitpid(cocuklar[i], &durum, WNOHANG) == cocuklar[i]) {
                    bitti[i] = true;
                    ++biten;
                    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << "a writer saw a write fail";
                }
            }
        }
        EXPECT_GT(okuma, 0);
        // Nothing left behind: no temporary file of any writer.
        for (const auto& d : std::filesystem::directory_iterator(std::filesystem::path(yol).parent_path()))
            EXPECT_NE(d.path().extension(), ".tmp") << d.path();
        std::filesystem::remove_all(kok);
    }
}

}  // namespace
