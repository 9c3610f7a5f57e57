// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "SimulatedClock.h"

#include "Errors.h"

#include <algorithm>

namespace lurvik::testing {

// Keeps a virtual present that moves only in advance(): the earliest due timer is picked, the
// clock set to its moment, its next tick booked and its handler run, again and again to the end of
// the span. Timers enter the clock's list when built and leave it when destroyed, so the clock
// must outlive them. Starting a period stamps a timer with its due moment and its place in the
// order of starts.
void SimulatedClock::advance(std::int64_t milliseconds)
{
    const std::int64_t until = now_ + milliseconds;
    while (SimulatedTimer* timer = nextDue(until)) {
        now_ = timer->due_;
        // Booked before the handler runs, so a handler that stops or restarts its own timer has
        // the last word.
        timer->due_ += timer->interval_;
        // The copy keeps the handler alive if it rebinds its timer.
        const Timer::Handler handler = timer->onTimer_;
        runHandler(handler);
    }
    now_ = until;
}

void SimulatedClock::runHandler(const Timer::Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        reports_.push_back(withFullStop(failure.what()));
    }
}

void SimulatedClock::failRunningTimers()
{
    // Gathered first, so that every running timer has stopped before the first handler hears of
    // it.
    std::vector<SimulatedTimer*> failed;
    for (SimulatedTimer* timer : timers_) {
        if (timer->ticking()) {
            timer->enabled_ = false;
            failed.push_back(timer);
        }
    }
    for (SimulatedTimer* timer : failed) {
        const Timer::Handler handler = timer->onFailure_;
        if (handler)
            runHandler(handler);
    }
}

void SimulatedClock::remove(SimulatedTimer* timer)
{
    timers_.erase(std::find(timers_.begin(), timers_.end(), timer));
}

SimulatedTimer* SimulatedClock::nextDue(std::int64_t until) const
{
    SimulatedTimer* next = nullptr;
    for (SimulatedTimer* timer : timers_) {
        // A timer of interval 0 is never due: its due moment would not move on, and advance()
        // would never end.
        if (!timer->ticking() || timer->due_ > until)
            continue;
        if (!next || timer->due_ < next->due_ || (timer->due_ == next->due_ && timer->startOrder_ < next->startOrder_))
            next = timer;
    }
    return next;
}

SimulatedTimer::SimulatedTimer(SimulatedClock& clock)
    : clock_(clock)
{
    clock_.add(this);
}

SimulatedTimer::~SimulatedTimer()
{
    clock_.remove(this);
}

void SimulatedTimer::setInterval(std::uint32_t milliseconds)
{
    // Setting the interval it already has does not begin the period anew.
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (enabled_)
        startPeriod();
}

void SimulatedTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        startPeriod();
}

void SimulatedTimer::setOnTimer(Handler handler)
{
    onTimer_ = std::move(handler);
    if (enabled_)
        startPeriod();
}

void SimulatedTimer::startPeriod()
{
    if (failNextStart_) {
        failNextStart_ = false;
        enabled_ = false;
        throw Error("Not enough timers available");
    }
    due_ = clock_.now() + interval_;
    startOrder_ = clock_.nextStart_++;
}

} // namespace lurvik::testing
