#pragma once
// Finding the WebView2 loader and asking it for the installed runtime.
#include <string>
#include <string_view>

#include "ortak/hata.hpp"

// Version text of the installed runtime; empty text and no error when none is installed.
Sonuc<std::string> GetInstalledVersion();
// The fixed start of the error text when neither the on-disk nor the carried loader can be used.
inline constexpr std::string_view kYukleyiciYok = "Unable to load WebView2Loader.dll";
inline bool yukleyiciKullanilamadi(const Hata& h) { return h && h.mesaj().starts_with(kYukleyiciYok); }
// Runtime version that the runtime's installer recorded in the registry (`pv`, per machine or
// per user); empty when none counts. Tells "no runtime" apart from "no loader" without a loader.
std::string kayitliCalismaZamani();
// Is the installed runtime's major version 100 or more.
bool calismaZamaniYeniMi();
// Major version from the digits at the start of a version text (0 without digits).
int anaSurum(const std::string& surum);

// The WebView2Loader.dll image this executable carries; empty when it carries none. Defined
// per executable by the build.
std::string_view tasinanYukleyici();
