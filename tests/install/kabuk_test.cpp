/*
 * Checks the PowerShell quoting helper and the shortcut statement builder against exact expected
 * strings. tekTirnak wraps a value in single quotes and doubles each plain or typographic single
 * quote, while double quotes, dollar signs, backticks, newlines and emoji pass unchanged; kisayol
 * is compared whole, then in its empty-argument and root-folder cases.
 */
#include <gtest/gtest.h>

#include "install/kabuk.hpp"

namespace {

TEST(Kabuk, TekTirnak) {
    const struct {
        const char *girdi, *beklenen;
    } durumlar[] = {
        {"Kim'in", "'Kim''in'"},
        {"a\"b$c`d;e&f%g%!h!", "'a\"b$c`d;e&f%g%!h!'"},
        {"", "''"},
        {"O\u2019Brien", "'O\u2019\u2019Brien'"},
        {"\u2018\u2019\u201a\u201b", "'\u2018\u2018\u2019\u2019\u201a\u201a\u201b\u201b'"},
        {"\u201c\u201d", "'\u201c\u201d'"},  // typographic double quotes end nothing here
        {"İı\n😀", "'İı\n😀'"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        EXPECT_EQ(tekTirnak(d.girdi), d.beklenen);
    }
}

TEST(Kabuk, KisayolOrnegi) {
    EXPECT_EQ(kisayol("C:\\S\\A.lnk", "C:\\P\\X.exe", "--uygulama derso", "C:\\P\\derso.ico", "Kim'in"),
              "$k=$w.CreateShortcut('C:\\S\\A.lnk');$k.TargetPath='C:\\P\\X.exe';$k.Arguments='--uygulama derso';"
              "$k.IconLocation='C:\\P\\derso.ico,0';$k.Description='Kim''in';$k.WorkingDirectory='C:\\P';$k.Save();");
    // The target sits at the drive root, so the working directory keeps its trailing backslash and
    // the arguments literal stays present but empty.
    const std::string kok = kisayol("C:\\S\\B.lnk", "C:\\X.exe", "", "C:\\i.ico", "d");
    EXPECT_NE(kok.find("$k.Arguments='';"), std::string::npos);
    EXPECT_NE(kok.find("$k.WorkingDirectory='C:\\';"), std::string::npos);
}

}  // namespace
