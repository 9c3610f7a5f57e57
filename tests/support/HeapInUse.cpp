// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "HeapInUse.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lurvik::testing {

std::size_t heapInUse()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

} // namespace lurvik::testing
