// Recording double of a system program (rundll32, later powershell, explorer, cmd): appends its
// arguments, as CommandLineToArgvW splits them, to the file named by SAHTE_KAYIT: one UTF-8
// line per argument, then a line "--".
#include <windows.h>
#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t yol[1024];
    if (!GetEnvironmentVariableW(L"SAHTE_KAYIT", yol, 1024)) return 3;
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    std::string metin;
    for (int i = 1; i < n; ++i) {
        char tampon[4096];
        const int k = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, tampon, sizeof tampon, nullptr, nullptr);
        metin += std::string(tampon, k > 0 ? k - 1 : 0) + "\n";
    }
    metin += "--\n";
    HANDLE h = CreateFileW(yol, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 4;
    DWORD yazilan = 0;
    WriteFile(h, metin.data(), static_cast<DWORD>(metin.size()), &yazilan, nullptr);
    CloseHandle(h);
    return 0;
}
