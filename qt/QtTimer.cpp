// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "QtTimer.h"

#include "Errors.h"
#include "TimerSchedule.h"

namespace lurvik {

#ifdef LURVIK_BENCH_SEAMS
namespace {
QtTimer::TickTrace tickTrace;
}

void QtTimer::setTickTrace(TickTrace trace)
{
    tickTrace = std::move(trace);
}
#endif

QtTimer::QtTimer(QObject* parent)
    : QObject(parent)
    , schedule_(TimerSchedule::shared())
{
}

QtTimer::~QtTimer()
{
    schedule_->stop(*this);
}

void QtTimer::setInterval(std::uint32_t milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restartPeriod();
}

void QtTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restartPeriod();
}

void QtTimer::setOnTimer(Handler handler)
{
    onTimer_ = std::move(handler);
    restartPeriod();
}

// A timer that cannot start again, whatever restarted it, no longer runs,
// and says so.
void QtTimer::restartPeriod()
{
    if (!ticking()) {
        schedule_->stop(*this);
        return;
    }
    try {
        schedule_->start(*this);
    } catch (const Error&) {
        enabled_ = false;
        throw;
    }
}

void QtTimer::tick(Clock::time_point instant)
{
#ifdef LURVIK_BENCH_SEAMS
    if (tickTrace)
        tickTrace(*this, Clock::now());
#endif
    // The copy keeps the handler alive if it rebinds or destroys this timer.
    const Handler handler = onTimer_;
    runHandler(handler, instant);
}

void QtTimer::fail()
{
    enabled_ = false;
    const Handler handler = onFailure_;
    if (handler)
        runHandler(handler, HandlerInstant::now());
}

} // namespace lurvik
