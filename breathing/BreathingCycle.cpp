// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "BreathingCycle.h"

#include "Conversions.h"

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

void BreathingCycle::start()
{
    // The length is converted before the button turns to STOP, so a field
    // that does not convert leaves the button offering START again.
    beginPhase(0);
    controls_.startStopButton->setCaption(StopCaption);
    controls_.phaseTimers[0]->setEnabled(true);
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

void BreathingCycle::beginPhase(std::size_t phase)
{
    // Read once for the length and the count: setting a stopped timer's
    // interval runs nothing that could change the field in between.
    const std::int32_t seconds = parseInteger(controls_.lengthFields[phase]->currentText());
    // The field holds at most three digits, so the product cannot overflow.
    controls_.phaseTimers[phase]->setInterval(static_cast<std::uint32_t>(seconds) * 1000u);
    state_.secondsLeft = seconds;
    // Already running during a run: the one-second rhythm from START goes on.
    controls_.displayTimer->setEnabled(true);
    // Assigned in place, so that the caption keeps its buffer from phase to phase.
    state_.phaseCaption.assign(PhaseNames[phase]);
    state_.phaseCaption += ' ';
}

void BreathingCycle::endPhase(std::size_t phase)
{
    Timer& ending = *controls_.phaseTimers[phase];
    if (phase + 1 < PhaseCount) {
        beginPhase(phase + 1);
        ending.setEnabled(false);
        controls_.phaseTimers[phase + 1]->setEnabled(true);
        announcePhase(phase + 1);
        return;
    }
    beginPhase(0);
    controls_.phaseTimers[0]->setEnabled(true);
    ending.setEnabled(false);
    ++state_.cycleCount;
    controls_.cycleCountLine->setCaption(CycleCountPrefix + toDecimal(state_.cycleCount));
    announcePhase(0);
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
