#pragma once
// The suite's launcher window.
#include <string>

void baslatici();
// The launcher page: the template with the catalogue, the icons and the version filled in.
std::string baslaticiSayfasi();
// Starts an application of the suite as a process of its own (not waited for).
void uygulamaBaslat(const std::string& program, const std::string& anahtar);
