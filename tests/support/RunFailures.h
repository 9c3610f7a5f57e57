// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace lurvik::testing {

// The moments of a run at which the timers' alarm fails, and for how many
// armings in a row: the rows of a QtTest table (seconds, the moment, armings,
// goesOn).
void addAlarmFailureRows();

// The current row on a main window, the alarm's next `armings` armings made
// to fail by failArmings: once the failure is reported (once), either the run
// goes on, its phases ending, or it has ended as STOP ends it; never a run
// that says it goes on while no phase ends, never a countdown that stands
// still.
void checkRunAfterAlarmFailure(const std::function<void(int armings)>& failArmings);

} // namespace lurvik::testing
