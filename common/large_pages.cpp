/*
 * Passes the hint to madvise where MADV_HUGEPAGE is defined, ignoring its result.
 */
#include "common/large_pages.h"

#include <sys/mman.h>

void AdviseLargePages(void *memory, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    if (bytes != 0)
        ::madvise(memory, bytes, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}
