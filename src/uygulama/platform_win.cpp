/*
 * Gives the Windows build its Platform. Everything shared comes from SistemPlatformu; this class
 * adds the taskbar identity and hands removal and per-application installs to the installer's free
 * functions.
 */
#include <windows.h>
#include <shobjidl.h>

#include "install/kurulum.hpp"
#include "install/tekil.hpp"
#include "ortak/win.hpp"
#include "uygulama/platform.hpp"
#include "uygulama/sistem_platformu.hpp"

namespace {

class WindowsPlatformu final : public SistemPlatformu {
public:
    Hata kimlikAta(const std::string& kimlik) override {
        const auto g = genis(kimlik);
        if (!g) return Hata::yeni("text contains NUL");
        const HRESULT hr = SetCurrentProcessExplicitAppUserModelID(g->c_str());
        return FAILED(hr) ? Hata::yeni("SetCurrentProcessExplicitAppUserModelID failed") : Hata{};
    }
    // The leading :: selects the global installer function rather than this override, which would
    // otherwise call itself without end.
    void kaldir() override { ::kaldir(); }
    Sonuc<std::string> tekilKur(const uygulama& u) override { return ::tekilKur(u); }
    void tekilKaldir(const uygulama& u) override { ::tekilKaldir(u); }
};

}  // namespace

// The native host always opens its windows; printing addresses is the portable host's.
std::unique_ptr<Platform> sistemPlatformu(bool) { return std::make_unique<WindowsPlatformu>(); }
