// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "Timer.h"

#include <array>
#include <cstdint>
#include <string>

namespace lurvik {

// What a run has reached; lives as long as the program.
struct CycleState {
    bool Running = false;
    std::string PhaseCaption;
    // Shown by the next display tick; goes below zero if a phase outlasts
    // its length (a 0-second phase never ends).
    std::int32_t SecondsLeft = 0;
    // Completed cycles since the program started; never reset.
    std::int32_t CycleCount = 0;
};

// The controls of the main window that the cycle reads and writes.
struct CycleControls {
    std::array<const TextSource*, 4> lengthFields; // seconds of phases 1..4
    std::array<Timer*, 4> phaseTimers;             // one per phase, at most one runs
    Timer* displayTimer;                           // the one-second countdown tick
    CaptionTarget* countdownLine;
    CaptionTarget* cycleCountLine;
    CaptionTarget* startStopButton;
};

// The four-phase breathing cycle: inhale, hold, exhale, hold after the exhale.
// Each handler does its steps in order; a step that throws leaves the earlier
// steps done and the later ones undone.
class BreathingCycle {
public:
    explicit BreathingCycle(const CycleControls& controls);

    void Button1Click();
    void Timer1Timer() { endPhase(0); }
    void Timer2Timer() { endPhase(1); }
    void Timer3Timer() { endPhase(2); }
    void Timer4Timer() { endPhase(3); }
    void Timer5Timer();

    const CycleState& state() const { return state_; }

private:
    void start();
    void stop();
    void beginPhase(std::size_t phase);
    void endPhase(std::size_t phase);

    CycleControls controls_;
    CycleState state_;
};

} // namespace lurvik
