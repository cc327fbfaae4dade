#pragma once
// Diagnostic log: one line to standard error, prefixed "YYYY/MM/DD HH:MM:SS ".
#include <string_view>

void gunluk(std::string_view satir);
// Writes the line and ends the process with exit status 1.
[[noreturn]] void olumcul(std::string_view satir);
