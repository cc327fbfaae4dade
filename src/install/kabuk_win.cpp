/*
 * Runs PowerShell scripts on Windows in a hidden process with no console, its standard streams
 * tied to the null device. ps waits for the process and turns a nonzero exit status into an error,
 * while psBaslat starts it and lets it run on alone.
 */
#include <windows.h>

#include "install/kabuk.hpp"
#include "ortak/komut.hpp"
#include "ortak/surec.hpp"
#include "ortak/win.hpp"

namespace {

// A hidden PowerShell with its standard handles on the null device; the process handle, or an error.
Sonuc<HANDLE> powershellBaslat(const std::string& betik) {
    const auto yol = programBul("powershell");
    if (yol.hata()) return {nullptr, yol.hata()};
    const std::vector<std::string> argumanlar = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy",
                                                 "Bypass",     "-Command",        psBetigi(betik)};
    const auto uygulama = genis(yol.deger());
    auto satir = genis(komutSatiri("powershell", argumanlar));
    if (!uygulama || !satir) return {nullptr, Hata::yeni("script contains NUL")};
    // Windows allows 32767 characters; a longer line would reach PowerShell cut off.
    if (satir->size() >= 32767) return {nullptr, Hata::yeni("the script is too long for one PowerShell command line")};
    // The handle is made inheritable and CreateProcessW passes TRUE for inheritance, so the child
    // can use the NUL handle for all three standard streams.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    Tutamac bos(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    si.wShowWindow = SW_HIDE;
    si.hStdInput = si.hStdOutput = si.hStdError = bos.get();
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(uygulama->c_str(), satir->data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return {nullptr, Hata::yeni("PowerShell could not be started: error " + std::to_string(GetLastError()))};
    // Only the process handle is needed, so the thread handle is closed at once.
    CloseHandle(pi.hThread);
    return {pi.hProcess, {}};
}

}  // namespace

Hata ps(const std::string& betik) {
    const auto s = powershellBaslat(betik);
    if (s.hata()) return s.hata();
    Tutamac surec(s.deger());
    WaitForSingleObject(surec.get(), INFINITE);
    // Starts at 1 so that a failed GetExitCodeProcess still counts as failure.
    DWORD kod = 1;
    GetExitCodeProcess(surec.get(), &kod);
    return kod == 0 ? Hata{} : Hata::yeni("exit status " + std::to_string(kod));
}

Hata psBaslat(const std::string& betik) {
    const auto s = powershellBaslat(betik);
    if (s.hata()) return s.hata();
    // Closing the handle does not stop the process; it keeps running after this returns.
    CloseHandle(s.deger());
    return {};
}

bool kurulumDestekleniyor() { return true; }
