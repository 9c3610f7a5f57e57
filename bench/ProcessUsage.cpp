// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ProcessUsage.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>
#endif

#ifdef _WIN32
namespace {

double seconds(const FILETIME& time)
{
    // A FILETIME counts 100 ns steps in two 32-bit halves: high 0 and low 25,000,000 give 2.5 s.
    // The high half is widened before the shift, which would otherwise overrun its 32 bits.
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

} // namespace

ProcessUsage processUsage()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    // Voluntary switches are not counted here, hence -1; the memory sizes come in bytes and leave
    // in KiB.
    return {seconds(kernel) + seconds(user), -1, static_cast<long>(memory.WorkingSetSize / 1024),
            static_cast<long>(memory.PeakWorkingSetSize / 1024)};
}
#else
namespace {

double seconds(const timeval& time)
{
    // Whole seconds plus microseconds: 2 and 500,000 give 2.5.
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the six characters of the label; strtol skips the blanks before it
        // and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    // Reached when the file cannot be opened or has no such line.
    return -1;
}

} // namespace

ProcessUsage processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB already, so it needs no conversion.
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw, residentKiB(), usage.ru_maxrss};
}
#endif
