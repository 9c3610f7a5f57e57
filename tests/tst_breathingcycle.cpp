// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "BreathingCycle.h"
#include "HeapInUse.h"
#include "SimulatedClock.h"

#include <QRegularExpression>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using lurvik::BreathingCycle;
using lurvik::testing::heapInUse;
using lurvik::testing::SimulatedClock;
using lurvik::testing::SimulatedTimer;

namespace {

// Takes the breathing cycle through whole runs, up to two days long, on a clock that moves only
// when told to. A rig stands in for the main window: its fields give the lengths, its captions and
// announcements keep what the cycle says, and its simulated timers call the cycle back. A test
// sets lengths, presses the button, goes on to a moment and compares what is shown then; a
// handler's failure ends up in the clock's reports. Moments count in milliseconds from the making
// of the rig and must not go backwards within a test.
struct Field final : lurvik::TextSource {
    // Three characters with a leading blank, the form in which the tests write a two-digit length.
    std::string text = " 10";
    std::string currentText() const override { return text; }
};

// Keeps only the latest caption, which is what the window would show; how often it was set is not
// recorded.
struct Caption final : lurvik::CaptionTarget {
    explicit Caption(const char* initial)
        : caption(QString::fromUtf8(initial))
    {
    }
    void setCaption(const std::string& text) override { caption = QString::fromStdString(text); }
    QString caption;
};

// What a screen reader is told, each with its moment: "1000 Задержка дыхания".
// The first hundred only, so that a day's run holds no more than an hour's.
struct Announcements final : lurvik::Announcer {
    // Only a reference is kept, so the clock must outlive this; in the rig it is declared first.
    explicit Announcements(const SimulatedClock& onClock)
        : clock(onClock)
    {
    }
    // A string_view need not end in a zero, so its size is passed along with its data.
    void announce(std::string_view text) override
    {
        if (heard.size() < 100)
            heard
                << u"%1 %2"_s.arg(clock.now()).arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    const SimulatedClock& clock;
    QStringList heard;
};

// The main window's controls as the cycle sees them, on virtual time.
struct Rig {
    // First, so that it is built before the timers that enter themselves in it and destroyed after
    // they have left it.
    SimulatedClock clock;
    std::array<Field, 4> fields;
    // Built in place, since a timer can be neither copied nor moved: the clock and the cycle both
    // hold its address.
    std::array<SimulatedTimer, 5> timers{SimulatedTimer(clock), SimulatedTimer(clock), SimulatedTimer(clock),
                                         SimulatedTimer(clock), SimulatedTimer(clock)};
    Caption countdown{"---"};
    Caption cycles{"---"};
    Caption button{"СТАРТ"};
    Announcements announcements{clock};
    // Last, as it is given the addresses of everything above.
    BreathingCycle cycle{{
        .lengthFields = {&fields[0], &fields[1], &fields[2], &fields[3]},
        .phaseTimers = {&timers[0], &timers[1], &timers[2], &timers[3]},
        .displayTimer = &timers[4],
        .countdownLine = &countdown,
        .cycleCountLine = &cycles,
        .startStopButton = &button,
        .announcer = &announcements,
    }};

    // The handlers capture this rig's address. That stays good because the timers make the rig
    // itself impossible to copy or move.
    Rig()
    {
        for (std::size_t phase = 0; phase < lurvik::PhaseCount; ++phase)
            timers[phase].setOnTimer([this, phase] { cycle.endPhase(phase); });
        timers[4].setOnTimer([this] { cycle.showCountdown(); });
        // The countdown's timer is among them, so the cycle hears of a failure whichever timer it
        // strikes.
        for (SimulatedTimer& timer : timers)
            timer.setOnFailure([this] { cycle.timerFailed(); });
    }

    // Goes through the clock as a click goes through the event loop: what startOrStop() throws is
    // added to the reports and does not leave the test.
    void press()
    {
        clock.runHandler([this] { cycle.startOrStop(); });
    }
    QStringList reports() const
    {
        QStringList shown;
        for (const std::string& report : clock.reports())
            shown << QString::fromStdString(report);
        return shown;
    }
    // Advances to an absolute time since the rig was made.
    void at(std::int64_t ms) { clock.advance(ms - clock.now()); }
    // Leaves out the countdown's timer. A phase of 0 seconds counts as running, since its timer is
    // enabled though it never ticks.
    int runningPhaseTimers() const
    {
        int running = 0;
        for (std::size_t i = 0; i < 4; ++i)
            running += timers[i].enabled() ? 1 : 0;
        return running;
    }
};

// What the countdown line shows `second` seconds after START with all four
// lengths at 10: each phase's text and 10..1, the four phases over and over.
QString countdownOfTheInitialLengths(int second)
{
    const QStringList phases = {u"Глубокий вдох "_s, u"Задержка дыхания "_s, u"Полный выдох "_s,
                                u"Задержка дыхания на выдохе "_s};
    // Second 1 is the first display, hence the 1 taken off. Second 11 gives 10, the second phase
    // at 10; second 40 gives 39, the fourth phase at 1; second 41 gives 0 and begins again.
    const int intoCycle = (second - 1) % 40;
    return phases[intoCycle / 10] + QString::number(10 - intoCycle % 10);
}

} // namespace

// Each run has a rig of its own, so neither the cycle count nor the time passes from one test or
// row to the next. No test waits for real time.
class TestBreathingCycle : public QObject {
    Q_OBJECT

private slots:
    void initialRun_data();
    void initialRun();
    void eachPhaseIsAnnouncedAsItBegins_data();
    void eachPhaseIsAnnouncedAsItBegins();
    void zeroSecondPhaseNeverEnds();
    void stopThenStartCarriesTheCountOver();
    void startThatFailsLeavesNothingRunning_data();
    void startThatFailsLeavesNothingRunning();
    void lengthsAreReadWhenAPhaseBegins();
    void failedPhaseChangeRetriesOnePeriodLater_data();
    void failedPhaseChangeRetriesOnePeriodLater();
    void runEndsWhenItsTimersCannotGoOn();
    void thousandsOfCyclesKeepExactBoundaries();
    void everyFieldTextConvertsOrIsReported();
    void twoDayRunKeepsItsBoundariesAndMemory();
};

void TestBreathingCycle::initialRun_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("cycles");
    QTest::addColumn<QString>("button");

    // The button changes with the press itself, but the countdown line waits for its timer's first
    // tick, a second later.
    QTest::newRow("idle before the first display") << 999 << "---"
                                                   << "---"
                                                   << "СТОП";
    QTest::newRow("first display a second after START") << 1000 << "Глубокий вдох 10"
                                                        << "---"
                                                        << "СТОП";
    // At 10000 the countdown's tick and the end of the inhale fall together. The countdown's timer
    // started first and so fires first: the line still shows the inhale's 1, and the hold's 10
    // comes at 11000.
    QTest::newRow("last second of the inhale") << 10000 << "Глубокий вдох 1"
                                               << "---"
                                               << "СТОП";
    QTest::newRow("hold begins") << 11000 << "Задержка дыхания 10"
                                 << "---"
                                 << "СТОП";
    QTest::newRow("exhale begins") << 21000 << "Полный выдох 10"
                                   << "---"
                                   << "СТОП";
    QTest::newRow("hold after exhale begins") << 31000 << "Задержка дыхания на выдохе 10"
                                              << "---"
                                              << "СТОП";
    // One millisecond before the last tick of the cycle, so the line is still that of 39000 and
    // nothing has been counted.
    QTest::newRow("cycle not yet complete") << 39999 << "Задержка дыхания на выдохе 2"
                                            << "---"
                                            << "СТОП";
    // Both timers are due again at 40000: the line gets its 1, then the phase ends and the cycle
    // is counted.
    QTest::newRow("first cycle complete") << 40000 << "Задержка дыхания на выдохе 1"
                                          << "количество повторений 1"
                                          << "СТОП";
    QTest::newRow("second cycle under way") << 41000 << "Глубокий вдох 10"
                                            << "количество повторений 1"
                                            << "СТОП";
    QTest::newRow("second cycle complete") << 80000 << "Задержка дыхания на выдохе 1"
                                           << "количество повторений 2"
                                           << "СТОП";
    // And every other second of the first cycle.
    const QList<int> named = {1, 10, 11, 21, 31, 40};
    // Up to 39 no cycle is complete, which is why the count can stay at its dashes in all of these
    // rows.
    for (int second = 1; second <= 40; ++second) {
        if (!named.contains(second))
            QTest::addRow("second %d", second) << second * 1000 << countdownOfTheInitialLengths(second) << "---"
                                               << "СТОП";
    }
}

void TestBreathingCycle::initialRun()
{
    QFETCH(int, ms);
    QFETCH(QString, countdown);
    QFETCH(QString, cycles);
    QFETCH(QString, button);
    Rig rig;
    rig.press();
    // A single step, but each tick within it is run: the row at 80000 goes through 80 displays and
    // eight ends of phases.
    rig.at(ms);
    QCOMPARE(rig.countdown.caption, countdown);
    QCOMPARE(rig.cycles.caption, cycles);
    QCOMPARE(rig.button.caption, button);
    // A phase that begins must stop the timer of the one before it, or two would end phases side
    // by side.
    QCOMPARE(rig.runningPhaseTimers(), 1);
    QVERIFY(rig.timers[4].enabled());
    QVERIFY(rig.clock.reports().empty());
}

void TestBreathingCycle::eachPhaseIsAnnouncedAsItBegins_data()
{
    QTest::addColumn<QStringList>("lengths");
    QTest::addColumn<int>("until");
    QTest::addColumn<QStringList>("heard");

    // Stops a millisecond short of 80000, where the third inhale would be announced.
    QTest::newRow("initial lengths") << QStringList{u" 10"_s, u" 10"_s, u" 10"_s, u" 10"_s} << 79999
                                     << QStringList{u"0 Глубокий вдох"_s,     u"10000 Задержка дыхания"_s,
                                                    u"20000 Полный выдох"_s,  u"30000 Задержка дыхания на выдохе"_s,
                                                    u"40000 Глубокий вдох"_s, u"50000 Задержка дыхания"_s,
                                                    u"60000 Полный выдох"_s,  u"70000 Задержка дыхания на выдохе"_s};
    // Each phase begins at the sum of the lengths before it: 1, 1 + 2 = 3, 3 + 3 = 6 and 6 + 4 =
    // 10 seconds. The run ends on the very moment the second hold begins, which still counts.
    QTest::newRow("lengths of their own") << QStringList{u"  1"_s, u"  2"_s, u"  3"_s, u"  4"_s} << 11000
                                          << QStringList{u"0 Глубокий вдох"_s,     u"1000 Задержка дыхания"_s,
                                                         u"3000 Полный выдох"_s,   u"6000 Задержка дыхания на выдохе"_s,
                                                         u"10000 Глубокий вдох"_s, u"11000 Задержка дыхания"_s};
    // It never ends, so it is announced once, not once a second.
    QTest::newRow("a 0-second phase") << QStringList{u"  1"_s, u"  0"_s, u"  3"_s, u"  4"_s} << 3'600'000
                                      << QStringList{u"0 Глубокий вдох"_s, u"1000 Задержка дыхания"_s};
}

void TestBreathingCycle::eachPhaseIsAnnouncedAsItBegins()
{
    QFETCH(QStringList, lengths);
    QFETCH(int, until);
    Rig rig;
    // Before the press, because the inhale's length is read as the run starts.
    for (std::size_t i = 0; i < lurvik::PhaseCount; ++i)
        rig.fields[i].text = lengths[static_cast<qsizetype>(i)].toStdString();
    rig.press();
    rig.at(until);
    QTEST(rig.announcements.heard, "heard");
}

void TestBreathingCycle::zeroSecondPhaseNeverEnds()
{
    Rig rig;
    // The hold after the inhale; it begins at 10000, when the inhale ends.
    rig.fields[1].text = "  0";
    rig.press();
    rig.at(11000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания 0"_s);
    // With nothing to end the phase, the countdown goes on below zero, one a second.
    rig.at(12000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания -1"_s);
    rig.at(13000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания -2"_s);
    rig.at(3'600'000);
    // Second 11 showed 0, so second 3600 shows 11 - 3600 = -3589.
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания -3589"_s);
    // Enabled, yet with an interval of 0, which never fires: this is how the phase comes to last
    // for ever.
    QVERIFY(rig.timers[1].enabled());
    QCOMPARE(rig.timers[1].interval(), 0u);
    QCOMPARE(rig.cycles.caption, u"---"_s);
}

void TestBreathingCycle::stopThenStartCarriesTheCountOver()
{
    Rig rig;
    rig.press();
    // Five and a half seconds into the second cycle, with one cycle counted.
    rig.at(45500);
    // Emptied so that the check after the press sees only what STOP itself announces, which is
    // nothing.
    rig.announcements.heard.clear();
    rig.press();
    QCOMPARE(rig.announcements.heard, QStringList());
    QCOMPARE(rig.button.caption, u"СТАРТ"_s);
    QCOMPARE(rig.countdown.caption, u"---"_s);
    // STOP clears the countdown but leaves the count, and the next START goes on from it.
    QCOMPARE(rig.cycles.caption, u"количество повторений 1"_s);
    for (const SimulatedTimer& timer : rig.timers)
        QVERIFY(!timer.enabled());
    QVERIFY(!rig.cycle.state().running);

    // Time passes with every timer stopped, so no tick may write to the line.
    rig.at(50000);
    QCOMPARE(rig.countdown.caption, u"---"_s);
    // Changed between the runs: the new START has to read 3, not the 10 of the run before.
    rig.fields[0].text = "  3";
    rig.press();
    QCOMPARE(rig.button.caption, u"СТОП"_s);
    QCOMPARE(rig.announcements.heard, QStringList{u"50000 Глубокий вдох"_s});
    rig.at(51000);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох 3"_s);
    rig.at(54000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания 10"_s);
    // This cycle lasts 3 + 10 + 10 + 10 = 33 seconds from 50000, so it is complete at 83000 and
    // not a millisecond sooner. The count goes on to 2, although the cycle cut short by STOP was
    // never counted.
    rig.at(82999);
    QCOMPARE(rig.cycles.caption, u"количество повторений 1"_s);
    rig.at(83000);
    QCOMPARE(rig.cycles.caption, u"количество повторений 2"_s);
}

void TestBreathingCycle::startThatFailsLeavesNothingRunning_data()
{
    QTest::addColumn<QString>("text");
    // The timer whose start fails: a phase's (0 to 3), the countdown's (4), or none.
    QTest::addColumn<int>("failingTimer");
    QTest::addColumn<QString>("report");

    // Blanks are allowed before the digits but not after or between them, and blanks alone are no
    // number.
    QTest::newRow("empty field") << "   " << -1 << "'   ' is not a valid integer value.";
    QTest::newRow("blanks after a digit") << "1  " << -1 << "'1  ' is not a valid integer value.";
    QTest::newRow("blank after the digits") << "12 " << -1 << "'12 ' is not a valid integer value.";
    QTest::newRow("blank between digits") << "1 2" << -1 << "'1 2' is not a valid integer value.";
    // In the two rows with a failing timer the text converts, so the report can only come from the
    // timer.
    QTest::newRow("the countdown's timer cannot start") << " 10" << 4 << "Not enough timers available.";
    // The countdown's timer has started: it stops again.
    QTest::newRow("the inhale's timer cannot start") << " 10" << 0 << "Not enough timers available.";
}

void TestBreathingCycle::startThatFailsLeavesNothingRunning()
{
    QFETCH(QString, text);
    QFETCH(int, failingTimer);
    QFETCH(QString, report);
    Rig rig;
    rig.fields[0].text = text.toStdString();
    // Good for one start only: the throw uses it up, so the second press below meets a timer that
    // works.
    if (failingTimer >= 0)
        rig.timers[static_cast<std::size_t>(failingTimer)].failNextStart();
    rig.press();
    QCOMPARE(rig.reports(), QStringList{report});
    QCOMPARE(rig.announcements.heard, QStringList());
    // The button still offers START, since nothing runs.
    QCOMPARE(rig.button.caption, u"СТАРТ"_s);
    // A start that fails has to be undone whole. Were the state left at running, the next press
    // would be a STOP.
    QVERIFY(!rig.cycle.state().running);
    for (const SimulatedTimer& timer : rig.timers)
        QVERIFY(!timer.enabled());
    // Long enough for several displays, had the countdown's timer been left on.
    rig.at(5000);
    QCOMPARE(rig.countdown.caption, u"---"_s);

    // The next press is a START again and reads the field afresh.
    rig.fields[0].text = " 10";
    rig.press();
    QCOMPARE(rig.button.caption, u"СТОП"_s);
    rig.at(6000);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох 10"_s);
    // Still the one report of the failed start: the second press added none.
    QCOMPARE(rig.reports().size(), 1);
    QCOMPARE(rig.announcements.heard, QStringList{u"5000 Глубокий вдох"_s});
}

void TestBreathingCycle::lengthsAreReadWhenAPhaseBegins()
{
    Rig rig;
    rig.press();
    // In the middle of the inhale, whose length was read at the press: neither change may touch
    // it.
    rig.at(5000);
    rig.fields[0].text = "  2"; // only the next cycle's inhale
    rig.fields[1].text = "  5"; // the hold that follows
    rig.at(10000);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох 1"_s);
    // The hold begins at 10000, after the change, and so takes the new 5.
    rig.at(11000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания 5"_s);
    rig.at(16000);
    QCOMPARE(rig.countdown.caption, u"Полный выдох 10"_s);
    // The first cycle lasts 10 + 5 + 10 + 10 = 35 seconds.
    rig.at(35000);
    QCOMPARE(rig.cycles.caption, u"количество повторений 1"_s);
    // Only now is the inhale's field read again: it takes 2 seconds, and the hold follows at
    // 37000.
    rig.at(36000);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох 2"_s);
    rig.at(38000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания 5"_s);
}

void TestBreathingCycle::failedPhaseChangeRetriesOnePeriodLater_data()
{
    QTest::addColumn<bool>("timerFails");
    QTest::addColumn<QString>("report");
    QTest::newRow("the hold's field does not convert") << false << "'   ' is not a valid integer value.";
    QTest::newRow("the hold's timer cannot start") << true << "Not enough timers available.";
}

void TestBreathingCycle::failedPhaseChangeRetriesOnePeriodLater()
{
    QFETCH(bool, timerFails);
    QFETCH(QString, report);
    Rig rig;
    rig.press();
    // Armed after the press, so that the run starts well and the failure waits for the hold's
    // first start.
    if (timerFails)
        rig.timers[1].failNextStart();
    else
        rig.fields[1].text = "   ";
    // The inhale's timer has booked its next tick for 20000 before its handler fails, and that
    // tick is the retry.
    rig.at(10000);
    QCOMPARE(rig.reports(), QStringList{report});
    // The inhale goes on and its countdown runs below zero.
    rig.at(12000);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох -1"_s);
    // The old phase may be left only once the new one has begun; otherwise a failure here would
    // leave no timer to try again.
    QVERIFY(rig.timers[0].enabled());
    QVERIFY(!rig.timers[1].enabled());

    rig.fields[1].text = "  4";
    // The last display was at 19000: 10 at second 1 makes -8 at second 19.
    rig.at(19999);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох -8"_s);
    // The field now converts and the failure of the timer is used up, so this attempt succeeds and
    // adds no report.
    rig.at(20000);
    QCOMPARE(rig.reports().size(), 1);
    rig.at(21000);
    QCOMPARE(rig.countdown.caption, u"Задержка дыхания 4"_s);
    QVERIFY(!rig.timers[0].enabled());
    QVERIFY(rig.timers[1].enabled());
    // The hold is announced when it begins, not when it failed to.
    QCOMPARE(rig.announcements.heard, (QStringList{u"0 Глубокий вдох"_s, u"20000 Задержка дыхания"_s}));
}

// As when the system has no timer left to give them, in the middle of a run:
// the window says the run is over, as STOP leaves it, and a START begins anew.
void TestBreathingCycle::runEndsWhenItsTimersCannotGoOn()
{
    Rig rig;
    rig.press();
    rig.at(41500);
    // Two timers run at this moment, the countdown's and the inhale's, and each tells the cycle.
    // The second call finds the run already over and must do no harm.
    rig.clock.failRunningTimers();
    QCOMPARE(rig.button.caption, u"СТАРТ"_s);
    QCOMPARE(rig.countdown.caption, u"---"_s);
    QVERIFY(!rig.cycle.state().running);
    for (const SimulatedTimer& timer : rig.timers)
        QVERIFY(!timer.enabled());
    rig.at(60000);
    QCOMPARE(rig.countdown.caption, u"---"_s);
    QCOMPARE(rig.cycles.caption, u"количество повторений 1"_s);
    // The end of the run shows in the window alone: no handler throws.
    QVERIFY(rig.reports().isEmpty());

    rig.press();
    QCOMPARE(rig.button.caption, u"СТОП"_s);
    rig.at(61000);
    QCOMPARE(rig.countdown.caption, u"Глубокий вдох 10"_s);
}

void TestBreathingCycle::thousandsOfCyclesKeepExactBoundaries()
{
    // Lengths of 1, 2, 3 and 4 s: a 10 s cycle, 10,000 cycles in ~28 hours.
    Rig rig;
    // The first field gets 1, the last 4, each with two leading blanks.
    for (std::size_t i = 0; i < 4; ++i)
        rig.fields[i].text = "  " + std::to_string(i + 1);
    rig.press();
    constexpr int Cycles = 10'000;
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        // Worked out from the cycle's number and not from the clock, so a boundary that slips by a
        // millisecond shows, and drift cannot pass unnoticed.
        const std::int64_t start = std::int64_t{cycle} * 10'000;
        // Each phase's last display is its "1", its first the phase's length.
        rig.at(start + 1000);
        QCOMPARE(rig.countdown.caption, u"Глубокий вдох 1"_s);
        rig.at(start + 2000);
        QCOMPARE(rig.countdown.caption, u"Задержка дыхания 2"_s);
        rig.at(start + 3000);
        QCOMPARE(rig.countdown.caption, u"Задержка дыхания 1"_s);
        rig.at(start + 4000);
        QCOMPARE(rig.countdown.caption, u"Полный выдох 3"_s);
        rig.at(start + 6000);
        QCOMPARE(rig.countdown.caption, u"Полный выдох 1"_s);
        rig.at(start + 7000);
        QCOMPARE(rig.countdown.caption, u"Задержка дыхания на выдохе 4"_s);
        // Just before and just at the boundary: the count may change only on the last millisecond
        // of the cycle.
        rig.at(start + 9999);
        QCOMPARE(rig.cycle.state().cycleCount, cycle);
        rig.at(start + 10000);
        QCOMPARE(rig.countdown.caption, u"Задержка дыхания на выдохе 1"_s);
        QCOMPARE(rig.cycle.state().cycleCount, cycle + 1);
    }
    QCOMPARE(rig.cycles.caption, u"количество повторений 10000"_s);
    QVERIFY(rig.clock.reports().empty());
}

void TestBreathingCycle::everyFieldTextConvertsOrIsReported()
{
    // All 11^3 texts a three-position field of digits and blanks can hold.
    const QString positions = u" 0123456789"_s;
    // Says by itself which texts are numbers, so the cycle's own conversion is checked against a
    // second rule.
    const QRegularExpression number(u"^ *([0-9]+)$"_s);
    int converted = 0;
    for (const QChar a : positions) {
        for (const QChar b : positions) {
            for (const QChar c : positions) {
                const QString text = QString(a) + b + c;
                // A new rig for each text, so a report or a running timer of one cannot be taken
                // for another's.
                Rig rig;
                rig.fields[0].text = text.toStdString();
                rig.press();
                const QRegularExpressionMatch match = number.match(text);
                if (match.hasMatch()) {
                    ++converted;
                    QVERIFY2(rig.reports().isEmpty(), qPrintable(text));
                    QCOMPARE(rig.button.caption, u"СТОП"_s);
                    // The field counts seconds and the timer milliseconds: "  7" and "007" both
                    // give 7000, and "000" gives 0.
                    QCOMPARE(rig.timers[0].interval(), match.captured(1).toUInt() * 1000);
                    rig.at(1000);
                    QCOMPARE(rig.countdown.caption, u"Глубокий вдох "_s + QString::number(match.captured(1).toInt()));
                } else {
                    // The text is quoted as it stands, with its blanks.
                    QCOMPARE(rig.reports(), QStringList{u"'"_s + text + u"' is not a valid integer value."_s});
                    QCOMPARE(rig.button.caption, u"СТАРТ"_s);
                    // The program goes on: a field that converts starts the run.
                    rig.fields[0].text = " 10";
                    rig.press();
                    QVERIFY(rig.cycle.state().running);
                }
            }
        }
    }
    // Leading blanks then digits: 10 + 100 + 1000 texts.
    QCOMPARE(converted, 1110);
}

void TestBreathingCycle::twoDayRunKeepsItsBoundariesAndMemory()
{
    Rig rig;
    rig.press();
    std::size_t heapAfterADay = 0;
    constexpr int Day = 24 * 3600;
    // Every second is looked at, 172,800 in all, so the first one that is wrong is named.
    for (int second = 1; second <= 2 * Day; ++second) {
        rig.at(std::int64_t{second} * 1000);
        const QString expected = countdownOfTheInitialLengths(second);
        // Compared by hand so that the message can give the second, which QCOMPARE would not.
        if (rig.countdown.caption != expected)
            QFAIL(qPrintable(u"at %1 s: %2 instead of %3"_s.arg(second).arg(rig.countdown.caption, expected)));
        if (second == Day)
            heapAfterADay = heapInUse();
    }
    // Cycles of 40 seconds: 172,800 / 40 = 4320.
    QCOMPARE(rig.cycle.state().cycleCount, 2 * Day / 40);
    QCOMPARE(rig.cycles.caption, u"количество повторений 4320"_s);
    if (heapAfterADay == 0)
        QSKIP("no heap figures here; under the sanitizer, LeakSanitizer checks leaks instead");
    // The first day lets the heap settle: Windows' takes whole runs of small
    // blocks at a time, for some hours. The second may not take one byte
    // more; on Windows the system may free some of its own.
    const std::size_t heapAfterTwoDays = heapInUse();
    QVERIFY2(heapAfterTwoDays <= heapAfterADay,
             qPrintable(u"%1 bytes after a day, %2 after two"_s.arg(heapAfterADay).arg(heapAfterTwoDays)));
}

// No application object is made: the timers are simulated, so no event loop is needed.
QTEST_APPLESS_MAIN(TestBreathingCycle)
#include "tst_breathingcycle.moc"
