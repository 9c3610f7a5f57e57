// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

namespace lurvik {

// A test that links ScriptedAlarm.cpp has timers whose alarm it can make
// fail: the next failingArms attempts to arm it throw lurvik::Error, as a
// system with no timer to give makes the real one do, and leave it unset. It counts its rings,
// and, with onTheDot, says it rang at the very moment it was armed for, as
// a real alarm may.
struct ScriptedAlarm {
    static int failingArms;
    static int rings;
    static bool onTheDot;
};

} // namespace lurvik
