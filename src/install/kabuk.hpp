#pragma once
// PowerShell scripts for shortcuts and uninstall entries: how values enter them, and running them.
#include <optional>
#include <string>
#include <string_view>

#include "ortak/hata.hpp"

// "$w=New-Object -ComObject WScript.Shell;": once at the head of a script of shortcut fragments.
inline constexpr std::string_view kKabukOneki = "$w=New-Object -ComObject WScript.Shell;";

// Put before every script run: with -Command only the last statement decides the exit status,
// so without it a failed step in the middle would count as success.
inline constexpr std::string_view kPsBasi = "$ErrorActionPreference='Stop';";
// The script as PowerShell gets it.
std::string psBetigi(std::string_view betik);

// The single-quoted PowerShell literal of a value. PowerShell ends such a literal at ' and also at
// the typographic quotes ‘ ’ ‚ ‛, so all five are doubled; nothing else is changed.
std::string tekTirnak(std::string_view deger);
// One shortcut's script fragment (ends with ";").
std::string kisayol(const std::string& kisayolYolu, const std::string& hedef, const std::string& argumanlar, const std::string& simge,
                    const std::string& aciklama);
// The registry key of a program's entry under installed programs ("...\Uninstall\ORVIKA-<name>").
std::string kaldirmaKaydiYolu(std::string_view ad);
// The entry under installed programs (HKCU:\...\Uninstall\<key>); the suite's has no address.
std::string kaldirmaKaydiBetigi(const std::string& kayitYolu, const std::string& ad, const std::string& exe, const std::string& simge,
                                const std::optional<std::string>& adres);
// Removes a registry key, quietly when it is not there.
std::string kayitSilBetigi(const std::string& kayitYolu);
// Waits two seconds, then removes the folder (run without waiting, after this program ends).
std::string gecikmeliSilBetigi(const std::string& klasor);

// The program family's folder in the user's Start menu ("...\Programs\ORVİKA").
std::string baslatKlasoru();
// The user's desktop folder: <home>\Desktop when it exists, else <home>\OneDrive\Desktop.
std::string masaustu();

// False where the program cannot install itself (the portable build); then every installing
// step answers with this one text.
bool kurulumDestekleniyor();
inline constexpr const char* kKurulumYok = "Bu sistemde kurulum yapılmaz.";
// Runs the script in one hidden PowerShell process and waits for it; "exit status N" on failure.
Hata ps(const std::string& betik);
// Starts the script in a hidden PowerShell process without waiting (the delayed folder removal).
Hata psBaslat(const std::string& betik);
