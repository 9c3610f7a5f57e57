// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace lurvik {

// A test that links ScriptedAlarm.cpp has timers whose alarm it can make
// fail: the next failingArms attempts to arm it throw lurvik::Error, as a
// system with no timer to give makes the real one do, and leave it unset (or,
// with failureLeavesItSet, set as it was, as a timerfd is left). It counts
// its rings, and, with onTheDot, says it rang at the very moment it was armed
// for, as a real alarm may.
//
// On virtual time (useVirtualTime) the program's present is the alarm's own:
// it stands still but in passTime(), which rings the alarm at each moment it
// was armed for within the span, in order, on the dot. A handler may pass
// time itself, as a modal box holds the event loop while the clock goes on.
struct ScriptedAlarm {
    static int failingArms;
    static int rings;
    static bool onTheDot;
    static bool failureLeavesItSet;

    static void useVirtualTime(bool on);
    static void passTime(std::chrono::milliseconds span);
};

} // namespace lurvik
