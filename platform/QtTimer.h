// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Timer.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace lurvik {

// lurvik::Timer on Qt's event loop.
//
// QTimer alone does not keep the contract: a new one has interval 0, which
// fires continuously instead of never; setInterval() with the same value and
// start() both restart it; and its default coarse type fires up to 5 % early.
// So this keeps its own interval and due time, and arms a precise single-shot
// QTimer for each period. Due times stay on the grid of the period's start, so
// ticks do not drift by the handler's run time or the wake-up latency.
class QtTimer final : public QObject, public Timer {
    Q_OBJECT

public:
    explicit QtTimer(QObject* parent = nullptr);

    std::uint32_t interval() const override { return interval_; }
    void setInterval(std::uint32_t milliseconds) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void setOnTimer(Handler handler) override;

private:
    using Clock = std::chrono::steady_clock;

    bool ticking() const { return enabled_ && interval_ != 0 && onTimer_; }
    void restartPeriod();
    void arm();
    void wake();

    std::uint32_t interval_ = DefaultInterval;
    bool enabled_ = false;
    Handler onTimer_;
    Clock::time_point due_;
    QTimer alarm_;
};

} // namespace lurvik
