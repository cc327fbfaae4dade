/*
 * Checks how local pages are assembled. yerelSayfa gives the kiosk page for "tarvik", and every
 * other key tried here, including an empty one and upper case, gives the RAFLİN page. Each page
 * must embed the shared library exactly once inside a script tag, with its placeholder replaced.
 * Each page's own scripts and styles are in line, and the library runs before the page's own
 * setup. The kiosk page also carries the PIN fixed at build time.
 */
#include <gtest/gtest.h>

#include "local/yerel_pencere.hpp"
#include "ortak/gomulu.hpp"
#include "startup/ayarlar.hpp"

namespace {

// Counts occurrences, including overlapping ones, since each search restarts one byte past the
// last match. For example, "aaa" contains "aa" twice.
size_t say(const std::string& s, const std::string& p) {
    size_t n = 0;
    for (size_t i = s.find(p); i != std::string::npos; i = s.find(p, i + 1)) ++n;
    return n;
}

TEST(YerelPencere, SayfaSecimiVeKutuphane) {
    const std::string kutuphane = ortakKutuphane();
    EXPECT_NE(kutuphane.find("__msKabuk = true"), std::string::npos);
    const std::string kiosk = yerelSayfa("tarvik");
    EXPECT_NE(kiosk.find("<title>TARVİK Kiosk</title>"), std::string::npos);
    for (const char* anahtar : {"raflin", "", "velis", "TARVIK"}) {
        SCOPED_TRACE(anahtar);
        EXPECT_NE(yerelSayfa(anahtar).find("<title>RAFLİN</title>"), std::string::npos);
    }
    for (const auto& sayfa : {kiosk, yerelSayfa("raflin")}) {
        EXPECT_EQ(say(sayfa, kutuphane), 1u);
        EXPECT_NE(sayfa.find("<script>" + kutuphane + "</script>"), std::string::npos);
        EXPECT_EQ(say(sayfa, "{{ORTAK}}"), 0u);
        // The page's own scripts and style sheet are put in line: the window loads nothing else.
        EXPECT_EQ(say(sayfa, "<script src="), 0u);
        EXPECT_EQ(say(sayfa, "<link rel=\"stylesheet\""), 0u);
        EXPECT_GE(say(sayfa, "<style>"), 1u);
        // Whichever of TAR or RAF the page sets up, the shared library's marker must come before
        // it.
        EXPECT_LT(sayfa.find("__msKabuk = true"),
                  sayfa.find("kok.TAR = {") == std::string::npos ? sayfa.find("kok.RAF = {") : sayfa.find("kok.TAR = {"));
    }
    EXPECT_NE(kiosk.find("window.TARVIK_FABRIKA_PIN = \"" OV_KIOSK_PIN "\""), std::string::npos);
    EXPECT_EQ(say(kiosk, "{{FABRIKA_PIN}}"), 0u);
}

}  // namespace
