// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

namespace lurvik::testing {

// Makes the system's own alarm fail its next `armings` armings (0: none from
// now on), as a system with no timer left to give does: on Linux those
// armings of a timerfd fail (a test that links AlarmFailure.cpp stands in
// front of the C library's). Returns false where that cannot be done from
// inside the program.
bool failSystemAlarms(int armings);

// A failure that lasts: more armings than any run makes.
constexpr int ForGood = 1000000;

} // namespace lurvik::testing
