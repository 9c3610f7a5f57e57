// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace lurvik {

// Every handler runs at one instant: a tick at the moment it fell due, a
// click at the moment its handler began. A period that a handler starts
// begins at that instant, so the machine's wake-up latency never adds up
// from one phase to the next, and timers started by one handler share a grid.
class HandlerInstant {
public:
    using Clock = std::chrono::steady_clock;

    // Without an instant: outside every handler, inside one too.
    explicit HandlerInstant(std::optional<Clock::time_point> instant);
    ~HandlerInstant();
    HandlerInstant(const HandlerInstant&) = delete;
    HandlerInstant& operator=(const HandlerInstant&) = delete;

    // The running handler's instant; outside any handler, the present.
    static Clock::time_point now();
    // The present: the clock's, unless a test has set a time of its own
    // (nullptr gives the clock back).
    static Clock::time_point present() { return present_ ? present_() : Clock::now(); }
    static void setPresent(Clock::time_point (*present)()) { present_ = present; }

private:
    std::optional<Clock::time_point> outer_;
    static inline std::optional<Clock::time_point> current_;
    static inline Clock::time_point (*present_)() = nullptr;
};

// Where a failure in a handler goes. The application sets the error box;
// until then failures are written to the standard error.
using ErrorSink = std::function<void(const std::exception& failure)>;
void setErrorSink(ErrorSink sink);
void reportFailure(const std::exception& failure);
// Where a failure goes that no box can show.
void writeToStandardError(const std::string& message);

// Runs a handler at its instant so that a failure ends only that handler:
// it goes to the error sink, once the instant is over, and the event loop
// goes on. Every handler goes through here because Qt cannot carry an
// exception back to the loop: one escaping a slot aborts the program.
void runHandler(const std::function<void()>& handler, HandlerInstant::Clock::time_point instant);

// Binds a handler to a button's click; it runs at the moment of the click.
void onClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler);

} // namespace lurvik
