// Several processes writing one document at once under Wine: every read finds one whole written
// version, the document is never missing, and no write reports a false failure. The test program
// starts copies of itself as the writers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "fakes/sahte_istemci_win.hpp"
#include "local/depo.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"

namespace {

// Deterministic content for version k: a "surum k" header, then letters until the length reaches
// 1000 plus a hash of k modulo 60000; for k = 1, 2654435761 % 60000 = 35761, giving 36761 bytes.
std::string surum(unsigned k) {
    const size_t boy = 1000 + (static_cast<size_t>(k) * 2654435761u) % 60000u;
    std::string s = "surum " + std::to_string(k) + "\n";
    for (size_t i = 0; s.size() < boy; ++i) s += static_cast<char>('a' + (k + i) % 26);
    return s;
}
// Accepts content only if the header parses and the whole text equals surum(k), so a torn or mixed
// write fails.
bool tamSurum(const std::string& icerik) {
    unsigned k = 0;
    return std::sscanf(icerik.c_str(), "surum %u\n", &k) == 1 && icerik == surum(k);
}

// One writer, when started by the test below.
TEST(DepoEszamanli, Yazici) {
    wchar_t kimlik[16] = {};
    // Skipped in a normal run; only the copies started below set OV_YAZICI.
    if (!GetEnvironmentVariableW(L"OV_YAZICI", kimlik, 16)) GTEST_SKIP() << "started only as a writer";
    const unsigned id = static_cast<unsigned>(_wtoi(kimlik));
    int yanlis = 0;
    // Writer id writes versions id*1000000 + k, so no two writers share a number; each write that
    // returns an error counts as a failure.
    for (unsigned k = 0; k < 100; ++k) yanlis += !!veriYaz("urunler", surum(id * 1000000u + k));
    EXPECT_EQ(yanlis, 0);
}

TEST(DepoEszamanli, YazicilarBirbiriniBozmaz) {
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    for (const int yazici : {2, 4}) {
        SCOPED_TRACE(std::to_string(yazici) + " writers");
        const std::string kok = gecici("ov-depo-eszamanli-" + std::to_string(yazici));
        // OrtamDegiskeni sets a variable for its scope; CreateProcessW with a null environment
        // passes the current one, so each child inherits this folder and its own OV_YAZICI number.
        OrtamDegiskeni la(L"LOCALAPPDATA", genis(kok)->c_str());
        ASSERT_FALSE(veriYaz("urunler", surum(0)));
        const std::string yol = veriYolu("urunler").degerYa({});
        std::vector<PROCESS_INFORMATION> cocuklar;
        for (int y = 1; y <= yazici; ++y) {
            OrtamDegiskeni id(L"OV_YAZICI", std::to_wstring(y).c_str());
            std::wstring satir = L"\"" + std::wstring(exe) + L"\" --gtest_filter=DepoEszamanli.Yazici";
            STARTUPINFOW si{};
            si.cb = sizeof si;
            PROCESS_INFORMATION pi{};
            ASSERT_TRUE(CreateProcessW(exe, satir.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
            cocuklar.push_back(pi);
        }
        int okuma = 0;
        // Reads before checking the writers, so at least one read happens and reading continues
        // until every writer has exited.
        for (;;) {
            const auto belge = dosyaOku(yol);
            ASSERT_FALSE(belge.hata()) << "document missing at read " << okuma << ": " << belge.hata().mesaj();
            ASSERT_TRUE(tamSurum(belge.degerYa({}))) << "torn document at read " << okuma;
            ++okuma;
            bool hepsi = true;
            // A zero timeout only polls whether each writer has ended, without blocking the reads.
            for (const auto& c : cocuklar) hepsi = hepsi && WaitForSingleObject(c.hProcess, 0) == WAIT_OBJECT_0;
            if (hepsi) break;
        }
        for (auto& c : cocuklar) {
            // 99 stays if the exit code cannot be read; a writer whose EXPECT failed exits
            // nonzero.
            DWORD kod = 99;
            GetExitCodeProcess(c.hProcess, &kod);
            EXPECT_EQ(kod, 0u) << "a writer saw a write fail";
            CloseHandle(c.hProcess);
            CloseHandle(c.hThread);
        }
        EXPECT_GT(okuma, 0);
    }
}

}  // namespace
