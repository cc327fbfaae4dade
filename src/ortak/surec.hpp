#pragma once
// Starting other programs.
#include <string>
#include <vector>

#include "ortak/hata.hpp"

// Full path of a program: a name with a folder part is taken as it is; a bare name is looked
// up in the folders of PATH (with the extensions of PATHEXT on Windows), never in the current
// folder.
Sonuc<std::string> programBul(const std::string& ad);
// Starts a program with the arguments, each passed as one argument, without waiting.
Hata surecBaslat(const std::string& program, const std::vector<std::string>& argumanlar);
