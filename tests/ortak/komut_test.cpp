/*
 * Checks Windows argument quoting. Arguments without spaces, tabs or quotes stay as they are, and
 * the rest are quoted. Inner quotes get a backslash, and backslashes are doubled only before a
 * quote or the closing quote. komutSatiri quotes the program path and joins everything with
 * spaces.
 */
#include <gtest/gtest.h>

#include "ortak/komut.hpp"

namespace {

TEST(Komut, ArgumanTirnaklama) {
    const struct {
        std::string girdi, beklenen;
    } durumlar[] = {
        {"url.dll,FileProtocolHandler", "url.dll,FileProtocolHandler"},
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\Program Files\\", R"("C:\Program Files\\")"},
        {"a\\\\\"b", R"("a\\\\\"b")"},
        {"no\\trailing\\quote", "no\\trailing\\quote"},
        {"tab\there", "\"tab\there\""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        EXPECT_EQ(komutArgumani(d.girdi), d.beklenen);
    }
    EXPECT_EQ(komutSatiri("C:\\Win dows\\rundll32.exe", {"url.dll,FileProtocolHandler", "https://a/?b=1&c"}),
              "\"C:\\Win dows\\rundll32.exe\" url.dll,FileProtocolHandler https://a/?b=1&c");
}

}  // namespace
