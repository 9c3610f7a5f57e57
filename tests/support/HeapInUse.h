// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace lurvik::testing {

// Bytes the heap has handed out; 0 where that is not known (neither glibc
// nor Windows, or under AddressSanitizer, whose LeakSanitizer checks leaks
// instead).
std::size_t heapInUse();

} // namespace lurvik::testing
