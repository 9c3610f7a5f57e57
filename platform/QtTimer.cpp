// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "QtTimer.h"

#include "Errors.h"
#include "ExceptionReport.h"

#include <algorithm>
#include <climits>

namespace lurvik {

QtTimer::QtTimer(QObject* parent)
    : QObject(parent)
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, [this] { runReported([this] { wake(); }); });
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
    try {
        restartPeriod();
    } catch (const Error&) {
        enabled_ = false;
        throw;
    }
}

void QtTimer::setOnTimer(Handler handler)
{
    onTimer_ = std::move(handler);
    restartPeriod();
}

void QtTimer::restartPeriod()
{
    if (!ticking()) {
        alarm_.stop();
        return;
    }
    due_ = Clock::now() + std::chrono::milliseconds(interval_);
    arm();
}

void QtTimer::arm()
{
    using namespace std::chrono;
    // Rounded up so the alarm never rings before the due time; capped because
    // QTimer takes an int, and a long period simply re-arms on waking.
    const auto remaining = ceil<milliseconds>(due_ - Clock::now()).count();
    alarm_.start(static_cast<int>(std::clamp<decltype(remaining)>(remaining, 0, INT_MAX)));
    if (alarm_.timerId() <= 0)
        throw Error("Not enough timers available");
}

void QtTimer::wake()
{
    const auto now = Clock::now();
    if (now < due_) {
        arm();
        return;
    }
    // Ticks missed while the loop was blocked (a modal box, say) are dropped,
    // not delivered in a burst.
    const auto period = std::chrono::milliseconds(interval_);
    due_ += period * (1 + (now - due_) / period);
    arm();
    // The copy keeps the handler alive if it rebinds this timer.
    const Handler handler = onTimer_;
    handler();
}

} // namespace lurvik
