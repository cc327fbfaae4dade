#include "ortak/bellek.hpp"

// The Windows heap keeps large blocks for reuse on its own.
void bellekAyarla() {}
