#pragma once
// Process-wide memory settings, applied once at start.
void bellekAyarla();
