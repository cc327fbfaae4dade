#pragma once
// How the portable browser host shows its windows.
#include <string>

// Prints the address on stdout and, unless only the address is wanted, opens it: an app (or
// kiosk) window of Chromium where one is installed, else the desktop's default browser.
void adresiAc(const std::string& adres, bool kiosk, bool yalnizAdres);

// The portable host's window is its WebView: its handle as the hosts' window type, and back.
class WebView;
struct YerelPencere;
inline YerelPencere* pencereKolu(WebView* w) { return reinterpret_cast<YerelPencere*>(w); }
inline WebView* pencereWebView(YerelPencere* p) { return reinterpret_cast<WebView*>(p); }
