// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScriptedAlarm.h"

#include "Alarm.h"
#include "Errors.h"

#include <QTimer>

#include <algorithm>

namespace lurvik {

int ScriptedAlarm::failingArms = 0;
int ScriptedAlarm::rings = 0;
bool ScriptedAlarm::onTheDot = false;

namespace {

// Rings through a precise QTimer; refuses to be armed while failingArms lasts.
class Scripted final : public Alarm {
public:
    explicit Scripted(Rung rung)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, rung = std::move(rung)] {
            ++ScriptedAlarm::rings;
            rung(ScriptedAlarm::onTheDot ? when_ : Clock::now());
        });
    }

    void ringAt(Clock::time_point when) override
    {
        // Left unset, as the start that fails leaves a QTimer alarm.
        if (ScriptedAlarm::failingArms > 0) {
            --ScriptedAlarm::failingArms;
            timer_.stop();
            throw Error("Not enough timers available");
        }
        when_ = when;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
        timer_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
    }

    void silence() override { timer_.stop(); }

private:
    QTimer timer_;
    Clock::time_point when_;
};

} // namespace

// Linked into a test before the library, so that the library's own alarm
// is left out of it.
std::unique_ptr<Alarm> makeAlarm(Alarm::Rung rung)
{
    return std::make_unique<Scripted>(std::move(rung));
}

} // namespace lurvik
