#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace {

constexpr int ARENAS = 2;                      // the main thread's and one for all the others
constexpr int SMALLEST_OWN_MAPPING = 1 << 18;  // bytes; larger blocks are mapped, and unmapped when freed

}  // namespace

void KeepTheHeapLean() {
    mallopt(M_ARENA_MAX, ARENAS);
    mallopt(M_MMAP_THRESHOLD, SMALLEST_OWN_MAPPING);
}

void GiveFreedMemoryBack() {
    malloc_trim(0);
}
