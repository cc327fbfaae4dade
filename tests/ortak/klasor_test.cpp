/*
 * Checks folder resolution through an injected environment reader, so results do not depend on the
 * machine. The local base comes from LOCALAPPDATA, else from USERPROFILE\AppData\Local, else a
 * relative path. Install, data and single-app folders are built on it. kuruluMu tells whether an
 * executable path is the installed program.
 */
#include <gtest/gtest.h>

#include <map>

#include "ortak/klasor.hpp"

namespace {

// Builds a reader from a map. A missing name reads as an empty string, just like a variable that
// is set but empty.
OrtamOkuyucu ortam(std::map<std::string, std::string> m) {
    return [m](std::string_view ad) {
        const auto it = m.find(std::string(ad));
        return it == m.end() ? std::string() : it->second;
    };
}

TEST(Klasor, Yerel) {
    const struct {
        const char* ad;
        std::map<std::string, std::string> env;
        const char* beklenen;
    } durumlar[] = {
        {"LOCALAPPDATA", {{"LOCALAPPDATA", "C:\\Users\\a\\AppData\\Local"}, {"USERPROFILE", "D:\\x"}}, "C:\\Users\\a\\AppData\\Local"},
        {"LOCALAPPDATA empty counts as unset", {{"LOCALAPPDATA", ""}, {"USERPROFILE", "D:\\Profil"}}, "D:\\Profil\\AppData\\Local"},
        {"no profile either: relative", {}, "AppData\\Local"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(yerel(ortam(d.env)), d.beklenen);
    }
}

TEST(Klasor, Klasorler) {
    const auto o = ortam({{"LOCALAPPDATA", "C:\\Users\\Ayşe\\AppData\\Local"}});
    EXPECT_EQ(kurulumKlasoru(o), "C:\\Users\\Ayşe\\AppData\\Local\\Programs\\ORVIKA");
    EXPECT_EQ(veriKlasoru(o), "C:\\Users\\Ayşe\\AppData\\Local\\ORVIKA\\Veri");
    EXPECT_EQ(tekilKlasor(o, "raflin"), "C:\\Users\\Ayşe\\AppData\\Local\\Programs\\ORVIKA-raflin");
    // The file name is upper-cased with hyphens dropped: "a-b-c" gives "ABC.exe".
    EXPECT_EQ(tekilDosya("raflin"), "RAFLIN.exe");
    EXPECT_EQ(tekilDosya("a-b-c"), "ABC.exe");
}

TEST(Klasor, KuruluMu) {
    const auto o = ortam({{"LOCALAPPDATA", "C:\\Users\\Ayşe\\AppData\\Local"}});
    EXPECT_TRUE(kuruluMu(o, "C:\\Users\\Ayşe\\AppData\\Local\\Programs\\ORVIKA\\ORVIKA.exe"));
    // The comparison ignores case, including the non-ASCII letters in the user name.
    EXPECT_TRUE(kuruluMu(o, "c:\\users\\AYŞE\\appdata\\local\\programs\\orvika\\ORVIKA.exe"));
    EXPECT_FALSE(kuruluMu(o, "C:\\Users\\Ayşe\\Downloads\\ORVIKA.exe"));
    // Only the executable directly in the install folder counts, not one in a subfolder. An absent
    // path gives false.
    EXPECT_FALSE(kuruluMu(o, "C:\\Users\\Ayşe\\AppData\\Local\\Programs\\ORVIKA\\alt\\ORVIKA.exe"));
    EXPECT_FALSE(kuruluMu(o, std::nullopt));
}

}  // namespace
