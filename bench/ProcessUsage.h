// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

// What this process has used so far, as the system counts it.
struct ProcessUsage {
    double cpuSeconds;
    // Voluntary context switches of all its threads; -1 where not counted.
    long wakeUps;
    long residentKiB;
    long peakResidentKiB;
};

ProcessUsage processUsage();
