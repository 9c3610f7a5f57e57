// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "BreathingCycle.h"
#include "QtCaption.h"
#include "QtTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window: the exercise's instructions, the four phase lengths, the
// START/STOP button, the countdown and cycle lines, and the "?" button.
class TForm1 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

signals:
    void aboutRequested();

private:
    void Button1Click() { Cycle.Button1Click(); }
    void Button2Click() { emit aboutRequested(); }
    void Timer1Timer() { Cycle.Timer1Timer(); }
    void Timer2Timer() { Cycle.Timer2Timer(); }
    void Timer3Timer() { Cycle.Timer3Timer(); }
    void Timer4Timer() { Cycle.Timer4Timer(); }
    void Timer5Timer() { Cycle.Timer5Timer(); }

    std::unique_ptr<Ui::TForm1> ui;
    lurvik::QtTimer Timer1;
    lurvik::QtTimer Timer2;
    lurvik::QtTimer Timer3;
    lurvik::QtTimer Timer4;
    lurvik::QtTimer Timer5;
    lurvik::QtCaption<QLabel> Label5Caption;
    lurvik::QtCaption<QLabel> Label6Caption;
    lurvik::QtCaption<QPushButton> Button1Caption;
    lurvik::BreathingCycle Cycle;
};
