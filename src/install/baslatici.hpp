#pragma once
// The suite's launcher window.
#include <string>

// `yalnizAdres`: the portable host prints addresses only, and so do the programs it starts.
void baslatici(bool yalnizAdres = false);
// The launcher page: the template with the catalogue, the icons and the version filled in.
std::string baslaticiSayfasi();
// Starts an application of the suite as a process of its own (not waited for).
void uygulamaBaslat(const std::string& program, const std::string& anahtar, bool yalnizAdres);
