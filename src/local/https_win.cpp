#include <windows.h>
#include <winhttp.h>

#include "local/erp.hpp"
#include "ortak/win.hpp"

namespace {

struct HttpTutamac {
    HINTERNET h = nullptr;
    ~HttpTutamac() {
        if (h) WinHttpCloseHandle(h);
    }
};

std::string winhttpHatasi(const char* islem) {
    const DWORD kod = GetLastError();
    wchar_t* tampon = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   GetModuleHandleW(L"winhttp.dll"), kod, 0, reinterpret_cast<LPWSTR>(&tampon), 0, nullptr);
    std::string metin = n ? dar(std::wstring_view(tampon, n)) : std::string();
    if (tampon) LocalFree(tampon);
    while (!metin.empty() && (metin.back() == '\n' || metin.back() == '\r' || metin.back() == ' ')) metin.pop_back();
    return std::string(islem) + ": " + (metin.empty() ? "" : metin + " ") + "(" + std::to_string(kod) + ")";
}

}  // namespace

Sonuc<HttpsYanit> httpsPost(const std::string& adres, const std::string& govde, int saniye, std::size_t sinir) {
    const auto g = genis(adres);
    if (!g) return {{}, Hata::yeni("invalid address")};
    URL_COMPONENTS p{};
    p.dwStructSize = sizeof p;
    wchar_t ana[256], yol[2048];
    p.lpszHostName = ana;
    p.dwHostNameLength = 256;
    p.lpszUrlPath = yol;
    p.dwUrlPathLength = 2048;
    if (!WinHttpCrackUrl(g->c_str(), 0, 0, &p)) return {{}, Hata::yeni(winhttpHatasi("WinHttpCrackUrl"))};

    HttpTutamac oturum{WinHttpOpen(L"ORVIKA-Masaustu/1.2.0", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0)};
    if (!oturum.h) return {{}, Hata::yeni(winhttpHatasi("WinHttpOpen"))};
    const int ms = saniye * 1000;
    WinHttpSetTimeouts(oturum.h, ms, ms, ms, ms);
    HttpTutamac baglanti{WinHttpConnect(oturum.h, ana, p.nPort, 0)};
    if (!baglanti.h) return {{}, Hata::yeni(winhttpHatasi("WinHttpConnect"))};
    HttpTutamac istek{WinHttpOpenRequest(baglanti.h, L"POST", yol, nullptr, WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                         p.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0)};
    if (!istek.h) return {{}, Hata::yeni(winhttpHatasi("WinHttpOpenRequest"))};
    // The session time-outs alone do not bound the wait for the answer everywhere.
    DWORD bekleme = static_cast<DWORD>(ms);
    WinHttpSetOption(istek.h, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &bekleme, sizeof bekleme);
    const ULONGLONG son = GetTickCount64() + static_cast<ULONGLONG>(ms);

    if (!WinHttpSendRequest(istek.h, L"Content-Type: application/json\r\n", static_cast<DWORD>(-1), const_cast<char*>(govde.data()),
                            static_cast<DWORD>(govde.size()), static_cast<DWORD>(govde.size()), 0) ||
        !WinHttpReceiveResponse(istek.h, nullptr))
        return {{}, Hata::yeni(winhttpHatasi("HTTPS"))};

    HttpsYanit y;
    DWORD durum = 0, boy = sizeof durum;
    WinHttpQueryHeaders(istek.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX, &durum, &boy,
                        WINHTTP_NO_HEADER_INDEX);
    y.durum = durum;
    // Body: up to the limit and within the whole exchange's time; a read failure ends it there.
    char tampon[65536];
    while (y.govde.size() < sinir && GetTickCount64() < son) {
        DWORD okunan = 0;
        const DWORD iste = static_cast<DWORD>(std::min<std::size_t>(sizeof tampon, sinir - y.govde.size()));
        if (!WinHttpReadData(istek.h, tampon, iste, &okunan) || okunan == 0) break;
        y.govde.append(tampon, okunan);
    }
    return {std::move(y), {}};
}
