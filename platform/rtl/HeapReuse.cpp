#include "HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keep_freed_memory_for_reuse()
{
#if defined(__GLIBC__)
    constexpr int kMiB = 1024 * 1024;
    // Fixing the mapping threshold also stops the library from moving it,
    // and with it the trim threshold, after the first large free.
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
#endif
}
