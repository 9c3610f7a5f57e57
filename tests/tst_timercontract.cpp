// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "QtTimer.h"
#include "SimulatedClock.h"

#include <QTest>

#include <memory>

using lurvik::Timer;

namespace {

// Ticks are checked half a period after they fall due, so the real timer's
// latency on a loaded machine cannot make a check ambiguous.
constexpr std::uint32_t Period = 100;

// A timer and a way to let time pass, on virtual time or on Qt's event loop.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void wait(std::int64_t ms) = 0;
    Timer& timer() { return *timer_; }
    int ticks = 0;

    void bind()
    {
        timer_->setOnTimer([this] { ++ticks; });
    }

protected:
    std::unique_ptr<Timer> timer_;
};

class Simulated final : public Backend {
public:
    Simulated() { timer_ = std::make_unique<lurvik::testing::SimulatedTimer>(clock_); }
    void wait(std::int64_t ms) override { clock_.advance(ms); }

private:
    lurvik::testing::SimulatedClock clock_;
};

class Real final : public Backend {
public:
    Real() { timer_ = std::make_unique<lurvik::QtTimer>(); }
    void wait(std::int64_t ms) override { QTest::qWait(static_cast<int>(ms)); }
};

std::unique_ptr<Backend> makeBackend(const QString& kind)
{
    if (kind == QLatin1String("simulated"))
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
    void enablingARunningTimerKeepsItsPeriod();
    void sameIntervalKeepsThePeriod();
    void newIntervalRestartsThePeriod();
    void disablingStopsAndEnablingStartsAfresh();

private:
    std::unique_ptr<Backend> backend() const { return makeBackend(QTest::currentDataTag()); }
};

void TestTimerContract::initTestCase_data()
{
    QTest::addColumn<bool>("unused");
    QTest::newRow("simulated") << true;
    QTest::newRow("qt") << true;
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

void TestTimerContract::enablingARunningTimerKeepsItsPeriod()
{
    const auto b = backend();
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period / 2);
    b->timer().setEnabled(true);
    b->wait(Period);
    QCOMPARE(b->ticks, 1);
}

void TestTimerContract::sameIntervalKeepsThePeriod()
{
    const auto b = backend();
    b->bind();
    b->timer().setInterval(Period);
    b->timer().setEnabled(true);
    b->wait(Period / 2);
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

QTEST_GUILESS_MAIN(TestTimerContract)
#include "tst_timercontract.moc"
