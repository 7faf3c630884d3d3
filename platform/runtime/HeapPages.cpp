#include "platform/runtime/HeapPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace runtime {

bool PreferLargePagesForTheHeap()
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The heap grows by 64 MiB at a time and keeps up to 256 MiB freed at its top: a region
    // returned to the system and grown into again would no longer be marked, and a build would
    // fault it in again page by page. Blocks up to 32 MiB come from the heap rather than from
    // mappings of their own, so they are marked too.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // A block larger than what the heap has left makes it grow by the pad now, before marking.
    // The byte written keeps the compiler from leaving out the allocation, which is unused.
    volatile char* growth = static_cast<volatile char*>(std::malloc(1 << 20));
    if (growth)
        growth[0] = 0;
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    bool marked = false;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        if (!std::strstr(line, "[heap]"))
            continue;
        unsigned long from = 0;
        unsigned long to = 0;
        if (std::sscanf(line, "%lx-%lx", &from, &to) == 2 && to > from)
            marked = madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
        break;
    }
    std::fclose(maps);
    std::free(const_cast<char*>(growth));
    return marked;
#else
    return false;
#endif
}

} // namespace runtime
