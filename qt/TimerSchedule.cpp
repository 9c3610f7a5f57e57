// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "TimerSchedule.h"

#include "Errors.h"
#include "Handlers.h"
#include "QtTimer.h"

#include <QTimer>

#include <algorithm>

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
    : alarm_(makeAlarm([this] { wake(); }))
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
    const QtTimer* timer = next();
    if (!timer) {
        armedFor_.reset();
        alarm_->silence();
        return;
    }
    // A handler that hands a phase on re-arms for the moment already set.
    if (timer->due_ == armedFor_)
        return;
    alarm_->ringAt(timer->due_);
    armedFor_ = timer->due_;
}

std::optional<Error> TimerSchedule::armingFailure()
{
    try {
        arm();
    } catch (const Error& failure) {
        return failure;
    }
    return std::nullopt;
}

void TimerSchedule::wake()
{
    const std::shared_ptr<TimerSchedule> keep = shared_from_this();
    // Only ticks already due when the alarm rang: handlers slower than their
    // timers must not keep the event loop here.
    const auto rang = Alarm::Clock::now();
    armedFor_.reset();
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
        // Armed before the handler runs, so ticks go on during a modal box.
        if (!failure)
            failure = armingFailure();
        timer->tick(instant);
    }
    if (!failure)
        failure = armingFailure();
    if (!failure)
        return;
    // Reported with no timer in hand: the error box runs an event loop of its
    // own, in which any timer may go.
    reportFailure(*failure);
    retryArming();
}

// Nothing else would arm the alarm again. Until it can be, the timers stay
// on, as the window says they are, and the ticks missed meanwhile come as one;
// the failure has been reported once.
void TimerSchedule::retryArming()
{
    if (!armingFailure())
        return;
    QTimer::singleShot(RetryInterval, [schedule = weak_from_this()] {
        if (const std::shared_ptr<TimerSchedule> kept = schedule.lock())
            kept->retryArming();
    });
}

} // namespace lurvik
