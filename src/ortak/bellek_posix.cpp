#include <malloc.h>

#include "ortak/bellek.hpp"

// Documents of up to 40 MiB travel through the page calls again and again. With glibc's default
// every such buffer is a fresh mapping that is faulted in page by page and returned at once,
// which costs more than the work on the text; keeping them in the heap makes them reusable.
void bellekAyarla() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}
