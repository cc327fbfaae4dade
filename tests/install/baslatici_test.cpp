#include <gtest/gtest.h>

#include "install/baslatici.hpp"
#include "ortak/gomulu.hpp"

namespace {

TEST(Baslatici, SablonTekGecisteDoldurulur) {
    const std::string s = baslaticiSayfasi();
    EXPECT_EQ(s.find("{{UYGULAMALAR}}"), std::string::npos);
    EXPECT_EQ(s.find("{{SIMGELER}}"), std::string::npos);
    EXPECT_NE(
        s.find(
            R"(var U = [{"anahtar":"velis","ad":"VELİS","aciklama":"Ön muhasebe, stok, e-Fatura ve kasa","adres":"https://velis.orvika.example/","grup":"İşletme"},)"),
        std::string::npos);
    EXPECT_NE(s.find(R"(var S = {"velis":"data:image/png;base64,iVBORw0KGgo)"), std::string::npos);
    EXPECT_EQ(s.find("\"raflin\":"), std::string::npos);  // local programs are not in the launcher
    // The script element holds no markup characters from the catalogue.
    const size_t u = s.find("var U = "), son = s.find(";", u);
    const std::string katalog = s.substr(u, son - u);
    EXPECT_EQ(katalog.find_first_of("<>&"), std::string::npos);
}

}  // namespace
