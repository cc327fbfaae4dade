#pragma once
// Driving another program of ours under Wine: starting it, and answering its message boxes.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakes/sahte_istemci_win.hpp"

struct Kutu {
    std::string baslik, metin;
};

// Waits for a message box of the process (any when pid is 0), reads it, presses `dugme`.
inline std::optional<Kutu> kutuyuYanitla(DWORD pid, int dugme) {
    for (int i = 0; i < 600; ++i) {
        HWND kutu = nullptr;
        if (pid) {
            kutu = surecPenceresi(pid, L"#32770");
        } else {
            kutu = FindWindowW(L"#32770", nullptr);
        }
        if (kutu) {
            wchar_t t[2048] = {};
            Kutu k;
            GetWindowTextW(kutu, t, 2048);
            k.baslik = dar(t);
            GetDlgItemTextW(kutu, 0xFFFF, t, 2048);
            k.metin = dar(t);
            PostMessageW(kutu, WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(kutu, dugme)));
            for (int b = 0; b < 200 && IsWindow(kutu); ++b) Sleep(25);  // gone before the next one is looked for
            return k;
        }
        Sleep(50);
    }
    return std::nullopt;
}

struct Surec {
    PROCESS_INFORMATION pi{};
    Surec(const std::string& exe, const std::string& argumanlar = "") {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        auto satir = genis("\"" + exe + "\"" + (argumanlar.empty() ? "" : " " + argumanlar));
        EXPECT_TRUE(CreateProcessW(genis(exe)->c_str(), satir->data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    }
    DWORD bitir() {
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
        DWORD kod = 99;
        GetExitCodeProcess(pi.hProcess, &kod);
        return kod;
    }
    ~Surec() {
        TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
};
