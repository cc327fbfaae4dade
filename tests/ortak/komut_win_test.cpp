// The quoting must come back exactly through the system's own command-line splitter.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "ortak/komut.hpp"
#include "ortak/surec.hpp"
#include "ortak/win.hpp"

namespace {

// The splitter must give back each argument exactly. This adds a UNC path ending in a backslash, a
// lone quote, a lone backslash, non-ASCII text passed through genis and dar, and shell-special
// characters that quoting leaves alone.
TEST(KomutWin, CommandLineToArgvWGeriVerir) {
    const std::vector<std::string> argumanlar = {"url.dll,FileProtocolHandler",
                                                 "",
                                                 "a b",
                                                 "say \"hi\"",
                                                 "C:\\Program Files\\",
                                                 "a\\\\\"b",
                                                 "\\\\srv\\pay\\",
                                                 "tab\there",
                                                 "ş İ 😀",
                                                 "\"",
                                                 "\\",
                                                 "%OS%",
                                                 "&|<>^"};
    // The program path contains a space, so it must be quoted for the first split to land
    // correctly.
    const auto satir = genis(komutSatiri("C:\\Program Files\\x.exe", argumanlar));
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(satir->c_str(), &n);
    ASSERT_NE(argv, nullptr);
    // The count is the arguments plus the program only if every argument and the program split
    // apart correctly.
    ASSERT_EQ(n, static_cast<int>(argumanlar.size()) + 1);
    EXPECT_EQ(dar(argv[0]), "C:\\Program Files\\x.exe");
    for (size_t i = 0; i < argumanlar.size(); ++i) EXPECT_EQ(dar(argv[i + 1]), argumanlar[i]) << i;
    // The splitter's array is released with LocalFree.
    LocalFree(argv);
}

TEST(KomutWin, ProgramPathIleBulunurGecerliKlasordeAranmaz) {
    wchar_t gecici[MAX_PATH];
    GetTempPathW(MAX_PATH, gecici);
    const std::string kok = dar(gecici) + "ov-programbul";
    const std::string yolKlasoru = kok + "\\yol", gecerli = kok + "\\gecerli";
    CreateDirectoryW(genis(kok)->c_str(), nullptr);
    CreateDirectoryW(genis(yolKlasoru)->c_str(), nullptr);
    CreateDirectoryW(genis(gecerli)->c_str(), nullptr);
    for (const std::string& dosya : {yolKlasoru + "\\ornek.exe", gecerli + "\\sadece.exe"}) {
        HANDLE h = CreateFileW(genis(dosya)->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    }
    // PATH starts with a relative entry before the folder that holds ornek.exe, so the search must
    // get past that entry.
    SetEnvironmentVariableW(L"PATH", genis("relative;" + yolKlasoru)->c_str());
    // The current folder holds only sadece.exe.
    SetCurrentDirectoryW(genis(gecerli)->c_str());
    // The name is given without an extension, and the result is the .exe in the PATH folder.
    const auto bulunan = programBul("ornek");
    EXPECT_FALSE(bulunan.hata()) << bulunan.hata().mesaj();
    EXPECT_TRUE(katlanmisEsit(bulunan.degerYa({}), yolKlasoru + "\\ornek.exe")) << bulunan.degerYa({});
    EXPECT_TRUE(programBul("sadece").hata());  // only in the current folder
}

}  // namespace
