#pragma once
// Window placement memory: the file format and its checks (the Windows side is yerlesim_win.cpp).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Show state (3 maximised, 1 otherwise), then left, top, right, bottom of the normal rectangle.
using Yerlesim = std::array<std::int32_t, 5>;

std::string yerlesimDosyasi(std::string_view pencereAnahtari);
// "[3,10,20,1210,820]": no spaces, no line break.
std::string yerlesimMetni(const Yerlesim& y);
// Exactly five signed 32-bit integers, at least 500 by 350; anything else gives nothing.
std::optional<Yerlesim> yerlesimCoz(std::string_view metin);
