// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScriptedAlarm.h"

#include "Alarm.h"
#include "Errors.h"

#include <QTimer>

#include <algorithm>

namespace lurvik {

int ScriptedAlarm::failingArms = 0;

namespace {

// Rings through a precise QTimer; refuses to be armed while failingArms lasts.
class Scripted final : public Alarm {
public:
    explicit Scripted(std::function<void()> rung)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(rung));
    }

    void ringAt(Clock::time_point when) override
    {
        if (ScriptedAlarm::failingArms > 0) {
            --ScriptedAlarm::failingArms;
            throw Error("Not enough timers available");
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
        timer_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
    }

    void silence() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

// Linked into a test before the library, so that the library's own alarm
// is left out of it.
std::unique_ptr<Alarm> makeAlarm(std::function<void()> rung)
{
    return std::make_unique<Scripted>(std::move(rung));
}

} // namespace lurvik
