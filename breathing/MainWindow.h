// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "BreathingCycle.h"
#include "QtCaption.h"
#include "QtTimer.h"
#include "ScreenReader.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class MainWindow;
}

// The main window: the exercise's instructions, the four phase lengths, the
// START/STOP button, the countdown and cycle lines, and the "?" button. It
// turns clicks and ticks into calls of the breathing cycle.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

signals:
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::MainWindow> ui_;
    std::array<lurvik::QtTimer, lurvik::PhaseCount> phaseTimers_;
    lurvik::QtTimer displayTimer_;
    lurvik::QtCaption<QLabel> countdownLine_;
    lurvik::QtCaption<QLabel> cycleCountLine_;
    lurvik::QtCaption<QPushButton> startStopButton_;
    lurvik::ScreenReaderAnnouncer announcer_;
    lurvik::BreathingCycle cycle_;
};
