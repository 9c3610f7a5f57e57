// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "AlarmFailure.h"

#ifdef __linux__
#include <dlfcn.h>
#include <sys/timerfd.h>

#include <cerrno>

namespace {
int failingArmings = 0;
}

// The program calls this one, linked into it ahead of the C library's; a
// disarming call still goes through.
extern "C" int timerfd_settime(int fd, int flags, const itimerspec* value, itimerspec* old)
{
    using Real = int (*)(int, int, const itimerspec*, itimerspec*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "timerfd_settime"));
    if (failingArmings > 0 && (value->it_value.tv_sec != 0 || value->it_value.tv_nsec != 0)) {
        --failingArmings;
        errno = EINVAL;
        return -1;
    }
    return real(fd, flags, value, old);
}

bool lurvik::testing::failSystemAlarms(int armings)
{
    failingArmings = armings;
    return true;
}
#else
bool lurvik::testing::failSystemAlarms(int)
{
    return false;
}
#endif
