// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "HeapInUse.h"

#ifdef __GLIBC__
#include <malloc.h>
#elif defined(_WIN32)
#include <malloc.h>
#include <windows.h>
#endif

namespace lurvik::testing {

std::size_t heapInUse()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    return mallinfo2().uordblks;
#elif defined(_WIN32)
    // The blocks in use on the heap malloc takes from.
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    std::size_t used = 0;
    PROCESS_HEAP_ENTRY entry{};
    HeapLock(heap);
    while (HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            used += entry.cbData;
    }
    HeapUnlock(heap);
    return used;
#else
    return 0;
#endif
}

} // namespace lurvik::testing
