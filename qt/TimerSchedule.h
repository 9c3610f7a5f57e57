// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Alarm.h"
#include "Errors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lurvik {

class QtTimer;

// The running QtTimers and the one alarm that wakes them at the earliest due
// time. Ticks due together are served by one wake-up, in the order their
// periods started. Every QtTimer holds the schedule, and so does a wake-up
// under way, so a handler may destroy its own timer or the last one; with no
// timer left it goes, so it never outlasts the application's event loop.
// When the alarm cannot be armed during a wake-up, it is tried again before
// each handler and once its ticks are over, and once more then; failing that
// too, the timers cannot go on: every one of them stops and is told so. The
// failure is reported after that, or once the alarm is armed, so that the
// timers keep their time behind the report. A timer that cannot start is
// stopped and its start throws; the alarm is armed again for the others
// first (failing that, they stop and are told so too).
class TimerSchedule : public std::enable_shared_from_this<TimerSchedule> {
public:
    static std::shared_ptr<TimerSchedule> shared();

    // Throws lurvik::Error, with the timer stopped, when the system has no
    // timer to give.
    void start(QtTimer& timer);
    void stop(QtTimer& timer);

private:
    TimerSchedule();
    QtTimer* next() const;
    void arm();
    // Arms the alarm; returns what failed, if it could not.
    std::optional<Error> tryArming();
    // Arms the alarm for the next due tick; keeps the wake-up's first failure.
    void armBefore(std::optional<Error>& failure);
    void wake(Alarm::Clock::time_point rang);
    void failAll();

    std::unique_ptr<Alarm> alarm_;
    std::vector<QtTimer*> running_;
    std::uint64_t starts_ = 0;
    std::optional<Alarm::Clock::time_point> armedFor_;
    // Timers that could not start, each failure reported by its handler.
    std::uint64_t startFailures_ = 0;
};

} // namespace lurvik
