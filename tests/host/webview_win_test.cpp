// The native host window and browser controller, driven against the runtime double under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "fakes/sahte_istemci_win.hpp"
#include "host/pencere_kolu_win.hpp"
#include "host/webview.hpp"
#include "host/webview2/yukleyici.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

namespace {

// The bridge script the host adds before any page loads. With nothing bound it is the only
// AddScript the double records; after two binds it is still first of three.
const std::string kKopru = "window.external={invoke:s=>window.chrome.webview.postMessage(s)}";

// Baseline options for every test. DataPath here is what the double should record as
// UserDataFolder; tests that clear it get the default folder instead.
HostOptions secenekler() {
    HostOptions o;
    o.Title = "Deneme";
    o.Width = 800;
    o.Height = 600;
    o.DataPath = "C:\\veri\\wv2";
    return o;
}

class Pencere : public testing::Test {
protected:
    // GetInstalledVersion is called only for its side effect of loading the double. temizle then
    // empties the double's records, so calls from earlier tests never show up in kayit.
    void SetUp() override {
        (void)GetInstalledVersion();  // loads the double the way the program finds its loader
        sahte_ = SahteCalismaZamani();
        ASSERT_TRUE(sahte_) << "runtime double not loaded";
        sahte_.temizle();
    }
    // A null result from NewWithOptions marks the test failed but does not stop it; the pointer is
    // returned either way.
    std::unique_ptr<WebView> yap(HostOptions o = secenekler()) {
        auto w = NewWithOptions(std::move(o));
        EXPECT_TRUE(w);
        return w;
    }
    HWND hwnd(WebView& w) { return pencereHwnd(w.Window()); }
    // Runs the loop until the queued work has run.
    void calistir(WebView& w) {
        // Terminate is queued behind everything the test already dispatched, so Run handles that
        // work first and then returns.
        w.Dispatch([&w] { w.Terminate(); });
        w.Run();
    }

    SahteCalismaZamani sahte_;
};

// Each case sets the runtime version the double reports through SAHTE_WV2_SURUM and checks which
// settings were written, in order. A locked UI on 120 writes six settings, while 99 writes only
// four, so the last two depend on the runtime version. With DevTools on, context menus are enabled
// even though ContextMenus is false, and the lock adds nothing.
TEST_F(Pencere, AyarlarSayfadanOnceUygulanir) {
    const struct {
        const char* ad;
        bool devTools, menuler, kilit;
        const wchar_t* surum;
        std::vector<std::string> beklenen;
    } durumlar[] = {
        {"locked, new runtime",
         false,
         false,
         true,
         L"120.0.2210.91",
         {"AreDefaultContextMenusEnabled=0", "AreDevToolsEnabled=0", "IsStatusBarEnabled=0", "IsZoomControlEnabled=0",
          "AreBrowserAcceleratorKeysEnabled=0", "IsSwipeNavigationEnabled=0"}},
        {"locked, runtime 99",
         false,
         false,
         true,
         L"99.0.1150.55",
         {"AreDefaultContextMenusEnabled=0", "AreDevToolsEnabled=0", "IsStatusBarEnabled=0", "IsZoomControlEnabled=0"}},
        {"developer tools ignore the lock", true, false, true, L"120.0", {"AreDefaultContextMenusEnabled=1", "AreDevToolsEnabled=1"}},
        {"context menus only", false, true, false, L"120.0", {"AreDefaultContextMenusEnabled=1", "AreDevToolsEnabled=0"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sahte_.temizle();
        OrtamDegiskeni surum(L"SAHTE_WV2_SURUM", d.surum);
        auto o = secenekler();
        o.DevTools = d.devTools;
        o.ContextMenus = d.menuler;
        o.LockBrowserUI = d.kilit;
        auto w = yap(o);
        EXPECT_EQ(sahte_.kayit(L"Ayar"), d.beklenen);
        EXPECT_EQ(sahte_.kayit(L"AddScript"), std::vector<std::string>{kKopru});
        // Creating the window alone navigates nowhere, so settings and the bridge are in place
        // before any page.
        EXPECT_TRUE(sahte_.kayit(L"Navigate").empty());
        EXPECT_EQ(sahte_.kayit(L"UserDataFolder"), std::vector<std::string>{"C:\\veri\\wv2"});
    }
}

// Every completion and event handler given to the double answers QueryInterface successfully, in
// creation order: environment, controller, message, permission.
TEST_F(Pencere, IsleyicilerGercekComNesneleri) {
    auto w = yap();
    EXPECT_EQ(sahte_.kayit(L"QueryInterface"), (std::vector<std::string>{"EnvironmentCompleted=ok", "ControllerCompleted=ok",
                                                                         "WebMessageReceived=ok", "PermissionRequested=ok"}));
}

// With DataPath empty, the user data folder is AppData joined with this test executable's name.
TEST_F(Pencere, VarsayilanKullaniciVerisiProgramAdindan) {
    auto o = secenekler();
    o.DataPath.clear();
    auto w = yap(o);
    EXPECT_EQ(sahte_.kayit(L"UserDataFolder"), std::vector<std::string>{yolBirlestir({ortamDegiskeni("AppData"), "webview_win_test.exe"})});
}

// Five items dispatched from another thread run in their dispatch order on the thread that called
// Run. The last item ends the loop, so Run returns only after all five.
TEST_F(Pencere, DispatchBaskaIsParcacigindanSirayla) {
    auto w = yap();
    const DWORD ui = GetCurrentThreadId();
    std::vector<int> sira;
    bool hepUi = true;
    std::thread t([&] {
        for (int i = 0; i < 5; ++i)
            w->Dispatch([&, i] {
                sira.push_back(i);
                hepUi = hepUi && GetCurrentThreadId() == ui;
            });
        w->Dispatch([&] { w->Terminate(); });
    });
    w->Run();
    t.join();
    EXPECT_EQ(sira, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(hepUi);
}

TEST_F(Pencere, KuyruktakilerTekBosaltmadaCalisir) {
    auto w = yap();
    std::vector<std::string> sira;
    w->Dispatch([&] {
        sira.push_back("a");
        w->Dispatch([&] { sira.push_back("icten"); });  // queued from queued work: runs at the next notification
    });
    w->Dispatch([&] { sira.push_back("b"); });
    w->Dispatch([&] { sira.push_back("c"); });
    calistir(*w);
    // "icten" comes after "c" even though "a" queued it, so one drain runs only what was queued
    // before it began. It still runs before Run returns.
    EXPECT_EQ(sira, (std::vector<std::string>{"a", "b", "c", "icten"}));
}

// SizeMinimum leaves the current size alone and keeps the resizable frame. The minimum appears as
// ptMinTrackSize in WM_GETMINMAXINFO, so a smaller SetWindowPos is raised to at least 900 by 600.
TEST_F(Pencere, BoyutIpuclari) {
    auto w = yap();
    const HWND h = hwnd(*w);
    RECT once{}, sonra{};
    GetWindowRect(h, &once);
    w->SetSize(900, 600, Hint::SizeMinimum);
    GetWindowRect(h, &sonra);
    EXPECT_EQ(sonra.right - sonra.left, once.right - once.left);  // the size itself is unchanged
    EXPECT_TRUE(GetWindowLongPtrW(h, GWL_STYLE) & WS_THICKFRAME);
    MINMAXINFO mmi{};
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize.x, 900);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 600);
    SetWindowPos(h, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);  // a smaller drag is refused
    GetWindowRect(h, &sonra);
    EXPECT_GE(sonra.right - sonra.left, 900);
    EXPECT_GE(sonra.bottom - sonra.top, 600);

    // ptMaxTrackSize is preset so that an untouched value can be seen: the hint with a zero height
    // leaves x at 1234.
    MINMAXINFO tek{};
    tek.ptMaxTrackSize = {1234, 567};
    w->SetSize(1000, 0, Hint::SizeMaximum);  // one component only: no effect
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&tek));
    EXPECT_EQ(tek.ptMaxTrackSize.x, 1234);
}

// SizeFixed removes the resizable frame and the maximize box. It makes the outer size equal
// AdjustWindowRect of a 700 by 500 client area, and the browser's last bounds match the new client
// rectangle.
TEST_F(Pencere, SabitBoyut) {
    auto w = yap();
    const HWND h = hwnd(*w);
    RECT sonra{};
    w->SetSize(700, 500, Hint::SizeFixed);
    const LONG_PTR stil = GetWindowLongPtrW(h, GWL_STYLE);
    EXPECT_FALSE(stil & WS_THICKFRAME);
    EXPECT_FALSE(stil & WS_MAXIMIZEBOX);
    RECT beklenen{0, 0, 700, 500};
    AdjustWindowRect(&beklenen, WS_OVERLAPPEDWINDOW, FALSE);
    GetWindowRect(h, &sonra);
    EXPECT_EQ(sonra.right - sonra.left, beklenen.right - beklenen.left);
    EXPECT_EQ(sonra.bottom - sonra.top, beklenen.bottom - beklenen.top);
    RECT istemci{};
    GetClientRect(h, &istemci);
    const auto sinirlar = sahte_.kayit(L"Bounds");
    ASSERT_FALSE(sinirlar.empty());
    EXPECT_EQ(sinirlar.back(), "0,0," + std::to_string(istemci.right) + "," + std::to_string(istemci.bottom));
}

// The expected left edge is (screen width − 3000) / 2 rounded down. On a 1024-wide screen fark is
// −1976 and left is −988. With an odd fark such as −1977, plain division would give −988, but the
// formula gives −989.
TEST_F(Pencere, OrtalanmisGenisPencereEksiX) {
    auto o = secenekler();
    o.Centered = true;
    o.Width = 3000;
    auto w = yap(o);
    RECT r{};
    GetWindowRect(hwnd(*w), &r);
    const int fark = GetSystemMetrics(SM_CXSCREEN) - 3000;  // negative: half of it, rounded down
    EXPECT_EQ(r.left, fark % 2 ? (fark - 1) / 2 : fark / 2);
    EXPECT_LT(r.left, 0);
}

// BeforeShow runs once with the host window's handle. Returning true means the host does not show
// the window itself, so it stays hidden even with Maximized set. Returning false lets the host
// show it maximized.
TEST_F(Pencere, BeforeShowGosterirseShowWindowYok) {
    auto o = secenekler();
    int cagri = 0;
    HWND verilen = nullptr;
    o.BeforeShow = [&](PencereKolu p) {
        ++cagri;
        verilen = pencereHwnd(p);
        return true;
    };
    o.Maximized = true;
    auto w = yap(o);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(verilen, hwnd(*w));
    EXPECT_FALSE(IsWindowVisible(hwnd(*w)));

    auto o2 = secenekler();
    o2.Maximized = true;
    o2.BeforeShow = [](PencereKolu) { return false; };
    auto w2 = yap(o2);
    EXPECT_TRUE(IsWindowVisible(hwnd(*w2)));
    EXPECT_TRUE(IsZoomed(hwnd(*w2)));
}

TEST_F(Pencere, CerceveKapatilincaRunDoner) {
    auto w = yap();
    const HWND h = hwnd(*w);
    // The close is dispatched so that it is posted while Run's loop is already running.
    w->Dispatch([h] { PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0); });
    w->Run();  // WM_CLOSE → DestroyWindow → WM_DESTROY → quit
    EXPECT_FALSE(IsWindow(h));
}

// A Terminate from a non-UI thread does not stop Run. Only the Terminate inside the dispatched
// item, run on the UI thread, ends the loop.
TEST_F(Pencere, BaskaIsParcacigindanTerminateRunuBitirmez) {
    auto w = yap();
    bool sonrakiCalisti = false;
    std::thread t([&] {
        w->Terminate();  // posts the quit message to this other thread only
        w->Dispatch([&] {
            sonrakiCalisti = true;
            w->Terminate();
        });
    });
    w->Run();
    t.join();
    EXPECT_TRUE(sonrakiCalisti);
    EXPECT_TRUE(IsWindow(hwnd(*w)));  // Terminate ends the loop, not the window
}

// UTF-8 titles with non-ASCII letters round-trip through the wide window text. A title containing
// a NUL leaves the window title empty.
TEST_F(Pencere, BaslikNulIcerirseBos) {
    auto w = yap();
    w->SetTitle("RAFLİN — Etiket");
    wchar_t t[64] = {};
    GetWindowTextW(hwnd(*w), t, 64);
    EXPECT_EQ(dar(t), "RAFLİN — Etiket");
    w->SetTitle(std::string("a\0b", 3));
    GetWindowTextW(hwnd(*w), t, 64);
    EXPECT_EQ(dar(t), "");
}

TEST_F(Pencere, HazirOlmadanIstenenOdakSonraTarayiciya) {
    auto o = secenekler();
    o.AutoFocus = true;  // activation during creation asks for focus before the controller exists
    auto w = yap(o);
    // The focus asked for before the controller existed reaches it afterwards. It is the first
    // MoveFocus recorded, with argument "0".
    EXPECT_FALSE(sahte_.kayit(L"MoveFocus").empty());
    EXPECT_EQ(sahte_.kayit(L"MoveFocus").front(), "0");
}

// Resizing the window resizes the browser to the whole new client area.
TEST_F(Pencere, BoyutDegisinceTarayiciIstemciAlaniniDoldurur) {
    auto w = yap();
    SetWindowPos(hwnd(*w), nullptr, 0, 0, 1024, 700, SWP_NOMOVE | SWP_NOZORDER);
    RECT r{};
    GetClientRect(hwnd(*w), &r);
    EXPECT_EQ(sahte_.kayit(L"Bounds").back(), "0,0," + std::to_string(r.right) + "," + std::to_string(r.bottom));
}

TEST_F(Pencere, IzinIstekleri) {
    auto w = yap();
    EXPECT_EQ(sahte_.izinIste(6), 1);  // clipboard read: allowed without a prompt
    EXPECT_EQ(sahte_.izinIste(2), 0);  // camera: the runtime decides
    // An unknown permission kind is left to the runtime, like the camera.
    EXPECT_EQ(sahte_.izinIste(99), 0);
}

// Two binds add one wrapper script each after the bridge, so there are three. Both messages are
// delivered inside one dispatched item, and their replies run only afterwards. baslikla returns
// nothing, so its promise resolves with null. Its dispatched title change runs after topla's reply
// but before its own.
TEST_F(Pencere, SayfaCagrisiUctanUca) {
    auto w = yap();
    std::vector<std::string> sira;
    ASSERT_FALSE(w->Bind("topla", baglama([](int a, int b) { return a + b; })));
    ASSERT_FALSE(w->Bind("baslikla", baglama([&](std::string t) {
                             w->Dispatch([&, t] {
                                 sira.push_back("baslik, yanıt sayısı " + std::to_string(sahte_.kayit(L"ExecuteScript").size()));
                                 w->SetTitle(t);
                             });
                         })));
    ASSERT_EQ(sahte_.kayit(L"AddScript").size(), 3u);
    EXPECT_EQ(sahte_.kayit(L"AddScript")[1].rfind("(function() { var name = \"topla\";", 0), 0u);

    const std::wstring m1 = L"{\"id\":1,\"method\":\"topla\",\"params\":[2,3]}";
    const std::wstring m2 = L"{\"id\":2,\"method\":\"baslikla\",\"params\":[\"TARVİK\"]}";
    w->Dispatch([&] {
        EXPECT_TRUE(sahte_.mesajGonder(m1));
        EXPECT_TRUE(sahte_.mesajGonder(m2));
        EXPECT_TRUE(sahte_.kayit(L"ExecuteScript").empty());  // replies never run inside the event
    });
    calistir(*w);
    EXPECT_EQ(sahte_.kayit(L"ExecuteScript"), (std::vector<std::string>{"window._rpc[1].resolve(5); window._rpc[1] = undefined",
                                                                        "window._rpc[2].resolve(null); window._rpc[2] = undefined"}));
    // Each incoming message is also recorded as text, in arrival order.
    EXPECT_EQ(sahte_.kayit(L"PostWebMessage"), (std::vector<std::string>{dar(m1), dar(m2)}));
    EXPECT_EQ(sira, std::vector<std::string>{"baslik, yanıt sayısı 1"});  // the title changed before its own reply
    wchar_t t[32] = {};
    GetWindowTextW(hwnd(*w), t, 32);
    EXPECT_EQ(dar(t), "TARVİK");
}

// A message posted with false as the second argument is logged as an invalid call and gets no
// reply. The double records its text as empty.
TEST_F(Pencere, MetinOlmayanMesajGecersizCagri) {
    auto w = yap();
    testing::internal::CaptureStderr();
    w->Dispatch([&] { sahte_.mesajGonder(L"{\"id\":1}", false); });
    calistir(*w);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("invalid RPC message: "), std::string::npos) << log;
    EXPECT_TRUE(sahte_.kayit(L"ExecuteScript").empty());
    EXPECT_EQ(sahte_.kayit(L"PostWebMessage"), std::vector<std::string>{""});
}

// When the environment call fails at once, NewWithOptions returns null and logs the HRESULT. The
// pump below drains the messages left by the failed window.
TEST_F(Pencere, OrtamCagrisiBasarisizsaPencereYok) {
    OrtamDegiskeni hr(L"SAHTE_WV2_ORTAM_HR", L"80070005");
    testing::internal::CaptureStderr();
    auto w = NewWithOptions(secenekler());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(w);
    EXPECT_NE(log.find("Result: 80070005"), std::string::npos) << log;
    // The failed window closes itself; let that happen here, not in the next test's loop.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

using PencereOlum = Pencere;

// Failures reported later, through completion handlers or while writing settings, end the process
// with exit code 1 and the given text on stderr. EXPECT_EXIT runs them in a child process.
TEST_F(PencereOlum, OrtamTamamlanamazsaCikis1) {
    OrtamDegiskeni hr(L"SAHTE_WV2_ORTAM_SONUC", L"80004005");
    EXPECT_EXIT(NewWithOptions(secenekler()), testing::ExitedWithCode(1), "Creating environment failed with 80004005");
}

TEST_F(PencereOlum, DenetciTamamlanamazsaCikis1) {
    OrtamDegiskeni hr(L"SAHTE_WV2_DENETCI_SONUC", L"8007000e");
    EXPECT_EXIT(NewWithOptions(secenekler()), testing::ExitedWithCode(1), "Creating controller failed with 8007000e");
}

TEST_F(PencereOlum, AyarlarAlinamazsaCikis1) {
    OrtamDegiskeni hr(L"SAHTE_WV2_AYARLAR_HR", L"80004005");
    EXPECT_EXIT(NewWithOptions(secenekler()), testing::ExitedWithCode(1), "get_Settings failed");
}

TEST_F(PencereOlum, AyarYazilamazsaCikis1) {
    OrtamDegiskeni hr(L"SAHTE_WV2_AYAR_HR", L"80004005");
    EXPECT_EXIT(NewWithOptions(secenekler()), testing::ExitedWithCode(1), "put_AreDefaultContextMenusEnabled failed");
}

// Evaluating a script that contains a NUL ends the process with code 1 and "NUL" in the message.
TEST_F(PencereOlum, NulIcerenBetikCikis1) {
    EXPECT_EXIT(
        {
            auto w = NewWithOptions(secenekler());
            w->Eval(std::string("a\0b", 3));
        },
        testing::ExitedWithCode(1), "NUL");
}

}  // namespace
