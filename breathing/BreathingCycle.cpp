// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "BreathingCycle.h"

#include "Conversions.h"
#include "Errors.h"

namespace lurvik {

namespace {

constexpr const char* StartCaption = "СТАРТ";
constexpr const char* StopCaption = "СТОП";
constexpr const char* IdleCountdown = "---";
constexpr const char* CycleCountPrefix = "количество повторений ";

} // namespace

BreathingCycle::BreathingCycle(const CycleControls& controls)
    : controls_(controls)
{
}

void BreathingCycle::startOrStop()
{
    if (state_.running)
        stop();
    else
        start();
}

// Each timer starts before the button says STOP: one that cannot start
// leaves nothing running and the button offering START again, as a length
// field that does not convert does.
void BreathingCycle::start()
{
    const std::int32_t seconds = setLength(0);
    controls_.displayTimer->setEnabled(true);
    try {
        controls_.phaseTimers[0]->setEnabled(true);
    } catch (const Error&) {
        controls_.displayTimer->setEnabled(false);
        throw;
    }
    showPhase(0, seconds);
    controls_.startStopButton->setCaption(StopCaption);
    state_.running = true;
    announcePhase(0);
}

void BreathingCycle::stop()
{
    controls_.startStopButton->setCaption(StartCaption);
    for (Timer* timer : controls_.phaseTimers)
        timer->setEnabled(false);
    controls_.displayTimer->setEnabled(false);
    controls_.countdownLine->setCaption(IdleCountdown);
    state_.running = false;
}

void BreathingCycle::timerFailed()
{
    if (state_.running)
        stop();
}

std::int32_t BreathingCycle::setLength(std::size_t phase)
{
    const std::int32_t seconds = parseInteger(controls_.lengthFields[phase]->currentText());
    // The field holds at most three digits, so the product cannot overflow.
    controls_.phaseTimers[phase]->setInterval(static_cast<std::uint32_t>(seconds) * 1000u);
    return seconds;
}

void BreathingCycle::showPhase(std::size_t phase, std::int32_t seconds)
{
    state_.secondsLeft = seconds;
    // Assigned in place, so that the caption keeps its buffer from phase to phase.
    state_.phaseCaption.assign(PhaseNames[phase]);
    state_.phaseCaption += ' ';
}

// The next phase's timer starts before the ending one stops, and the window
// shows the next phase only once it has begun: should the timer not start,
// the ending phase goes on, and its end is tried again a period later, as
// after any other failure here.
void BreathingCycle::endPhase(std::size_t phase)
{
    const std::size_t next = phase + 1 < PhaseCount ? phase + 1 : 0;
    const std::int32_t seconds = setLength(next);
    controls_.phaseTimers[next]->setEnabled(true);
    controls_.phaseTimers[phase]->setEnabled(false);
    showPhase(next, seconds);
    if (next == 0) {
        ++state_.cycleCount;
        controls_.cycleCountLine->setCaption(CycleCountPrefix + toDecimal(state_.cycleCount));
    }
    announcePhase(next);
}

// Once the phase has begun, at its very moment: the countdown line shows it
// only at the next display tick.
void BreathingCycle::announcePhase(std::size_t phase)
{
    controls_.announcer->announce(PhaseNames[phase]);
}

void BreathingCycle::showCountdown()
{
    controls_.countdownLine->setCaption(state_.phaseCaption + toDecimal(state_.secondsLeft));
    --state_.secondsLeft;
}

} // namespace lurvik
