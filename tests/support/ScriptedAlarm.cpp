// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScriptedAlarm.h"

#include "Alarm.h"
#include "Errors.h"
#include "Handlers.h"

#include <QTimer>

#include <algorithm>
#include <optional>

namespace lurvik {

int ScriptedAlarm::failingArms = 0;
int ScriptedAlarm::rings = 0;
bool ScriptedAlarm::onTheDot = false;
bool ScriptedAlarm::failureLeavesItSet = false;

namespace {

using Clock = Alarm::Clock;

// The virtual present, while there is one.
std::optional<Clock::time_point> virtualNow;

// Rings through a precise QTimer, or on virtual time; refuses to be armed
// while failingArms lasts.
class Scripted final : public Alarm {
public:
    explicit Scripted(Rung rung)
        : rung_(std::move(rung))
    {
        live = this;
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_,
                         [this] { ring(ScriptedAlarm::onTheDot ? when_ : Clock::now()); });
    }
    ~Scripted() override
    {
        if (live == this)
            live = nullptr;
    }

    void ringAt(Clock::time_point when) override
    {
        // Left unset, as the start that fails leaves a QTimer alarm.
        if (ScriptedAlarm::failingArms > 0) {
            --ScriptedAlarm::failingArms;
            if (!ScriptedAlarm::failureLeavesItSet)
                silence();
            throw Error("Not enough timers available");
        }
        when_ = when;
        if (virtualNow) {
            set_ = true;
            return;
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
        timer_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
    }

    void silence() override
    {
        set_ = false;
        timer_.stop();
    }

    // On virtual time: rings if it is set for no later than `until`; a
    // moment already passed rings at once.
    bool ringBy(Clock::time_point until)
    {
        if (!set_ || when_ > until)
            return false;
        set_ = false;
        virtualNow = std::max(*virtualNow, when_);
        ring(*virtualNow);
        return true;
    }

    static inline Scripted* live = nullptr;

private:
    void ring(Clock::time_point rang)
    {
        ++ScriptedAlarm::rings;
        rung_(rang);
    }

    Rung rung_;
    QTimer timer_;
    Clock::time_point when_;
    bool set_ = false;
};

} // namespace

void ScriptedAlarm::useVirtualTime(bool on)
{
    if (on) {
        virtualNow = Clock::now();
        HandlerInstant::setPresent([] { return *virtualNow; });
    } else {
        HandlerInstant::setPresent(nullptr);
        virtualNow.reset();
    }
}

void ScriptedAlarm::passTime(std::chrono::milliseconds span)
{
    if (!virtualNow)
        throw Error("time passes by itself but on virtual time");
    const Clock::time_point until = *virtualNow + span;
    // The alarm that rings may be another by the next turn: a schedule with
    // no timer left goes, and a new one makes its own.
    while (Scripted::live && Scripted::live->ringBy(until)) { }
    virtualNow = std::max(*virtualNow, until);
}

// Linked into a test before the library, so that the library's own alarm
// is left out of it.
std::unique_ptr<Alarm> makeAlarm(Alarm::Rung rung)
{
    return std::make_unique<Scripted>(std::move(rung));
}

} // namespace lurvik
