// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

namespace lurvik::testing {

// Makes the system's own alarm fail from now on, as a system with no timer
// left to give does: on Linux every arming of a timerfd fails (a test that
// links AlarmFailure.cpp stands in front of the C library's). Returns false
// where that cannot be done from inside the program.
bool makeSystemAlarmsFail(bool fail);

} // namespace lurvik::testing
