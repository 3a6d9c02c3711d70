/*
 * Caps glibc's malloc arenas at two, which further threads then share.
 */
#include "app/HeapArenas.h"

#include <malloc.h>

namespace {

constexpr int kArenas = 2;

} // namespace

void ShareHeapArenas()
{
    mallopt(M_ARENA_MAX, kArenas);
}
