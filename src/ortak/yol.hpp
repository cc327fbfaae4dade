#pragma once
// Windows path rules as pure functions, so that they are the same on every build machine.
#include <initializer_list>
#include <string>
#include <string_view>

// Lexical normalisation: "/" and "\" both separate, repeated separators collapse,
// "." and ".." resolve; the result uses "\" and is "." when nothing is left.
std::string yolTemizle(std::string_view yol);
// Joins the non-empty parts with "\" and normalises the result.
std::string yolBirlestir(std::initializer_list<std::string_view> parcalar);
// Folder part of a path ("." when there is none).
std::string yolKlasoru(std::string_view yol);
// Last element of a path.
std::string yolAdi(std::string_view yol);
// Same path after normalisation, without regard to letter case (simple case folding).
bool yollarEsit(std::string_view a, std::string_view b);
