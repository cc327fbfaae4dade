#pragma once
// Fetching a store's product list from the ERP service (VELİS) with a connection code.
#include <cstddef>
#include <string>

#include "ortak/hata.hpp"

inline constexpr int kErpSureSiniri = 40;                 // seconds for the whole exchange
inline constexpr std::size_t kErpGovdeSiniri = 31457280;  // 30 MiB

struct HttpsYanit {
    long durum = 0;
    std::string govde;  // at most the limit; longer bodies are cut
};

// One HTTPS POST with Content-Type application/json; certificate checks on. An error means no
// answer arrived (name look-up, connection, TLS, time-out).
Sonuc<HttpsYanit> httpsPost(const std::string& adres, const std::string& govde, int saniye, std::size_t sinir);

// The result text for the page: always one JSON object with at least "ok".
std::string erpCek(const std::string& kod);
// The same against a given service address (tests stand their own service here).
std::string erpCek(const std::string& kod, const std::string& servisAdresi, int saniye = kErpSureSiniri);
// "https://velis.<domain>/api/urun-listesi": the VELİS web application's host.
std::string erpAdresi();
