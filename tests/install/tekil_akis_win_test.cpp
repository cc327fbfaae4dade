// The standalone flow of the built RAFLIN-1.2.0.exe under Wine: the question, installation and
// hand-over to the installed copy, opening without a question, and removal. PowerShell is the
// recording double (first on PATH); the runtime double sits beside both copies.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fakes/ps_kaydi_win.hpp"
#include "fakes/surec_win.hpp"
#include "install/kabuk.hpp"

namespace {

const std::string kDerleme = OV_DERLEME_KLASORU;

// The program window of whichever process shows it; closed as a user would, giving its program path.
std::string penceresiniKapat() {
    for (int i = 0; i < 600; ++i) {
        if (const HWND h = FindWindowW(L"webview", nullptr)) {
            DWORD pid = 0;
            GetWindowThreadProcessId(h, &pid);
            std::string yol;
            if (HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
                wchar_t t[MAX_PATH];
                DWORD n = MAX_PATH;
                if (QueryFullProcessImageNameW(p, 0, t, &n)) yol = dar(std::wstring_view(t, n));
                CloseHandle(p);
            }
            PostMessageW(h, WM_CLOSE, 0, 0);
            for (int k = 0; k < 100 && IsWindow(h); ++k) Sleep(50);
            return yol;
        }
        Sleep(50);
    }
    return {};
}

const std::string kSoru = "RAFLİN Kurulum";

TEST_F(KurulumTesti, RaflinKendiniKurarVeKaldirir) {
    const std::string indirilen = kok_ + "\\indirilen", tekil = kok_ + "\\yerel\\Programs\\ORVIKA-raflin";
    const std::string dll = kDerleme + "\\tests\\wv2\\WebView2Loader.dll";
    ASSERT_FALSE(klasorOlustur(indirilen));
    ASSERT_FALSE(klasorOlustur(tekil));
    ASSERT_TRUE(CopyFileW(genis(kDerleme + "\\bin\\RAFLIN-1.2.0.exe")->c_str(), genis(indirilen + "\\RAFLIN-1.2.0.exe")->c_str(), FALSE));
    for (const auto& k : {indirilen, tekil}) ASSERT_TRUE(CopyFileW(genis(dll)->c_str(), genis(k + "\\WebView2Loader.dll")->c_str(), FALSE));
    const std::string exe = indirilen + "\\RAFLIN-1.2.0.exe";

    // No: it opens once from where it is, and asks again next time.
    {
        Surec s(exe);
        const auto k = kutuyuYanitla(s.pi.dwProcessId, IDNO);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->baslik, kSoru);
        EXPECT_TRUE(penceresiniKapat() == exe);
        EXPECT_EQ(s.bitir(), 0u);
    }
    // Yes: installs, says so, and hands over to the installed copy, which opens without asking.
    {
        Surec s(exe);
        auto k = kutuyuYanitla(s.pi.dwProcessId, IDYES);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->baslik, kSoru);
        k = kutuyuYanitla(s.pi.dwProcessId, IDOK);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->baslik, "RAFLİN");
        EXPECT_EQ(k->metin, "RAFLİN kuruldu. Masaüstündeki ve Başlat menüsündeki kısayoldan açabilirsiniz.\n\nŞimdi açılıyor…");
        EXPECT_EQ(s.bitir(), 0u);
        EXPECT_TRUE(dosyaVar(tekil + "\\RAFLIN.exe"));
        EXPECT_EQ(penceresiniKapat(), tekil + "\\RAFLIN.exe");
        EXPECT_EQ(kayit_->calismalar().size(), 2u);  // shortcuts, uninstall entry
    }
    // With the installed copy present, the downloaded one opens from where it is, without asking.
    {
        Surec s(exe);
        EXPECT_TRUE(penceresiniKapat() == exe);
        EXPECT_EQ(s.bitir(), 0u);
    }
    // "--KALDIR" anywhere among the arguments removes.
    {
        Surec s(tekil + "\\RAFLIN.exe", "ek --KALDIR");
        const auto k = kutuyuYanitla(s.pi.dwProcessId, IDOK);
        ASSERT_TRUE(k);
        EXPECT_EQ(
            k->metin,
            "RAFLİN bu bilgisayardan kaldırıldı. Verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
        EXPECT_EQ(s.bitir(), 0u);
        std::vector<std::vector<std::string>> c;
        for (int i = 0; i < 100 && (c = kayit_->calismalar()).size() < 4; ++i) Sleep(50);
        ASSERT_EQ(c.size(), 4u);
        EXPECT_EQ(c[3][5], "Start-Sleep -Seconds 2;Remove-Item -LiteralPath '" + tekil + "' -Recurse -Force -ErrorAction SilentlyContinue");
    }
}

}  // namespace
