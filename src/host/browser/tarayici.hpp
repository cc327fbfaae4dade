#pragma once
// How the portable browser host shows its windows.
#include <string>

#include "host/webview.hpp"

// Prints the address on stdout and, unless only the address is wanted, opens it: an app (or
// kiosk) window of Chromium where one is installed, else the desktop's default browser.
void adresiAc(const std::string& adres, bool kiosk, bool yalnizAdres);

// The portable host's window is its WebView: its handle as the hosts' window type, and back.
inline PencereKolu pencereKolu(WebView* w) { return reinterpret_cast<PencereKolu>(w); }
inline WebView* pencereWebView(PencereKolu p) { return reinterpret_cast<WebView*>(p); }
