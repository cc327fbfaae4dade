// A build that carries no loader, with none on disk.
#include <gtest/gtest.h>

#include "host/webview2/yukleyici.hpp"

namespace {

TEST(YukleyiciYok, HataMetni) {
    const auto s = GetInstalledVersion();
    ASSERT_TRUE(s.hata());
    const std::string m = s.hata().mesaj();
    EXPECT_EQ(m.rfind("Unable to load WebView2Loader.dll from disk: ", 0), 0u) << m;
    const std::string son = " -- or from memory: this build carries no WebView2Loader.dll";
    ASSERT_GE(m.size(), son.size());
    EXPECT_EQ(m.substr(m.size() - son.size()), son);
    EXPECT_FALSE(calismaZamaniYeniMi());
}

}  // namespace
