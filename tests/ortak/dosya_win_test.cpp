// Reading files: a read that fails part-way is an error, never a shorter text.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "ortak/dosya.hpp"
#include "ortak/win.hpp"

namespace {

// The other end sends part of the data and then breaks off: the read after the first part fails.
// (Wine does not enforce byte-range locks on reads, so a pipe stands in for a failing disk.)
TEST(DosyaOku, OkumaHatasiHatadir) {
    const std::wstring ad = L"\\\\.\\pipe\\ov-dosya-oku-" + std::to_wstring(GetCurrentProcessId());
    HANDLE boru = CreateNamedPipeW(ad.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
    ASSERT_NE(boru, INVALID_HANDLE_VALUE);
    std::thread sunucu([boru] {
        ConnectNamedPipe(boru, nullptr);
        const std::string parca(1000, 'x');
        DWORD n = 0;
        WriteFile(boru, parca.data(), static_cast<DWORD>(parca.size()), &n, nullptr);
        FlushFileBuffers(boru);
        CloseHandle(boru);
    });
    const auto s = dosyaOku(dar(ad));
    sunucu.join();
    EXPECT_TRUE(s.hata()) << "read " << s.degerYa({}).size() << " bytes as if the file ended there";
}

TEST(DosyaOku, TamDosya) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    const std::string yol = dar(t) + "ov-dosya-tam.bin";
    const std::string veri(200000, 'x');
    ASSERT_FALSE(dosyaYaz(yol, veri));
    const auto tam = dosyaOku(yol);
    EXPECT_FALSE(tam.hata());
    EXPECT_EQ(tam.degerYa({}), veri);
    DeleteFileW(genis(yol)->c_str());
}

// The cheap sign of a file: none for a missing file or a folder, another one after a replacement
// of the same size (what the kiosk looks at to read a changed product list).
TEST(DosyaImzasi, DegisinceDegisir) {
    wchar_t t[MAX_PATH];
    GetTempPathW(MAX_PATH, t);
    const std::string yol = dar(t) + "ov-dosya-imza.json";
    DeleteFileW(genis(yol)->c_str());
    EXPECT_EQ(dosyaImzasi(yol), "");
    EXPECT_EQ(dosyaImzasi(dar(t)), "");
    ASSERT_FALSE(guvenliYaz(yol, "[1]", ""));
    const std::string ilk = dosyaImzasi(yol);
    EXPECT_NE(ilk, "");
    EXPECT_EQ(dosyaImzasi(yol), ilk);
    ASSERT_FALSE(guvenliYaz(yol, "[2]", ""));
    EXPECT_NE(dosyaImzasi(yol), ilk);
    DeleteFileW(genis(yol)->c_str());
}

}  // namespace
