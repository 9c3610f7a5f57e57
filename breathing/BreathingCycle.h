// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Announcer.h"
#include "Controls.h"
#include "Timer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lurvik {

// The phases, in the order a cycle goes through them; a phase is an index
// into this list and into CycleControls' arrays. The countdown line shows a
// phase's name, a blank and its seconds left; a screen reader hears the name.
constexpr std::array<std::string_view, 4> PhaseNames = {
    "Глубокий вдох",
    "Задержка дыхания",
    "Полный выдох",
    "Задержка дыхания на выдохе",
};
constexpr std::size_t PhaseCount = PhaseNames.size();

// What a run has reached; lives as long as the program.
struct CycleState {
    bool running = false;
    std::string phaseCaption;
    // Shown by the next display tick; goes below zero if a phase outlasts
    // its length (a 0-second phase never ends).
    std::int32_t secondsLeft = 0;
    // Completed cycles since the program started; never reset.
    std::int32_t cycleCount = 0;
};

// The controls of the main window that the cycle reads and writes.
struct CycleControls {
    std::array<const TextSource*, PhaseCount> lengthFields; // seconds of each phase
    std::array<Timer*, PhaseCount> phaseTimers;             // one per phase, at most one runs
    Timer* displayTimer;                                    // the countdown tick, every DisplayInterval
    CaptionTarget* countdownLine;
    CaptionTarget* cycleCountLine;
    CaptionTarget* startStopButton;
    Announcer* announcer; // names each phase as it begins
};

// How often the countdown line shows the seconds left: once a second.
constexpr std::uint32_t DisplayInterval = 1000; // milliseconds

// The breathing cycle: a deep inhale, a hold, a full exhale and a hold after
// the exhale, over and over. Each handler does its steps in order, and a step
// that throws leaves the later ones undone. Only START undoes an earlier
// step: should the first phase's timer not start, the countdown's timer,
// started just before, stops again, so that nothing runs.
class BreathingCycle {
public:
    explicit BreathingCycle(const CycleControls& controls);

    // The START/STOP button.
    void startOrStop();
    // A phase timer's tick: that phase has lasted its length.
    void endPhase(std::size_t phase);
    // The display timer's tick, once a second.
    void showCountdown();
    // A timer of the run's that the system could not keep going: the run
    // ends as STOP ends it, so that the window does not say it goes on.
    void timerFailed();

    const CycleState& state() const { return state_; }

private:
    void start();
    void stop();
    // Reads the phase's length from its field into its timer.
    std::int32_t setLength(std::size_t phase);
    // What the countdown line shows from its next tick.
    void showPhase(std::size_t phase, std::int32_t seconds);
    void announcePhase(std::size_t phase);

    CycleControls controls_;
    CycleState state_;
};

} // namespace lurvik
