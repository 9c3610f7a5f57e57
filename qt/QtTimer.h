// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Handlers.h"
#include "Timer.h"

#include <QObject>

#include <memory>

namespace lurvik {

class TimerSchedule;

// lurvik::Timer on Qt's event loop.
//
// QTimer alone does not keep the contract: a new one has interval 0, which
// fires continuously instead of never; setInterval() with the same value and
// start() both restart it; and each period starts when the timer is served,
// so a phase begun in the handler of the one before would start a wake-up's
// latency late, and over hours that adds up. So every QtTimer keeps its own
// due time, counted from its handler's instant (see HandlerInstant), and one
// shared schedule rings a single alarm at the earliest.
class QtTimer final : public QObject, public Timer {
    Q_OBJECT

public:
    using Clock = HandlerInstant::Clock;

    explicit QtTimer(QObject* parent = nullptr);
    ~QtTimer() override;

    std::uint32_t interval() const override { return interval_; }
    void setInterval(std::uint32_t milliseconds) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void setOnTimer(Handler handler) override;
    void setOnFailure(Handler handler) override { onFailure_ = std::move(handler); }

#ifdef LURVIK_BENCH_SEAMS
    // Benchmark builds only: called with the time of every tick, before its handler.
    using TickTrace = std::function<void(const QtTimer& timer, Clock::time_point tick)>;
    static void setTickTrace(TickTrace trace);
#endif

private:
    friend class TimerSchedule;

    bool ticking() const
    {
        return enabled_ && interval_ != 0 && onTimer_;
    }
    void restartPeriod();
    void tick(Clock::time_point instant);
    // The schedule could not keep it going.
    void fail();

    std::shared_ptr<TimerSchedule> schedule_;
    std::uint32_t interval_ = DefaultInterval;
    bool enabled_ = false;
    Handler onTimer_;
    Handler onFailure_;
    Clock::time_point due_;
    std::uint64_t startOrder_ = 0;
};

} // namespace lurvik
