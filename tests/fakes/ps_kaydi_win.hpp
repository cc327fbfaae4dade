#pragma once
// Test helpers for installation and removal: a recording PowerShell's runs and a fixture with a
// temporary profile (local and roaming application data, home with a Desktop).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "fakes/sahte_istemci_win.hpp"
#include "install/kabuk.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"

// The runs recorded so far (PowerShell's, or another recording double's): each run's arguments. Every script must start
// with the stop-on-error preference; it is checked here and taken off, so that tests compare the
// script as it was built.
class Kayit {
public:
    explicit Kayit(std::string yol) : yol_(std::move(yol)) { DeleteFileW(genis(yol_)->c_str()); }
    std::vector<std::vector<std::string>> calismalar() {
        std::vector<std::vector<std::string>> out;
        const std::string s = dosyaOku(yol_).degerYa({});
        std::vector<std::string> cur;
        for (size_t i = 0; i < s.size();) {
            const size_t sat = s.find('\n', i);
            const std::string bas = s.substr(i, sat - i);
            if (bas == "--") {
                if (cur.size() == 6 && cur[4] == "-Command") {
                    EXPECT_EQ(cur[5].rfind(kPsBasi, 0), 0u) << cur[5];
                    if (cur[5].rfind(kPsBasi, 0) == 0) cur[5].erase(0, kPsBasi.size());
                }
                out.push_back(cur);
                cur.clear();
                i = sat + 1;
                continue;
            }
            const size_t n = std::stoul(bas);
            cur.push_back(s.substr(sat + 1, n));
            i = sat + 1 + n + 1;
        }
        return out;
    }

private:
    std::string yol_;
};

// Reads every single-quoted literal of a script back into its value.
std::vector<std::string> literaller(const std::string& s) {
    auto tirnakMi = [&](size_t i) -> size_t {  // length of a quote character at i, 0 if none
        if (s[i] == '\'') return 1;
        if (i + 2 < s.size() && s[i] == '\xE2' && s[i + 1] == '\x80' && s[i + 2] >= '\x98' && s[i + 2] <= '\x9B') return 3;
        return 0;
    };
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t q = tirnakMi(i);
        if (!q) {
            ++i;
            continue;
        }
        std::string deger;
        i += q;
        for (;;) {
            const size_t t = tirnakMi(i);
            if (t) {
                if (tirnakMi(i + t) == t && s.compare(i, t, s, i + t, t) == 0) {  // doubled: one character
                    deger += s.substr(i, t);
                    i += 2 * t;
                    continue;
                }
                i += t;
                break;
            }
            deger += s[i++];
        }
        out.push_back(deger);
    }
    return out;
}

class KurulumTesti : public testing::Test {
protected:
    void SetUp() override {
        const auto kok = std::filesystem::temp_directory_path() /
                         ("ov-tekil-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(kok);
        std::filesystem::create_directories(kok / "ev" / "Desktop");
        kok_ = yolMetni(kok);
        ortamAyarla("LOCALAPPDATA", kok_ + "\\yerel");
        ortamAyarla("APPDATA", kok_ + "\\dolasan");
        ortamAyarla("USERPROFILE", kok_ + "\\ev");
        ortamAyarla("SAHTE_BICIM", "uzunluk");
        ortamAyarla("SAHTE_KAYIT", kok_ + "\\ps.txt");
        kayit_ = std::make_unique<Kayit>(kok_ + "\\ps.txt");
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"SAHTE_CIKIS", nullptr);
        SetEnvironmentVariableW(L"SAHTE_BICIM", nullptr);
    }
    const std::vector<std::string> onek_ = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-Command"};
    std::string kok_;
    std::unique_ptr<Kayit> kayit_;
};

// Answers the next message box of the given thread with OK, keeping its caption and text.
class KutuYanitlayici {
public:
    explicit KutuYanitlayici(DWORD is = GetCurrentThreadId()) : is_(is), gozcu_([this] { calis(); }) {}
    ~KutuYanitlayici() {
        bitti_ = true;
        gozcu_.join();
    }
    std::string baslik, metin;

private:
    void calis() {
        while (!bitti_) {
            HWND kutu = nullptr;
            EnumThreadWindows(
                is_,
                [](HWND h, LPARAM l) -> BOOL {
                    wchar_t sinif[32] = {};
                    GetClassNameW(h, sinif, 32);
                    if (std::wstring(sinif) != L"#32770" || !IsWindowVisible(h)) return TRUE;
                    *reinterpret_cast<HWND*>(l) = h;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&kutu));
            if (kutu) {
                wchar_t t[1024] = {};
                GetWindowTextW(kutu, t, 1024);
                baslik = dar(t);
                GetDlgItemTextW(kutu, 0xFFFF, t, 1024);
                metin = dar(t);
                PostMessageW(kutu, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(kutu, IDOK)));
                return;
            }
            Sleep(20);
        }
    }
    DWORD is_;
    std::atomic<bool> bitti_{false};
    std::thread gozcu_;
};
