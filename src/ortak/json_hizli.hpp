#pragma once
// The JSON work on the large texts of the page calls and the ERP answer, done in one pass over
// the bytes: validating, skipping a value, and reading and writing string literals.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One syntactically valid JSON value (RFC 8259, UTF-8), optionally surrounded by white space.
bool jsonGecerli(std::string_view metin);
// Validates the value that starts at `i` (after white space) and gives the index just after
// it, or npos when it is not valid. Nesting is not limited by the call stack.
std::size_t jsonDegerSonu(std::string_view metin, std::size_t i);
std::size_t jsonBoslukAtla(std::string_view metin, std::size_t i);
// Checks and decodes the string literal at `i` in one pass into `out`; gives the index after
// it, or npos when it is not a valid string literal.
std::size_t jsonDizgeOku(std::string_view metin, std::size_t i, std::string& out);
// Index after the value at `i` in text that is known to be valid JSON (no checks: fast).
std::size_t jsonDegerAtla(std::string_view metin, std::size_t i);
// The text of a string literal (with its quotes); nothing when it is not one. Unpaired
// surrogate escapes become U+FFFD.
std::optional<std::string> jsonDizgeCoz(std::string_view literal);
// Appends `s` as a JSON string literal that is also safe inside a script: <, >, &, U+2028 and
// U+2029 as \u escapes; invalid UTF-8 becomes U+FFFD.
void jsonDizgeYaz(std::string& out, std::string_view s);
// A JSON text made safe inside a script or an HTML document by the same rule: <, >, &, U+2028 and
// U+2029 (which JSON has only inside strings) as \u escapes. The one rule for every page the
// program assembles; jsonDizgeYaz applies it while it writes a literal.
std::string betikGuvenli(std::string_view json);
