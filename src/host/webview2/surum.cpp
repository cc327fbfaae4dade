#include "host/webview2/yukleyici.hpp"

int anaSurum(const std::string& surum) {
    int ana = 0;
    for (char c : surum) {
        if (c < '0' || c > '9') break;
        ana = ana * 10 + (c - '0');
        if (ana > 1000000) break;  // no runtime has such a version; stop before overflow
    }
    return ana;
}

bool calismaZamaniYeniMi() {
    const auto s = GetInstalledVersion();
    if (s.hata() || s.deger().empty()) return false;
    return anaSurum(s.deger()) >= 100;
}
