// Without a native window the window-only operations have nothing to act on.
#include "ortak/surec.hpp"
#include "window/pencere_islemleri.hpp"

bool tamEkranDegistir(void*) { return false; }
bool tamEkranMi() { return false; }
void koyuBaslik(void*) {}
void simgeAta(void*, const std::string&) {}
void kucult(void*) {}
std::function<bool(void*)> yerlesimYukle(const std::string&) { return {}; }
void yerlesimIzle(const std::string&, void*, std::shared_ptr<DurSinyali>, int) {}
void disariAc(const std::string& adres) { (void)surecBaslat("xdg-open", {adres}); }
