// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Alarm.h"

#include "Errors.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

namespace lurvik {

namespace {

// An absolute timerfd rings on time; a poll timeout, as under QTimer, rounds
// up to a millisecond and may oversleep 0.1 % of the wait.
class TimerfdAlarm final : public Alarm {
public:
    explicit TimerfdAlarm(Rung rung)
        : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        if (fd_ < 0)
            return;
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this, rung = std::move(rung)] {
            std::uint64_t expirations = 0;
            if (read(fd_, &expirations, sizeof expirations) == sizeof expirations)
                rung(Clock::now());
        });
    }

    ~TimerfdAlarm() override
    {
        notifier_.reset();
        if (fd_ >= 0)
            close(fd_);
    }

    void ringAt(Clock::time_point when) override
    {
        if (fd_ < 0)
            throw Error("Not enough timers available");
        const auto sinceBoot = when.time_since_epoch();
        const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceBoot);
        itimerspec ring{};
        ring.it_value.tv_sec = static_cast<time_t>(wholeSeconds.count());
        // Never zero, which would disarm it: the monotonic clock counts from
        // boot, long before any due time. A moment in the past rings at once.
        ring.it_value.tv_nsec = static_cast<long>(std::chrono::nanoseconds(sinceBoot - wholeSeconds).count());
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &ring, nullptr) != 0)
            throw Error("Not enough timers available");
    }

    void silence() override
    {
        if (fd_ < 0)
            return;
        const itimerspec disarmed{};
        timerfd_settime(fd_, 0, &disarmed, nullptr);
    }

private:
    int fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace

std::unique_ptr<Alarm> makeAlarm(Alarm::Rung rung)
{
    return std::make_unique<TimerfdAlarm>(std::move(rung));
}

} // namespace lurvik
