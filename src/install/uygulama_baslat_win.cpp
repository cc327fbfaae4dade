#include "install/baslatici.hpp"
#include "ortak/surec.hpp"

void uygulamaBaslat(const std::string& program, const std::string& anahtar) { (void)surecBaslat(program, {"--uygulama", anahtar}); }
