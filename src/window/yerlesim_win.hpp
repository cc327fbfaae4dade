#pragma once
#include <windows.h>

#include <string>

// One tick of the placement watcher: writes the window's placement for the key unless the
// window is gone, in full screen or minimised, or the text equals `sonYazilan`.
void yerlesimKaydet(const std::string& anahtar, HWND pencere, std::string& sonYazilan);
