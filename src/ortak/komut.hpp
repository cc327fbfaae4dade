#pragma once
// Windows command lines: quoting that CommandLineToArgvW (and the C runtime) reverses exactly.
#include <string>
#include <string_view>
#include <vector>

std::string komutArgumani(std::string_view arguman);
// Program path first (quoted when it has white space), then every argument quoted as needed.
std::string komutSatiri(std::string_view program, const std::vector<std::string>& argumanlar);
