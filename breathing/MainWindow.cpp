// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include "DesignedColours.h"
#include "DesignedFont.h"
#include "Handlers.h"
#include "ui_MainWindow.h"

namespace {

// Runs from the initializer list, because the members after ui_ take pointers to widgets that
// exist only once setupUi has returned.
std::unique_ptr<Ui::MainWindow> setUpLayout(QWidget* window)
{
    auto ui = std::make_unique<Ui::MainWindow>();
    // Lives until the return, so it covers the whole of setupUi.
    const lurvik::DesignedDefaultFont whileBuilding(window);
    ui->setupUi(window);
    return ui;
}

} // namespace

// ui_ has to be initialized before the caption adapters and cycle_, which read its widgets. The
// cycle only stores the timers' addresses here, so they may be configured later, in the body.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(setUpLayout(this))
    , countdownLine_(ui_->Label5)
    , cycleCountLine_(ui_->Label6)
    , startStopButton_(ui_->Button1)
    , announcer_(this)
    , cycle_({
          .lengthFields = {ui_->MaskEdit1, ui_->MaskEdit2, ui_->MaskEdit3, ui_->MaskEdit4},
          .phaseTimers = {&phaseTimers_[0], &phaseTimers_[1], &phaseTimers_[2], &phaseTimers_[3]},
          .displayTimer = &displayTimer_,
          .countdownLine = &countdownLine_,
          .cycleCountLine = &cycleCountLine_,
          .startStopButton = &startStopButton_,
          .announcer = &announcer_,
      })
{
    move(LURVIK_LAYOUT_X, LURVIK_LAYOUT_Y);
    lurvik::applyDesignedFonts(this);
    lurvik::applyDesignedColours(this);

    // Named as in the window's layout, Timer1 to Timer4 and Timer5.
    for (std::size_t phase = 0; phase < lurvik::PhaseCount; ++phase) {
        // The timers are members, destroyed before the QWidget base; each then leaves its parent's
        // list of children, so the parent does not delete it.
        phaseTimers_[phase].setParent(this);
        phaseTimers_[phase].setObjectName(QStringLiteral("Timer%1").arg(phase + 1));
        // phase is captured by value, as the loop variable is gone when the timer ticks. Timer1
        // ends phase 0; Timer4 ends phase 3, after which the cycle wraps to 0.
        phaseTimers_[phase].setOnTimer([this, phase] { cycle_.endPhase(phase); });
        phaseTimers_[phase].setOnFailure([this] { cycle_.timerFailed(); });
    }
    displayTimer_.setParent(this);
    displayTimer_.setObjectName(QStringLiteral("Timer5"));
    // Fixed once, unlike the phase timers' intervals, which the cycle reads from the length fields
    // as each phase is about to begin.
    displayTimer_.setInterval(lurvik::DisplayInterval);
    displayTimer_.setOnTimer([this] { cycle_.showCountdown(); });
    // Losing the countdown ends the run just as losing a phase timer does.
    displayTimer_.setOnFailure([this] { cycle_.timerFailed(); });

    lurvik::onClick(ui_->Button1, this, [this] { cycle_.startOrStop(); });
    lurvik::onClick(ui_->Button2, this, [this] { emit aboutRequested(); });
}

// Defined here, where Ui::MainWindow is complete, as deleting it through unique_ptr requires.
MainWindow::~MainWindow() = default;

// Closing it ends the program: nothing may tick, or speak, in what is left
// of the program's last events.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // Stops the timers directly, not through the cycle, so the captions and its running state stay
    // as they were.
    for (lurvik::QtTimer& timer : phaseTimers_)
        timer.setEnabled(false);
    displayTimer_.setEnabled(false);
    QWidget::closeEvent(event);
}
