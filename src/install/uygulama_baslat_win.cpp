#include "install/baslatici.hpp"
#include "ortak/surec.hpp"

// The native host always opens its windows (only the portable host prints addresses).
void uygulamaBaslat(const std::string& program, const std::string& anahtar, bool) { (void)surecBaslat(program, {"--uygulama", anahtar}); }
