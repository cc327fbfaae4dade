#pragma once
// The program's folders, computed from the user's environment. Nothing here touches the disk.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reads an environment variable; empty when unset.
using OrtamOkuyucu = std::function<std::string(std::string_view)>;

std::string yerel(const OrtamOkuyucu& ortam);
std::string kurulumKlasoru(const OrtamOkuyucu& ortam);
std::string veriKlasoru(const OrtamOkuyucu& ortam);
// A standalone program's own folder and file name, by its catalogue key ("raflin").
std::string tekilKlasor(const OrtamOkuyucu& ortam, std::string_view anahtar);
std::string tekilDosya(std::string_view anahtar);
// True when the executable's folder is the install folder (letter case ignored).
bool kuruluMu(const OrtamOkuyucu& ortam, const std::optional<std::string>& programYolu);

// The same, over the process's own environment and executable.
std::string ortamDegiskeni(std::string_view ad);
std::optional<std::string> calisanProgramYolu();
std::string yerel();
std::string kurulumKlasoru();
std::string veriKlasoru();
std::string tekilKlasor(std::string_view anahtar);
bool kuruluMu();
// Folder under the user's documents that exports go to ("ORVİKA", with the dotted İ).
std::string disaKlasoru();

// Sets an environment variable of the process (failures ignored).
void ortamAyarla(std::string_view ad, std::string_view deger);
