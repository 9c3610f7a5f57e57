// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "QtTimer.h"
#include "SimulatedClock.h"

#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using lurvik::Timer;

namespace {

// Ticks are checked half a period after they fall due, so the real timer's
// latency on a loaded machine cannot make a check ambiguous.
constexpr std::uint32_t Period = 100;

// A timer and a way to let time pass, on virtual time or on Qt's event loop.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Timer& timer() = 0;
    virtual Timer& second() = 0;
    virtual void wait(std::int64_t ms) = 0;
    // Time that passes inside a handler: none on virtual time.
    virtual void hold(std::int64_t ms) = 0;

    void bind()
    {
        timer().setOnTimer([this] { ++ticks; });
    }

    int ticks = 0;
};

class Simulated final : public Backend {
public:
    Timer& timer() override { return timer_; }
    Timer& second() override { return second_; }
    void wait(std::int64_t ms) override { clock_.advance(ms); }
    void hold(std::int64_t) override { }

private:
    lurvik::testing::SimulatedClock clock_;
    lurvik::testing::SimulatedTimer timer_{clock_};
    lurvik::testing::SimulatedTimer second_{clock_};
};

class Real final : public Backend {
public:
    Timer& timer() override { return timer_; }
    Timer& second() override { return second_; }
    void wait(std::int64_t ms) override { QTest::qWait(static_cast<int>(ms)); }
    void hold(std::int64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    lurvik::QtTimer timer_;
    lurvik::QtTimer second_;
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
    void disablingStopsAndEnablingStartsAfresh();
    void periodStartedInATickBeginsAtItsDueTime();
    void heldUpLoopGetsOneTickBackOnTheGrid();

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
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->hold(3 * Period + Period / 2);
    b->wait(Period / 5);
    QCOMPARE(b->ticks, 1);
    // Next due at 4 periods from the start, 0.3 periods from here.
    b->wait(Period / 5);
    QCOMPARE(b->ticks, 1);
    b->wait(Period * 3 / 10);
    QCOMPARE(b->ticks, 2);
}

QTEST_GUILESS_MAIN(TestTimerContract)
#include "tst_timercontract.moc"
