// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Alarm.h"

#include "Errors.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace lurvik {

namespace {

// A precise single-shot QTimer, for systems without an absolute alarm.
class QTimerAlarm final : public Alarm {
public:
    explicit QTimerAlarm(Rung rung)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [rung = std::move(rung)] { rung(Clock::now()); });
    }

    void ringAt(Clock::time_point when) override
    {
        // Rounded up so the alarm never rings before the due time; the due
        // times themselves are exact, so the rounding never adds up.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
        timer_.start(static_cast<int>(std::clamp<decltype(wait)>(wait, 0, INT_MAX)));
        if (timer_.timerId() <= 0)
            throw Error("Not enough timers available");
    }

    void silence() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Alarm> makeAlarm(Alarm::Rung rung)
{
    return std::make_unique<QTimerAlarm>(std::move(rung));
}

} // namespace lurvik
