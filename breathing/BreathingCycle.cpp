// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "BreathingCycle.h"

#include "Conversions.h"

namespace lurvik {

namespace {

constexpr std::array<const char*, 4> PhaseCaptions = {
    "Глубокий вдох ",
    "Задержка дыхания ",
    "Полный выдох ",
    "Задержка дыхания на выдохе ",
};

constexpr const char* StartCaption = "СТАРТ";
constexpr const char* StopCaption = "СТОП";
constexpr const char* IdleCountdown = "---";
constexpr const char* CycleCountPrefix = "количество повторений ";

} // namespace

BreathingCycle::BreathingCycle(const CycleControls& controls)
    : controls_(controls)
{
}

void BreathingCycle::Button1Click()
{
    if (state_.Running)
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
    state_.Running = true;
}

void BreathingCycle::stop()
{
    controls_.startStopButton->setCaption(StartCaption);
    for (Timer* timer : controls_.phaseTimers)
        timer->setEnabled(false);
    controls_.displayTimer->setEnabled(false);
    controls_.countdownLine->setCaption(IdleCountdown);
    state_.Running = false;
}

void BreathingCycle::beginPhase(std::size_t phase)
{
    const TextSource& field = *controls_.lengthFields[phase];
    const std::int32_t seconds = StrToInt(field.Text());
    // The field holds at most three digits, so the product cannot overflow.
    controls_.phaseTimers[phase]->setInterval(static_cast<std::uint32_t>(seconds) * 1000u);
    state_.SecondsLeft = StrToInt(field.Text());
    // Already running during a run: the one-second rhythm from START goes on.
    controls_.displayTimer->setEnabled(true);
    state_.PhaseCaption = PhaseCaptions[phase];
}

void BreathingCycle::endPhase(std::size_t phase)
{
    Timer& ending = *controls_.phaseTimers[phase];
    if (phase + 1 < PhaseCaptions.size()) {
        beginPhase(phase + 1);
        ending.setEnabled(false);
        controls_.phaseTimers[phase + 1]->setEnabled(true);
        return;
    }
    beginPhase(0);
    controls_.phaseTimers[0]->setEnabled(true);
    ending.setEnabled(false);
    ++state_.CycleCount;
    controls_.cycleCountLine->setCaption(CycleCountPrefix + IntToStr(state_.CycleCount));
}

void BreathingCycle::Timer5Timer()
{
    controls_.countdownLine->setCaption(state_.PhaseCaption + IntToStr(state_.SecondsLeft));
    --state_.SecondsLeft;
}

} // namespace lurvik
