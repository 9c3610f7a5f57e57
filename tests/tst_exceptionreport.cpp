// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"
#include "Errors.h"
#include "HeapInUse.h"
#include "MaskEdit.h"
#include "QtTimer.h"
#include "Timer_lurvik.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool modal;
};

// Error boxes block in exec(), so this watches from the event loop, notes each
// box that opens and presses its OK.
class BoxWatcher {
public:
    BoxWatcher()
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->isModal()});
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start();
    }

    QList<ShownBox> boxes;

private:
    QTimer poll_;
};

} // namespace

class TestExceptionReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startWithAnEmptyFieldShowsTheErrorAndGoesOn();
    void failingTimerHandlerIsReportedAndKeepsTicking();
    void repeatedFailureShowsOneBoxAtATime();
};

void TestExceptionReport::initTestCase()
{
    QApplication::setApplicationName(u"Lurvik"_s);
    lurvik::loadDesignedFace();
}

void TestExceptionReport::startWithAnEmptyFieldShowsTheErrorAndGoesOn()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* field = form.findChild<lurvik::MaskEdit*>(u"MaskEdit1"_s);
    auto* button = form.findChild<QPushButton*>(u"Button1"_s);
    field->setMaskedText(u"   "_s);

    BoxWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), 1);
    const ShownBox& box = watcher.boxes.front();
    QCOMPARE(box.title, u"Lurvik"_s);
    QCOMPARE(box.text, u"'   ' is not a valid integer value."_s);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(box.modal);
    QCOMPARE(button->text(), u"СТАРТ"_s);

    // The program goes on: the next press is a START that runs.
    field->setMaskedText(u"  2"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), u"СТОП"_s);
    QTRY_COMPARE_WITH_TIMEOUT(form.findChild<QLabel*>(u"Label5"_s)->text(), u"Глубокий вдох 2"_s, 1500);
    QCOMPARE(watcher.boxes.size(), 1);
}

void TestExceptionReport::failingTimerHandlerIsReportedAndKeepsTicking()
{
    lurvik::QtTimer timer;
    int ticks = 0;
    timer.setOnTimer([&ticks] {
        ++ticks;
        throw lurvik::Error("tick failed");
    });
    timer.setInterval(100);
    BoxWatcher watcher;
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    QVERIFY(timer.enabled());
    QVERIFY(watcher.boxes.size() >= 2);
    QCOMPARE(watcher.boxes.front().text, u"tick failed."_s);
}

// A failure that repeats behind an unanswered box, as a phase change that
// cannot read its field does while nobody is watching.
void TestExceptionReport::repeatedFailureShowsOneBoxAtATime()
{
    constexpr int Interval = 10;
    constexpr qint64 Settled = 500;
    constexpr qint64 Unanswered = 3000;
    lurvik::QtTimer timer;
    int ticks = 0;
    timer.setOnTimer([&ticks] {
        ++ticks;
        throw lurvik::Error("tick failed");
    });
    timer.setInterval(Interval);

    // Runs inside the boxes' modal loops, so it does everything from here.
    int mostOpen = 0;
    int shown = 0;
    int ticksSettled = 0;
    int ticksAnswered = 0;
    std::size_t heapSettled = 0;
    std::size_t heapAnswered = 0;
    bool done = false;
    QElapsedTimer clock;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        QMessageBox* open = nullptr;
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                open = box;
                ++count;
            }
        }
        mostOpen = std::max(mostOpen, count);
        if (open && !open->property("seen").toBool()) {
            open->setProperty("seen", true);
            ++shown;
        }
        if (ticksSettled == 0 && clock.elapsed() >= Settled) {
            ticksSettled = ticks;
            heapSettled = lurvik::testing::heapInUse();
        }
        if (open && ticksAnswered == 0 && clock.elapsed() >= Unanswered) {
            ticksAnswered = ticks;
            heapAnswered = lurvik::testing::heapInUse();
            open->button(QMessageBox::Ok)->click();
        } else if (open && shown == 2) {
            timer.setEnabled(false);
            open->button(QMessageBox::Ok)->click();
            done = true;
        }
    });
    clock.start();
    watch.start();
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(done, 2 * Unanswered);

    QCOMPARE(mostOpen, 1);
    QCOMPARE(shown, 2);
    // Every period's handler ran behind the box; a loaded machine may drop some.
    const int expected = static_cast<int>((Unanswered - Settled) / Interval);
    QVERIFY2(ticksAnswered - ticksSettled >= expected / 2, qPrintable(QString::number(ticksAnswered - ticksSettled)));
    QVERIFY(ticksAnswered - ticksSettled <= expected + 1);
    // Each box held some 130 KiB; one a period would be tens of MiB by now.
    if (heapSettled != 0)
        QVERIFY2(heapAnswered < heapSettled + 256 * 1024,
                 qPrintable(QString::number(static_cast<qint64>(heapAnswered - heapSettled))));
}

QTEST_MAIN(TestExceptionReport)
#include "tst_exceptionreport.moc"
