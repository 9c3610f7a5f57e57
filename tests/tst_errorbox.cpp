// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "Handlers.h"
#include "HeapInUse.h"
#include "MaskedField.h"
#include "Program.h"
#include "QtTimer.h"
#include "Soon.h"
#include "StandardErrorCapture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format;
    QMessageBox::Icon icon;
    bool modal;
    const QWidget* owner;
};

// Error boxes block in exec(), so this watches from the event loop, notes each
// box that opens and presses its OK once it has been open for `answerAfter`.
class BoxWatcher {
public:
    explicit BoxWatcher(int answerAfter = 0)
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this, answerAfter] {
            int open = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                open += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
            mostOpen = std::max(mostOpen, open);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (box != current_) {
                current_ = box;
                opened_.start();
                boxes.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(), box->isModal(),
                                 box->parentWidget()});
            }
            if (opened_.elapsed() >= answerAfter) {
                if (beforeAnswer)
                    beforeAnswer(boxes.size());
                current_ = nullptr;
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start();
    }

    QList<ShownBox> boxes;
    int mostOpen = 0;
    // Called with the number of boxes shown so far, before one is answered.
    std::function<void(qsizetype shown)> beforeAnswer;

private:
    QTimer poll_;
    QMessageBox* current_ = nullptr;
    QElapsedTimer opened_;
};

// A window that owns the box, and the box set as the program sets it.
struct ErrorBoxFixture {
    ErrorBoxFixture()
    {
        lurvik::setErrorSink([this](const std::exception& failure) { box.show(failure); });
    }
    ~ErrorBoxFixture() { lurvik::setErrorSink(nullptr); }

    QWidget owner;
    lurvik::ErrorBox box{&owner};
};

std::unique_ptr<lurvik::QtTimer> failingTimer(int interval, const char* message, int& ticks)
{
    auto timer = std::make_unique<lurvik::QtTimer>();
    timer->setOnTimer([&ticks, message] {
        ++ticks;
        throw lurvik::Error(message);
    });
    timer->setInterval(static_cast<std::uint32_t>(interval));
    return timer;
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startWithAnEmptyFieldShowsTheErrorAndGoesOn();
    void boxIsOwnedByTheMainWindowWhenAnotherIsActive();
    void failingTimerHandlerIsReportedAndKeepsTicking();
    void repeatedFailureShowsOneBoxAtATime();
    void otherFailureIsShownWhenTheBoxCloses();
    void messageIsShownAsWritten();
    void failureOnceTheProgramHasGoneIsWritten();
    void noBoxOpensOnceTheApplicationHasQuit_data();
    void noBoxOpensOnceTheApplicationHasQuit();
};

void TestErrorBox::initTestCase()
{
    QApplication::setApplicationName(u"Lurvik"_s);
    lurvik::loadDesignedFace();
}

void TestErrorBox::startWithAnEmptyFieldShowsTheErrorAndGoesOn()
{
    Program program;
    program.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow));
    auto* field = program.mainWindow.findChild<lurvik::MaskedField*>(u"MaskEdit1"_s);
    auto* button = program.mainWindow.findChild<QPushButton*>(u"Button1"_s);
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
    COMPARE_SOON(program.mainWindow.findChild<QLabel*>(u"Label5"_s)->text(), u"Глубокий вдох 2"_s,
                 std::chrono::seconds(5));
    QCOMPARE(watcher.boxes.size(), 1);
}

// With the program in the background, the box still belongs to its window.
void TestErrorBox::boxIsOwnedByTheMainWindowWhenAnotherIsActive()
{
    Program program;
    program.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow));
    program.mainWindow.findChild<lurvik::MaskedField*>(u"MaskEdit1"_s)->setMaskedText(u"   "_s);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    BoxWatcher watcher;
    program.mainWindow.findChild<QPushButton*>(u"Button1"_s)->click();
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes.front().owner, &program.mainWindow);
}

void TestErrorBox::failingTimerHandlerIsReportedAndKeepsTicking()
{
    ErrorBoxFixture fixture;
    int ticks = 0;
    const auto timer = failingTimer(100, "tick failed", ticks);
    BoxWatcher watcher;
    timer->setEnabled(true);
    VERIFY_SOON(ticks >= 3, std::chrono::seconds(5));
    QVERIFY(timer->enabled());
    QVERIFY(watcher.boxes.size() >= 2);
    QCOMPARE(watcher.boxes.front().text, u"tick failed."_s);
    QCOMPARE(watcher.boxes.front().owner, &fixture.owner);
}

// A failure that repeats behind an unanswered box, as a phase change that
// cannot read its field does while nobody is watching.
void TestErrorBox::repeatedFailureShowsOneBoxAtATime()
{
    constexpr int Interval = 10;
    constexpr qint64 Settled = 500;
    constexpr qint64 Unanswered = 3000;
    ErrorBoxFixture fixture;
    int ticks = 0;
    const auto timer = failingTimer(Interval, "tick failed", ticks);

    // Runs inside the boxes' modal loops, so it does everything from here.
    int mostOpen = 0;
    int shown = 0;
    int ticksSettled = 0;
    int ticksAnswered = 0;
    qint64 settledAt = 0;
    qint64 answeredAt = 0;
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
            settledAt = clock.elapsed();
            heapSettled = lurvik::testing::heapInUse();
        }
        if (open && ticksAnswered == 0 && clock.elapsed() >= Unanswered) {
            ticksAnswered = ticks;
            answeredAt = clock.elapsed();
            heapAnswered = lurvik::testing::heapInUse();
            open->button(QMessageBox::Ok)->click();
        } else if (open && shown == 2) {
            timer->setEnabled(false);
            open->button(QMessageBox::Ok)->click();
            done = true;
        }
    });
    clock.start();
    watch.start();
    timer->setEnabled(true);
    VERIFY_SOON(done, std::chrono::milliseconds(2 * Unanswered));

    QCOMPARE(mostOpen, 1);
    QCOMPARE(shown, 2);
    // Every period's handler ran behind the box, one a period and no burst,
    // between the two moments the watcher looked (late ones, when busy); a
    // loaded machine may drop some.
    const int expected = static_cast<int>((answeredAt - settledAt) / Interval);
    const QString counted = u"%1 ticks in %2 ms"_s.arg(ticksAnswered - ticksSettled).arg(answeredAt - settledAt);
    QVERIFY2(ticksAnswered - ticksSettled >= expected / 2, qPrintable(counted));
    QVERIFY2(ticksAnswered - ticksSettled <= expected + 1, qPrintable(counted));
    // Each box held some 130 KiB; one a period would be tens of MiB by now.
    if (heapSettled != 0)
        QVERIFY2(heapAnswered < heapSettled + 256 * 1024,
                 qPrintable(QString::number(static_cast<qint64>(heapAnswered - heapSettled))));
}

// A failure of another kind while a box is open waits for it and is shown
// next, once, however often it happened meanwhile.
void TestErrorBox::otherFailureIsShownWhenTheBoxCloses()
{
    ErrorBoxFixture fixture;
    int secondTicks = 0;
    // The second fails twice, both times while the first's box is open.
    lurvik::QtTimer second;
    second.setInterval(60);
    second.setOnTimer([&second, &secondTicks] {
        if (++secondTicks == 2)
            second.setEnabled(false);
        throw lurvik::Error("second failed");
    });
    lurvik::QtTimer first;
    first.setInterval(20);
    first.setOnTimer([&first, &second] {
        first.setEnabled(false);
        second.setEnabled(true);
        throw lurvik::Error("first failed");
    });

    BoxWatcher watcher(300);
    first.setEnabled(true);
    VERIFY_SOON(watcher.boxes.size() == 2 && !QApplication::activeModalWidget(), std::chrono::seconds(5));
    QTest::qWait(300);

    QStringList shown;
    for (const ShownBox& box : watcher.boxes)
        shown << box.text;
    QCOMPARE(shown, (QStringList{u"first failed."_s, u"second failed."_s}));
    QCOMPARE(watcher.mostOpen, 1);
    QCOMPARE(secondTicks, 2);
}

// A message may quote what was typed, which is never markup.
void TestErrorBox::messageIsShownAsWritten()
{
    ErrorBoxFixture fixture;
    BoxWatcher watcher;
    lurvik::reportFailure(lurvik::Error("<b>1</b> is not a whole number"));
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].text, u"<b>1</b> is not a whole number."_s);
    QCOMPARE(watcher.boxes[0].format, Qt::PlainText);
}

// What fails once the windows are gone (in the last events of a shutdown,
// say) has no box to show it in.
void TestErrorBox::failureOnceTheProgramHasGoneIsWritten()
{
    {
        Program program;
    }
    StandardErrorCapture standardError;
    lurvik::reportFailure(lurvik::Error("late"));
    QVERIFY2(standardError.text().contains("lurvik: late.\n"), standardError.text().constData());
}

void TestErrorBox::noBoxOpensOnceTheApplicationHasQuit_data()
{
    QTest::addColumn<bool>("boxOpen");
    // Closed by the quitting (a logout, say), with a failure waiting behind it.
    QTest::newRow("a box open at the quit") << true;
    QTest::newRow("no box open at the quit") << false;
}

// Once the application has quit, what was waiting, and what fails later,
// goes to the standard error.
void TestErrorBox::noBoxOpensOnceTheApplicationHasQuit()
{
    QFETCH(bool, boxOpen);
    ErrorBoxFixture fixture;
    BoxWatcher watcher(60 * 1000);
    StandardErrorCapture standardError;
    lurvik::QtTimer first;
    first.setInterval(20);
    first.setOnTimer([&first, boxOpen] {
        first.setEnabled(false);
        QTimer::singleShot(200, [] { QApplication::exit(0); });
        if (!boxOpen)
            return;
        QTimer::singleShot(50, [] { lurvik::reportFailure(lurvik::Error("second failed")); });
        throw lurvik::Error("first failed");
    });
    first.setEnabled(true);
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);

    lurvik::reportFailure(lurvik::Error("third failed"));
    QCOMPARE(watcher.boxes.size(), boxOpen ? 1 : 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QByteArray written = standardError.text();
    QVERIFY2(written.contains("lurvik: third failed.\n"), written.constData());
    if (boxOpen)
        QVERIFY2(written.contains("lurvik: second failed.\n"), written.constData());
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
