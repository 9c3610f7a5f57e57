// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Errors.h"
#include "Handlers.h"
#include "QtTimer.h"
#include "SimulatedClock.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using lurvik::Timer;

namespace {

// Ticks are checked half a period after they fall due, so the real timer's
// latency on a loaded machine cannot make a check ambiguous.
constexpr std::uint32_t Period = 100;

// Timers and a way to let time pass, on virtual time or on Qt's event loop.
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<Timer> makeTimer() = 0;
    virtual void wait(std::int64_t ms) = 0;
    // Time that passes inside a handler: none on virtual time.
    virtual void hold(std::int64_t ms) = 0;

    Timer& timer()
    {
        if (!timer_)
            timer_ = makeTimer();
        return *timer_;
    }
    Timer& second()
    {
        if (!second_)
            second_ = makeTimer();
        return *second_;
    }
    void bind()
    {
        timer().setOnTimer([this] { ++ticks; });
    }

    int ticks = 0;

protected:
    // For a backend whose clock its timers need: they go first.
    void dropTimers()
    {
        timer_.reset();
        second_.reset();
    }

private:
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<Timer> second_;
};

class Simulated final : public Backend {
public:
    ~Simulated() override { dropTimers(); }
    std::unique_ptr<Timer> makeTimer() override { return std::make_unique<lurvik::testing::SimulatedTimer>(clock_); }
    void wait(std::int64_t ms) override { clock_.advance(ms); }
    void hold(std::int64_t) override { }

private:
    lurvik::testing::SimulatedClock clock_;
};

class Real final : public Backend {
public:
    std::unique_ptr<Timer> makeTimer() override { return std::make_unique<lurvik::QtTimer>(); }
    void wait(std::int64_t ms) override { QTest::qWait(static_cast<int>(ms)); }
    void hold(std::int64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

std::unique_ptr<Backend> makeBackend(const QString& kind)
{
    if (kind == u"simulated"_s)
        return std::make_unique<Simulated>();
    return std::make_unique<Real>();
}

} // namespace

class TestTimerContract : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void newTimerIsStoppedAtOneSecond();
    void ticksEveryPeriodWhileEnabled();
    void neverTicks_data();
    void neverTicks();
    void settingWhatItHasKeepsThePeriod_data();
    void settingWhatItHasKeepsThePeriod();
    void newIntervalRestartsThePeriod();
    void handlerBoundToAnEnabledTimerStartsItsPeriod();
    void disablingStopsAndEnablingStartsAfresh();
    void periodStartedInATickBeginsAtItsDueTime();
    void heldUpLoopGetsOneTickBackOnTheGrid();
    void handlerMayDestroyItsTimer_data();
    void handlerMayDestroyItsTimer();
    void timerStartedWhileAFailureIsReportedCountsFromThen();

private:
    std::unique_ptr<Backend> backend() const
    {
        QFETCH_GLOBAL(QString, kind);
        return makeBackend(kind);
    }
};

void TestTimerContract::initTestCase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("simulated") << u"simulated"_s;
    QTest::newRow("qt") << u"qt"_s;
}

void TestTimerContract::newTimerIsStoppedAtOneSecond()
{
    const auto b = backend();
    QCOMPARE(b->timer().interval(), 1000u);
    QVERIFY(!b->timer().enabled());
}

void TestTimerContract::ticksEveryPeriodWhileEnabled()
{
    const auto b = backend();
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period / 2);
    QCOMPARE(b->ticks, 0);
    b->wait(Period);
    QCOMPARE(b->ticks, 1);
    b->wait(2 * Period);
    QCOMPARE(b->ticks, 3);
}

void TestTimerContract::neverTicks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<std::uint32_t>("interval");
    QTest::addColumn<bool>("bound");

    QTest::newRow("disabled") << false << Period << true;
    QTest::newRow("interval 0") << true << 0u << true;
    QTest::newRow("no handler") << true << Period << false;
}

void TestTimerContract::neverTicks()
{
    QFETCH(bool, enabled);
    QFETCH(std::uint32_t, interval);
    QFETCH(bool, bound);
    const auto b = backend();
    if (bound)
        b->bind();
    b->timer().setInterval(interval);
    b->timer().setEnabled(enabled);
    b->wait(3 * Period + Period / 2);
    QCOMPARE(b->ticks, 0);
    QCOMPARE(b->timer().enabled(), enabled);
}

void TestTimerContract::settingWhatItHasKeepsThePeriod_data()
{
    QTest::addColumn<bool>("enable");
    QTest::newRow("enabling a running timer") << true;
    QTest::newRow("setting the same interval") << false;
}

void TestTimerContract::settingWhatItHasKeepsThePeriod()
{
    QFETCH(bool, enable);
    const auto b = backend();
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period / 2);
    if (enable)
        b->timer().setEnabled(true);
    else
        b->timer().setInterval(Period);
    b->wait(Period);
    QCOMPARE(b->ticks, 1);
}

void TestTimerContract::newIntervalRestartsThePeriod()
{
    const auto b = backend();
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period / 2);
    b->timer().setInterval(2 * Period);
    b->wait(Period);
    QCOMPARE(b->ticks, 0);
    b->wait(Period + Period / 2);
    QCOMPARE(b->ticks, 1);
}

// As the window binds its handlers: the timer, enabled with none, starts
// ticking one period after it gets one.
void TestTimerContract::handlerBoundToAnEnabledTimerStartsItsPeriod()
{
    const auto b = backend();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period + Period / 2);
    b->bind();
    b->wait(Period / 2);
    QCOMPARE(b->ticks, 0);
    b->wait(Period);
    QCOMPARE(b->ticks, 1);
}

void TestTimerContract::disablingStopsAndEnablingStartsAfresh()
{
    const auto b = backend();
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period + Period / 2);
    b->timer().setEnabled(false);
    b->wait(2 * Period);
    QCOMPARE(b->ticks, 1);
    b->timer().setEnabled(true);
    b->wait(Period / 2);
    QCOMPARE(b->ticks, 1);
    b->wait(Period);
    QCOMPARE(b->ticks, 2);
}

// A phase handed on in a tick whose handler runs late (here, takes long):
// the next period is counted from the tick's due time, not from the moment
// the handler got to it, so lateness never adds up.
void TestTimerContract::periodStartedInATickBeginsAtItsDueTime()
{
    const auto b = backend();
    constexpr std::int64_t Late = Period * 4 / 5;
    int secondTicks = 0;
    b->second().setInterval(Period);
    b->second().setOnTimer([&secondTicks] { ++secondTicks; });
    b->timer().setOnTimer([&b] {
        b->hold(Late);
        b->timer().setEnabled(false);
        b->second().setEnabled(true);
    });
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    // Due at 2 periods; counted from the handler's end it would be 2.8.
    b->wait(2 * Period - Period * 3 / 10);
    QCOMPARE(secondTicks, 0);
    b->wait(Period * 7 / 10);
    QCOMPARE(secondTicks, 1);
}

// A loop held up for periods on end (a slow handler, a stopped process)
// gets one tick for all it missed, not a burst, and the next stands on the
// grid the timer started on.
void TestTimerContract::heldUpLoopGetsOneTickBackOnTheGrid()
{
    const auto b = backend();
    QFETCH_GLOBAL(QString, kind);
    if (kind == u"simulated"_s)
        QSKIP("virtual time never falls behind");
    // A longer period, so that each check falls half a Period from the tick
    // due on the grid, and from the one counted from the loop's return.
    constexpr std::uint32_t Long = 2 * Period;
    b->bind();
    b->timer().setInterval(Long);
    b->timer().setEnabled(true);
    // Back at 3.5 periods: one tick for the three missed, and no other by
    // 3.75, before the next falls due at 4 periods from the start.
    b->hold(3 * Long + Long / 2);
    b->wait(Long / 4);
    QCOMPARE(b->ticks, 1);
    // At 4.25 it has come; counted from the return it would come at 4.5.
    b->wait(Long / 2);
    QCOMPARE(b->ticks, 2);
}

void TestTimerContract::handlerMayDestroyItsTimer_data()
{
    QTest::addColumn<bool>("othersRunning");
    QTest::newRow("while another runs") << true;
    // On Qt the schedule goes with the last timer, inside its own wake-up.
    QTest::newRow("the last timer") << false;
}

void TestTimerContract::handlerMayDestroyItsTimer()
{
    QFETCH(bool, othersRunning);
    const auto b = backend();
    // Ticks at 2 and 4 periods.
    if (othersRunning) {
        b->bind();
        b->timer().setInterval(2 * Period);
        b->timer().setEnabled(true);
    }
    std::unique_ptr<Timer> doomed = b->makeTimer();
    int doomedTicks = 0;
    doomed->setInterval(Period);
    doomed->setOnTimer([&doomed, &doomedTicks] {
        ++doomedTicks;
        doomed.reset();
    });
    doomed->setEnabled(true);
    b->wait(Period + Period / 2);
    QCOMPARE(doomedTicks, 1);
    QVERIFY(!doomed);
    // Its period comes round twice more: it is gone from the schedule.
    b->wait(2 * Period);
    QCOMPARE(doomedTicks, 1);

    // Time goes on for the timers there are and for new ones.
    std::unique_ptr<Timer> later = b->makeTimer();
    int laterTicks = 0;
    later->setInterval(Period);
    later->setOnTimer([&laterTicks] { ++laterTicks; });
    later->setEnabled(true);
    b->wait(Period + Period / 2);
    QCOMPARE(laterTicks, 1);
    QCOMPARE(b->ticks, othersRunning ? 2 : 0);
}

// The error box runs an event loop of its own. A timer started in there, by
// no handler, counts its period from the moment it is started, not from the
// instant of the handler whose failure is on show.
void TestTimerContract::timerStartedWhileAFailureIsReportedCountsFromThen()
{
    const auto b = backend();
    QFETCH_GLOBAL(QString, kind);
    if (kind == u"simulated"_s)
        QSKIP("virtual time runs no event loop while a failure is reported");
    constexpr int Slow = 2 * Period;
    int secondTicks = 0;
    b->second().setInterval(Slow);
    b->second().setOnTimer([&secondTicks] { ++secondTicks; });
    lurvik::setErrorSink([&b](const std::exception&) {
        QEventLoop shown;
        QTimer::singleShot(Slow / 2, &shown, [&b] { b->second().setEnabled(true); });
        QTimer::singleShot(Slow * 3 / 4, &shown, [&shown] { shown.quit(); });
        shown.exec();
    });
    const auto clearSink = qScopeGuard([] { lurvik::setErrorSink(nullptr); });
    b->timer().setOnTimer([&b] {
        b->timer().setEnabled(false);
        throw lurvik::Error("failed");
    });
    b->timer().setInterval(Slow);
    b->timer().setEnabled(true);
    // The failure at 1 Slow, the second timer started at 1.5 and due at 2.5;
    // from the failed tick's instant it would be due at 2.
    b->wait(2 * Slow + Slow / 4);
    QCOMPARE(secondTicks, 0);
    b->wait(Slow / 2);
    QCOMPARE(secondTicks, 1);
}

QTEST_GUILESS_MAIN(TestTimerContract)
#include "tst_timercontract.moc"
