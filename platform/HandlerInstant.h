// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

namespace lurvik {

// Every handler runs at one instant: a tick at the moment it fell due, a
// click at the moment its handler began. A period that a handler starts
// begins at that instant, so the machine's wake-up latency never adds up
// from one phase to the next, and timers started by one handler share a grid.
class HandlerInstant {
public:
    using Clock = std::chrono::steady_clock;

    explicit HandlerInstant(Clock::time_point instant = Clock::now());
    ~HandlerInstant();
    HandlerInstant(const HandlerInstant&) = delete;
    HandlerInstant& operator=(const HandlerInstant&) = delete;

    // The running handler's instant; outside any handler, the present.
    static Clock::time_point now();

private:
    // Handlers nest: a tick can run inside a click's modal error box.
    std::optional<Clock::time_point> outer_;
    static inline std::optional<Clock::time_point> current_;
};

} // namespace lurvik
