// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "TimerSchedule.h"

#include "Errors.h"
#include "Handlers.h"
#include "QtTimer.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace lurvik {

std::shared_ptr<TimerSchedule> TimerSchedule::shared()
{
    static std::weak_ptr<TimerSchedule> instance;
    std::shared_ptr<TimerSchedule> schedule = instance.lock();
    if (!schedule) {
        schedule.reset(new TimerSchedule);
        instance = schedule;
    }
    return schedule;
}

TimerSchedule::TimerSchedule()
    : alarm_(makeAlarm([this](Alarm::Clock::time_point rang) { wake(rang); }))
{
}

void TimerSchedule::start(QtTimer& timer)
{
    timer.due_ = HandlerInstant::now() + std::chrono::milliseconds(timer.interval_);
    timer.startOrder_ = starts_++;
    if (std::find(running_.begin(), running_.end(), &timer) == running_.end())
        running_.push_back(&timer);
    try {
        arm();
    } catch (const Error&) {
        stop(timer);
        ++startFailures_;
        // The failed arming may have left the alarm set for nothing. It is
        // armed again for the timers that run before the failure is
        // reported, so that they go on behind the report; if it cannot be,
        // they cannot go on.
        if (tryArming())
            failAll();
        throw;
    }
}

void TimerSchedule::stop(QtTimer& timer)
{
    running_.erase(std::remove(running_.begin(), running_.end(), &timer), running_.end());
    if (running_.empty()) {
        armedFor_.reset();
        alarm_->silence();
    }
}

QtTimer* TimerSchedule::next() const
{
    const auto earlier = [](const QtTimer* a, const QtTimer* b) {
        return a->due_ != b->due_ ? a->due_ < b->due_ : a->startOrder_ < b->startOrder_;
    };
    const auto found = std::min_element(running_.begin(), running_.end(), earlier);
    return found == running_.end() ? nullptr : *found;
}

void TimerSchedule::arm()
{
    // With no timer left, stop() has silenced the alarm.
    const QtTimer* timer = next();
    if (!timer)
        return;
    // A handler that hands a phase on re-arms for the moment already set.
    if (timer->due_ == armedFor_)
        return;
    // Until the alarm takes the new moment it holds none the schedule knows
    // of: an arming that fails may leave it set for nothing.
    armedFor_.reset();
    alarm_->ringAt(timer->due_);
    armedFor_ = timer->due_;
}

std::optional<Error> TimerSchedule::tryArming()
{
    try {
        arm();
    } catch (const Error& failure) {
        return failure;
    }
    return std::nullopt;
}

// Only ticks already due when the alarm rang: handlers slower than their
// timers must not keep the event loop here.
void TimerSchedule::wake(Alarm::Clock::time_point rang)
{
    const std::shared_ptr<TimerSchedule> keep = shared_from_this();
    armedFor_.reset();
    const std::uint64_t startFailuresBefore = startFailures_;
    std::optional<Error> failure;
    while (QtTimer* timer = next()) {
        if (timer->due_ > rang)
            break;
        // A loop held up for longer than a period (a very slow handler, a
        // stopped process) gets one tick, not a burst: the missed ones are
        // dropped and the tick stands at the last grid point it passed.
        const auto period = std::chrono::milliseconds(timer->interval_);
        const auto instant = timer->due_ + period * ((rang - timer->due_) / period);
        timer->due_ = instant + period;
        // Armed before the handler runs, so ticks go on during a modal box;
        // after a failure, tried again before each handler.
        armBefore(failure);
        timer->tick(instant);
    }
    armBefore(failure);
    if (!failure)
        return;
    // One more try: what fails now the timers cannot go on without.
    if (!armedFor_ && tryArming())
        failAll();
    // Reported once the alarm is armed again, so that the timers go on
    // behind the box, or once they have stopped; with no timer in hand, as
    // the error box runs an event loop of its own, in which any timer may
    // go. A handler whose timer could not start has reported the same
    // already.
    if (startFailures_ == startFailuresBefore)
        reportFailure(*failure);
}

void TimerSchedule::armBefore(std::optional<Error>& failure)
{
    std::optional<Error> now = tryArming();
    if (!failure)
        failure = std::move(now);
}

// What the system could not arm then it will not arm a moment later (a timer
// it has none of to give, a descriptor gone bad), and a retry would need a
// timer itself: the timers stop, and whatever runs them hears of it, rather
// than stand still while the window says they run.
void TimerSchedule::failAll()
{
    std::vector<QPointer<QtTimer>> failed(running_.begin(), running_.end());
    running_.clear();
    armedFor_.reset();
    alarm_->silence();
    // A failure handler may destroy other timers, the window that owns them say.
    for (const QPointer<QtTimer>& timer : failed)
        if (timer)
            timer->fail();
}

} // namespace lurvik
