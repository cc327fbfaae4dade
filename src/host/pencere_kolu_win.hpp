#pragma once
// The native window's handle as the hosts' window type, and back.
#include <windows.h>

#include "host/webview.hpp"

inline HWND pencereHwnd(PencereKolu p) { return reinterpret_cast<HWND>(p); }
inline PencereKolu pencereKolu(HWND h) { return reinterpret_cast<PencereKolu>(h); }
