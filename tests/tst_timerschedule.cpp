// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Errors.h"
#include "Handlers.h"
#include "QtTimer.h"
#include "ScriptedAlarm.h"
#include "TimerSchedule.h"

#include <QTest>

#include <memory>

using lurvik::ScriptedAlarm;

// Timers whose alarm cannot be armed again after a wake-up.
class TestTimerSchedule : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timerThatCannotStartStaysStopped();
    void timerThatCouldNotStartTicksWithNoOther();
    void othersGoOnWhenAnEarlierTimerCannotStart_data();
    void othersGoOnWhenAnEarlierTimerCannotStart();
    void lastTimerStoppedSilencesTheAlarm();
    void timerStartedAgainAtTheSameInstantTicks();
    void tickDueAtTheRingIsServedByIt();
    void failureIsReportedOnceTheTicksAreOver();
    void alarmIsArmedAgainBeforeTheReport_data();
    void alarmIsArmedAgainBeforeTheReport();
    void timerThatCannotRestartIsStopped_data();
    void timerThatCannotRestartIsStopped();
    void timersThatAllFailedLeaveNoAlarmSet();
};

namespace {

std::unique_ptr<lurvik::QtTimer> countingTimer(int& ticks)
{
    auto timer = std::make_unique<lurvik::QtTimer>();
    timer->setInterval(50);
    timer->setOnTimer([&ticks] { ++ticks; });
    return timer;
}

} // namespace

void TestTimerSchedule::init()
{
    ScriptedAlarm::failingArms = 0;
    ScriptedAlarm::rings = 0;
    ScriptedAlarm::onTheDot = false;
    ScriptedAlarm::failureLeavesItSet = false;
}

void TestTimerSchedule::cleanup()
{
    lurvik::setErrorSink(nullptr);
}

void TestTimerSchedule::timerThatCannotStartStaysStopped()
{
    int ticks = 0;
    auto timer = countingTimer(ticks);
    ScriptedAlarm::failingArms = 1;
    QVERIFY_THROWS_EXCEPTION(lurvik::Error, timer->setEnabled(true));
    QVERIFY(!timer->enabled());
    // So that enabling it once the system has a timer to give starts it.
    timer->setEnabled(true);
    QVERIFY(timer->enabled());
    QTest::qWait(125);
    QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));
}

// Another timer's alarm does not tick one that could not start.
void TestTimerSchedule::timerThatCouldNotStartTicksWithNoOther()
{
    int ticks = 0;
    int otherTicks = 0;
    auto failed = countingTimer(ticks);
    ScriptedAlarm::failingArms = 1;
    QVERIFY_THROWS_EXCEPTION(lurvik::Error, failed->setEnabled(true));
    auto other = countingTimer(otherTicks);
    other->setEnabled(true);
    QTest::qWait(125);
    QVERIFY2(otherTicks >= 1, qPrintable(QString::number(otherTicks)));
    QCOMPARE(ticks, 0);
}

void TestTimerSchedule::othersGoOnWhenAnEarlierTimerCannotStart_data()
{
    QTest::addColumn<int>("failingArms");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("the alarm can be armed for the others") << 1 << false;
    QTest::newRow("the alarm cannot be armed for them either") << 2 << true;
}

// A timer due before the one the alarm is set for: the arming that fails may
// leave the alarm unset, and the others still tick, or stop and are told.
void TestTimerSchedule::othersGoOnWhenAnEarlierTimerCannotStart()
{
    QFETCH(int, failingArms);
    QFETCH(bool, stopped);
    int laterTicks = 0;
    int earlierTicks = 0;
    int failures = 0;
    auto later = countingTimer(laterTicks);
    later->setInterval(100);
    later->setOnFailure([&failures] { ++failures; });
    later->setEnabled(true);
    auto earlier = countingTimer(earlierTicks);
    ScriptedAlarm::failingArms = failingArms;
    QVERIFY_THROWS_EXCEPTION(lurvik::Error, earlier->setEnabled(true));
    QTest::qWait(150);
    QCOMPARE(earlierTicks, 0);
    QCOMPARE(laterTicks, stopped ? 0 : 1);
    QCOMPARE(later->enabled(), !stopped);
    QCOMPARE(failures, stopped ? 1 : 0);
}

// With nothing to run, nothing wakes the program.
void TestTimerSchedule::lastTimerStoppedSilencesTheAlarm()
{
    int ticks = 0;
    auto timer = countingTimer(ticks);
    timer->setEnabled(true);
    QTest::qWait(25);
    timer->setEnabled(false);
    QTest::qWait(100);
    QCOMPARE(ScriptedAlarm::rings, 0);
    QCOMPARE(ticks, 0);
}

// A phase handed back and forth within one handler: the same due time, which
// the stopped schedule no longer holds an alarm for.
void TestTimerSchedule::timerStartedAgainAtTheSameInstantTicks()
{
    int ticks = 0;
    auto timer = countingTimer(ticks);
    lurvik::runHandler(
        [&timer] {
            timer->setEnabled(true);
            timer->setEnabled(false);
            timer->setEnabled(true);
        },
        lurvik::HandlerInstant::Clock::now());
    QTest::qWait(75);
    QCOMPARE(ticks, 1);
}

void TestTimerSchedule::tickDueAtTheRingIsServedByIt()
{
    ScriptedAlarm::onTheDot = true;
    int ticks = 0;
    auto timer = countingTimer(ticks);
    timer->setEnabled(true);
    QTest::qWait(75);
    QCOMPARE(ticks, 1);
    QCOMPARE(ScriptedAlarm::rings, 1);
}

// The report may run an event loop (the error box's) in which the timer goes,
// as when the window is closed behind the box.
void TestTimerSchedule::failureIsReportedOnceTheTicksAreOver()
{
    int ticks = 0;
    auto timer = countingTimer(ticks);
    QList<int> ticksWhenReported;
    lurvik::setErrorSink([&](const std::exception&) {
        ticksWhenReported << ticks;
        timer.reset();
    });
    timer->setEnabled(true);
    ScriptedAlarm::failingArms = 1;
    QTest::qWait(200);
    QCOMPARE(ticksWhenReported, QList<int>{1});
    QVERIFY(!timer);
}

void TestTimerSchedule::alarmIsArmedAgainBeforeTheReport_data()
{
    QTest::addColumn<int>("failingArms");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("it can be armed once the ticks are over") << 1 << true;
    QTest::newRow("it can be armed at the last try") << 2 << true;
    // Stopped and told, not left on while nothing ticks.
    QTest::newRow("it still cannot be armed at the last try") << 3 << false;
    QTest::newRow("it can never be armed again") << 1000 << false;
}

// The report may hold the event loop for long (a box being read): the timer
// goes on behind it, or has stopped and been told so before it.
void TestTimerSchedule::alarmIsArmedAgainBeforeTheReport()
{
    QFETCH(int, failingArms);
    QFETCH(bool, goesOn);
    int ticks = 0;
    int reports = 0;
    int failures = 0;
    QList<int> failuresAtReport;
    lurvik::setErrorSink([&](const std::exception&) {
        ++reports;
        failuresAtReport << failures;
    });
    const auto timer = countingTimer(ticks);
    timer->setOnFailure([&failures, &timer] {
        ++failures;
        QVERIFY(!timer->enabled());
    });
    timer->setEnabled(true);
    ScriptedAlarm::failingArms = failingArms;
    // Ticks due at 50, 100, ... 400 ms; checked half a period after the eighth.
    QTest::qWait(425);
    QCOMPARE(reports, 1);
    QCOMPARE(failuresAtReport, QList<int>{goesOn ? 0 : 1});
    QCOMPARE(timer->enabled(), goesOn);
    QCOMPARE(failures, goesOn ? 0 : 1);
    if (goesOn)
        QVERIFY2(ticks >= 4, qPrintable(QString::number(ticks)));
    else
        QCOMPARE(ticks, 1);
    // Nothing more is tried or reported, and an enabled timer ticks again.
    ScriptedAlarm::failingArms = 0;
    const int before = ticks;
    QTest::qWait(200);
    QCOMPARE(ticks > before, goesOn);
    timer->setEnabled(true);
    QTest::qWait(125);
    QVERIFY2(ticks > before + (goesOn ? 3 : 0), qPrintable(QString::number(ticks)));
    QCOMPARE(reports, 1);
    QCOMPARE(failures, goesOn ? 0 : 1);
}

void TestTimerSchedule::timerThatCannotRestartIsStopped_data()
{
    QTest::addColumn<bool>("byInterval");
    QTest::newRow("a new interval") << true;
    QTest::newRow("a new handler") << false;
}

// A running timer whose period restarts and cannot: it no longer runs, and
// says so.
void TestTimerSchedule::timerThatCannotRestartIsStopped()
{
    QFETCH(bool, byInterval);
    int ticks = 0;
    auto timer = countingTimer(ticks);
    timer->setEnabled(true);
    ScriptedAlarm::failingArms = 1;
    if (byInterval)
        QVERIFY_THROWS_EXCEPTION(lurvik::Error, timer->setInterval(60));
    else
        QVERIFY_THROWS_EXCEPTION(lurvik::Error, timer->setOnTimer([&ticks] { ++ticks; }));
    QVERIFY(!timer->enabled());
    QTest::qWait(150);
    QCOMPARE(ticks, 0);
    timer->setEnabled(true);
    QTest::qWait(150);
    QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));
}

// As a timerfd keeps its setting when a new one fails: once every timer has
// failed, the alarm set for the last of them is silenced, not left to ring.
void TestTimerSchedule::timersThatAllFailedLeaveNoAlarmSet()
{
    int ticks = 0;
    int failures = 0;
    const auto running = countingTimer(ticks);
    running->setInterval(200);
    running->setOnFailure([&failures] { ++failures; });
    running->setEnabled(true);
    ScriptedAlarm::failureLeavesItSet = true;
    ScriptedAlarm::failingArms = 1000;
    const auto earlier = countingTimer(ticks);
    QVERIFY_THROWS_EXCEPTION(lurvik::Error, earlier->setEnabled(true));
    QCOMPARE(failures, 1);
    QVERIFY(!running->enabled());
    QTest::qWait(300);
    QCOMPARE(ScriptedAlarm::rings, 0);
    QCOMPARE(ticks, 0);
}

QTEST_MAIN(TestTimerSchedule)
#include "tst_timerschedule.moc"
