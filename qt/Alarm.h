// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace lurvik {

// One alarm on the event loop that rings once at a given moment. Each
// system has its own, in a file of its own that the build picks.
class Alarm {
public:
    using Clock = std::chrono::steady_clock;
    // Called with the moment it rang.
    using Rung = std::function<void(Clock::time_point)>;

    virtual ~Alarm() = default;

    // Rings once at `when`, at once if that has passed. Throws lurvik::Error
    // when the system has no timer to give.
    virtual void ringAt(Clock::time_point when) = 0;
    virtual void silence() = 0;
};

std::unique_ptr<Alarm> makeAlarm(Alarm::Rung rung);

} // namespace lurvik
