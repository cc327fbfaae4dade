// Recording double of a system program (rundll32, powershell, explorer): appends its arguments,
// as CommandLineToArgvW splits them, to the file named by SAHTE_KAYIT: one UTF-8 line per
// argument, then a line "--". With SAHTE_BICIM=uzunluk each argument is written as its byte
// length, a line feed and its bytes (for arguments with line breaks). It ends with the exit code
// in SAHTE_CIKIS (0 when unset).
// As PowerShell, with SAHTE_PS_HATA set: the statement of the -Command script that contains that
// text fails. As in PowerShell, the script then ends with status 1 when it asked to stop on errors
// ($ErrorActionPreference='Stop' at its start) or when that statement is its last; otherwise the
// failure goes unnoticed and the status is 0.
#include <windows.h>
#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t yol[1024];
    if (!GetEnvironmentVariableW(L"SAHTE_KAYIT", yol, 1024)) return 3;
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    wchar_t bicim[32] = {}, cikis[32] = {};
    const bool uzunluk = GetEnvironmentVariableW(L"SAHTE_BICIM", bicim, 32) && std::wstring(bicim) == L"uzunluk";
    const int kod = GetEnvironmentVariableW(L"SAHTE_CIKIS", cikis, 32) ? _wtoi(cikis) : 0;
    std::string metin;
    for (int i = 1; i < n; ++i) {
        const int k = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(k > 0 ? k - 1 : 0, '\0');
        if (k > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, a.data(), k, nullptr, nullptr);
        metin += (uzunluk ? std::to_string(a.size()) + "\n" : std::string()) + a + "\n";
    }
    metin += "--\n";
    wchar_t hata[512] = {};
    int sonuc = kod;
    if (GetEnvironmentVariableW(L"SAHTE_PS_HATA", hata, 512)) {
        for (int i = 1; i + 1 < n; ++i) {
            if (std::wstring(argv[i]) != L"-Command") continue;
            const std::wstring betik = argv[i + 1];
            const size_t yer = betik.find(hata);
            if (yer == std::wstring::npos) break;
            const bool dur = betik.rfind(L"$ErrorActionPreference='Stop';", 0) == 0;
            std::wstring kalan = betik.substr(yer);
            while (!kalan.empty() && (kalan.back() == L';' || kalan.back() == L' ')) kalan.pop_back();
            const bool sonuncu = kalan.find(L';') == std::wstring::npos;
            sonuc = dur || sonuncu ? 1 : 0;
        }
    }
    HANDLE h = CreateFileW(yol, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 4;
    DWORD yazilan = 0;
    WriteFile(h, metin.data(), static_cast<DWORD>(metin.size()), &yazilan, nullptr);
    CloseHandle(h);
    return sonuc;
}
