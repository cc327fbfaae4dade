#include "local/depo.hpp"
#include "ortak/surec.hpp"

// Starts Explorer with the file selected in its folder, without waiting.
void dosyayiGoster(const std::string& yol) { (void)surecBaslat("explorer", {"/select,", yol}); }
