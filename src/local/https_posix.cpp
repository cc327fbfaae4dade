/*
 * Posts a JSON body with libcurl and collects the answer into a bounded string. A write callback
 * caps the body, and curl's result code together with the HTTP status decides whether the caller
 * gets an error or a possibly cut answer.
 */
#include <curl/curl.h>

#include <mutex>

#include "local/erp.hpp"

namespace {

struct Toplayici {
    std::string* govde;
    std::size_t sinir;
};

// Appends what fits under the limit; returning less than it got makes curl stop with a write
// error. With limit 10, 8 bytes kept and 5 arriving, 2 are kept and 0 is returned.
size_t yaz(char* veri, size_t boyut, size_t adet, void* kullanici) {
    auto* t = static_cast<Toplayici*>(kullanici);
    const size_t n = boyut * adet;
    const size_t yer = t->sinir - t->govde->size();
    if (n > yer) {
        t->govde->append(veri, yer);
        return 0;  // stops the transfer; what was read is used
    }
    t->govde->append(veri, n);
    return n;
}

}  // namespace

Sonuc<HttpsYanit> httpsPost(const std::string& adres, const std::string& govde, int saniye, std::size_t sinir) {
    static std::once_flag bir;
    // curl_global_init is not thread-safe, so it runs once for the process.
    std::call_once(bir, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* c = curl_easy_init();
    if (!c) return {{}, Hata::yeni("HTTP istemcisi başlatılamadı")};
    HttpsYanit y;
    Toplayici t{&y.govde, sinir};
    char hata[CURL_ERROR_SIZE] = {};
    curl_slist* basliklar = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(c, CURLOPT_URL, adres.c_str());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, govde.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(govde.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(saniye));
    // Keeps curl from using signals for its time-outs, which calls from several threads need.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, yaz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hata);
    const CURLcode r = curl_easy_perform(c);
    long durum = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);
    curl_slist_free_all(basliklar);
    curl_easy_cleanup(c);
    // The whole exchange's deadline is an error even when a trickling answer had begun.
    if (r == CURLE_OPERATION_TIMEDOUT) return {{}, Hata::yeni("süre doldu (" + std::to_string(saniye) + " sn)")};
    // Once an answer has begun, a failure while reading its body only ends the body there.
    if (r != CURLE_OK && durum == 0) {
        return {{}, Hata::yeni(hata[0] ? hata : curl_easy_strerror(r))};
    }
    y.durum = durum;
    return {std::move(y), {}};
}
