// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Timer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lurvik::testing {

class SimulatedTimer;

// Virtual time for timers: advance() fires every due tick in time order, so
// hours of ticks take milliseconds. When two ticks fall due together, the
// timer whose period started first fires first. A handler that throws is
// recorded in reports() and its timer keeps running, as the real report does.
class SimulatedClock {
public:
    std::int64_t now() const { return now_; }
    void advance(std::int64_t milliseconds);

    // Runs a handler as the event loop does: a failure is recorded, not thrown.
    void runHandler(const Timer::Handler& handler);
    // As a system that can no longer keep its timers going: every running
    // timer stops, then hears of it.
    void failRunningTimers();
    const std::vector<std::string>& reports() const { return reports_; }

private:
    friend class SimulatedTimer;
    void add(SimulatedTimer* timer) { timers_.push_back(timer); }
    void remove(SimulatedTimer* timer);
    SimulatedTimer* nextDue(std::int64_t until) const;

    std::int64_t now_ = 0;
    std::uint64_t nextStart_ = 0;
    std::vector<SimulatedTimer*> timers_;
    std::vector<std::string> reports_;
};

class SimulatedTimer final : public Timer {
public:
    explicit SimulatedTimer(SimulatedClock& clock);
    ~SimulatedTimer() override;
    SimulatedTimer(const SimulatedTimer&) = delete;
    SimulatedTimer& operator=(const SimulatedTimer&) = delete;

    std::uint32_t interval() const override { return interval_; }
    void setInterval(std::uint32_t milliseconds) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void setOnTimer(Handler handler) override;
    void setOnFailure(Handler handler) override { onFailure_ = std::move(handler); }

    // As a system with no timer to give: the next start of a period throws
    // lurvik::Error and leaves the timer stopped.
    void failNextStart() { failNextStart_ = true; }

private:
    friend class SimulatedClock;
    bool ticking() const { return enabled_ && interval_ != 0 && onTimer_; }
    void startPeriod();

    SimulatedClock& clock_;
    std::uint32_t interval_ = DefaultInterval;
    bool enabled_ = false;
    Handler onTimer_;
    Handler onFailure_;
    std::int64_t due_ = 0;
    std::uint64_t startOrder_ = 0;
    bool failNextStart_ = false;
};

} // namespace lurvik::testing
