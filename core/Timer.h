// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

namespace lurvik {

// A repeating timer as the breathing cycle relies on it.
//
// It ticks only while enabled, with a non-zero interval and a handler bound;
// an interval of 0 means it never ticks. Enabling a stopped timer starts a
// fresh period, enabling a running one changes nothing. Changing the interval
// of a running timer restarts its period; setting the same value does not.
// A handler that throws is reported and the timer keeps running. A timer that
// the system can no longer keep going (it has no timer left to give) stops,
// as if disabled, and its failure handler runs; the failure is reported after
// that, so that nothing says the timer still runs while the report is shown.
// Whatever (re)starts a period throws when the timer cannot start, and leaves
// it stopped.
class Timer {
public:
    using Handler = std::function<void()>;
    static constexpr std::uint32_t DefaultInterval = 1000;

    virtual ~Timer() = default;

    // Each setter throws lurvik::Error when it (re)starts the timer's period
    // and the system has no timer left to give.
    virtual std::uint32_t interval() const = 0;
    virtual void setInterval(std::uint32_t milliseconds) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setOnTimer(Handler handler) = 0;
    virtual void setOnFailure(Handler handler) = 0;
};

} // namespace lurvik
