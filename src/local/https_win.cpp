#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        GetModuleHandleW(L"winhttp.dll"), kod, 0, reinterpret_cast<LPWSTR>(&tampon), 0, nullptr);
    std::string metin = n ? dar(std::wstring_view(tampon, n)) : std::string();
    if (tampon) LocalFree(tampon);
    while (!metin.empty() && (metin.back() == '\n' || metin.back() == '\r' || metin.back() == ' ')) metin.pop_back();
    return std::string(islem) + ": " + (metin.empty() ? "" : metin + " ") + "(" + std::to_string(kod) + ")";
}

}  // namespace

namespace {

// One exchange, run on a task of its own so that the caller can keep the whole deadline.
struct Istek {
    std::mutex m;
    std::condition_variable cv;
    bool bitti = false;
    HINTERNET tutamac = nullptr;  // the request, for closing it at the deadline
    bool kapatildi = false;       // closed by the waiting caller: not to be closed again
    Sonuc<HttpsYanit> sonuc;
};

Sonuc<HttpsYanit> gonder(Istek& durum, const std::string& adres, const std::string& govde, int ms, std::size_t sinir) {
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

    HttpTutamac oturum{
        WinHttpOpen(L"ORVIKA-Masaustu/1.2.0", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0)};
    if (!oturum.h) return {{}, Hata::yeni(winhttpHatasi("WinHttpOpen"))};
    WinHttpSetTimeouts(oturum.h, ms, ms, ms, ms);
    HttpTutamac baglanti{WinHttpConnect(oturum.h, ana, p.nPort, 0)};
    if (!baglanti.h) return {{}, Hata::yeni(winhttpHatasi("WinHttpConnect"))};
    HttpTutamac istek{WinHttpOpenRequest(baglanti.h, L"POST", yol, nullptr, WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                         p.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0)};
    if (!istek.h) return {{}, Hata::yeni(winhttpHatasi("WinHttpOpenRequest"))};
    // The session time-outs alone do not bound the wait for the answer everywhere.
    DWORD bekleme = static_cast<DWORD>(ms);
    WinHttpSetOption(istek.h, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &bekleme, sizeof bekleme);
    {
        std::lock_guard<std::mutex> k(durum.m);
        durum.tutamac = istek.h;
    }
    struct Birak {
        Istek& d;
        HttpTutamac& t;
        ~Birak() {
            std::lock_guard<std::mutex> k(d.m);
            if (d.kapatildi) t.h = nullptr;
            d.tutamac = nullptr;
        }
    } birak{durum, istek};

    if (!WinHttpSendRequest(istek.h, L"Content-Type: application/json\r\n", static_cast<DWORD>(-1), const_cast<char*>(govde.data()),
                            static_cast<DWORD>(govde.size()), static_cast<DWORD>(govde.size()), 0) ||
        !WinHttpReceiveResponse(istek.h, nullptr))
        return {{}, Hata::yeni(winhttpHatasi("HTTPS"))};

    HttpsYanit y;
    DWORD kod = 0, boy = sizeof kod;
    WinHttpQueryHeaders(istek.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX, &kod, &boy,
                        WINHTTP_NO_HEADER_INDEX);
    y.durum = kod;
    // Body: up to the limit; a read failure ends it there.
    char tampon[65536];
    while (y.govde.size() < sinir) {
        DWORD okunan = 0;
        const DWORD iste = static_cast<DWORD>(std::min<std::size_t>(sizeof tampon, sinir - y.govde.size()));
        if (!WinHttpReadData(istek.h, tampon, iste, &okunan) || okunan == 0) break;
        y.govde.append(tampon, okunan);
    }
    return {std::move(y), {}};
}

}  // namespace

Sonuc<HttpsYanit> httpsPost(const std::string& adres, const std::string& govde, int saniye, std::size_t sinir) {
    // WinHTTP's time-outs are per phase: a server that trickles a byte now and then keeps a
    // request alive for ever, and closing its handle does not end a blocked call everywhere. So
    // the exchange runs on a task of its own and the caller waits for it only until the deadline;
    // a task left behind ends with its own time-outs and drops its answer.
    const int ms = saniye * 1000;
    auto durum = std::make_shared<Istek>();
    std::thread([durum, adres, govde, ms, sinir] {
        auto s = gonder(*durum, adres, govde, ms, sinir);
        std::lock_guard<std::mutex> k(durum->m);
        durum->sonuc = std::move(s);
        durum->bitti = true;
        durum->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> k(durum->m);
    if (durum->cv.wait_for(k, std::chrono::milliseconds(ms), [&] { return durum->bitti; })) return std::move(durum->sonuc);
    if (durum->tutamac) {
        WinHttpCloseHandle(durum->tutamac);  // where it works, this ends the task at once
        durum->kapatildi = true;
    }
    return {{}, Hata::yeni("süre doldu (" + std::to_string(saniye) + " sn)")};
}
