// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Timer_lurvik.h"

#include "DesignedFont.h"
#include "ExceptionReport.h"
#include "Settings.h"
#include "ui_Timer_lurvik.h"

namespace {

// Builds the main window and connects it to the breathing cycle, which does the pacing. The layout
// is created first, because the captions and the cycle are handed its widgets. Ticks and Button1's
// clicks then pass through the handlers bound in the constructor into the cycle, while Button2
// only emits aboutRequested.
std::unique_ptr<Ui::TForm1> setUpLayout(QWidget* window)
{
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(window);
    return ui;
}

} // namespace

// Members initialise in the header's declaration order, so ui must stay declared before the
// captions, and Cycle after the timers and captions whose addresses it takes.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui(setUpLayout(this))
    , Timer1(this)
    , Timer2(this)
    , Timer3(this)
    , Timer4(this)
    , Timer5(this)
    , Label5Caption(ui->Label5)
    , Label6Caption(ui->Label6)
    , Button1Caption(ui->Button1)
    , Cycle({
          .lengthFields = {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4},
          .phaseTimers = {&Timer1, &Timer2, &Timer3, &Timer4},
          .displayTimer = &Timer5,
          .countdownLine = &Label5Caption,
          .cycleCountLine = &Label6Caption,
          .startStopButton = &Button1Caption,
      })
{
    move(160, 138);
    lurvik::applyDesignedFonts(this);
    ui->Memo1->setPlainText(
        ui->Memo1->toPlainText().replace(QStringLiteral("@FORUM_URL@"), QStringLiteral(LURVIK_FORUM_URL)));

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer4.setObjectName(QStringLiteral("Timer4"));
    Timer5.setObjectName(QStringLiteral("Timer5"));
    Timer1.setOnTimer([this] { Timer1Timer(); });
    Timer2.setOnTimer([this] { Timer2Timer(); });
    Timer3.setOnTimer([this] { Timer3Timer(); });
    Timer4.setOnTimer([this] { Timer4Timer(); });
    Timer5.setOnTimer([this] { Timer5Timer(); });

    // With this as receiver, the connection ends when the window is destroyed.
    lurvik::onClick(ui->Button1, this, [this] { Button1Click(); });
    lurvik::onClick(ui->Button2, this, [this] { Button2Click(); });
}

// Defaulted here because unique_ptr needs the complete Ui::TForm1 to delete it.
TForm1::~TForm1() = default;
