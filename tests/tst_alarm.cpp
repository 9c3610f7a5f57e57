// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Alarm.h"
#include "AlarmFailure.h"
#include "Errors.h"

#include <QDir>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

// The system's own alarm, the one the timers share.
class TestAlarm : public QObject {
    Q_OBJECT

private slots:
    void ringsOnceAtItsMoment_data();
    void ringsOnceAtItsMoment();
    void silencedAlarmStaysQuiet();
    void failureToArmIsThrown();
    void goneAlarmLeavesNoDescriptorOpen();
};

void TestAlarm::ringsOnceAtItsMoment_data()
{
    QTest::addColumn<int>("inMilliseconds");
    QTest::newRow("later") << 50;
    QTest::newRow("already past") << -50;
}

void TestAlarm::ringsOnceAtItsMoment()
{
    QFETCH(int, inMilliseconds);
    int rings = 0;
    const auto alarm = lurvik::makeAlarm([&rings](lurvik::Alarm::Clock::time_point) { ++rings; });
    const auto when = lurvik::Alarm::Clock::now() + std::chrono::milliseconds(inMilliseconds);
    alarm->ringAt(when);
    QTest::qWait(25);
    QCOMPARE(rings, inMilliseconds < 25 ? 1 : 0);
    QTest::qWait(100);
    QCOMPARE(rings, 1);
}

// As the timers' schedule leaves it with nothing to run: no wake-up for nothing.
void TestAlarm::silencedAlarmStaysQuiet()
{
    int rings = 0;
    const auto alarm = lurvik::makeAlarm([&rings](lurvik::Alarm::Clock::time_point) { ++rings; });
    alarm->ringAt(lurvik::Alarm::Clock::now() + 50ms);
    alarm->silence();
    QTest::qWait(150);
    QCOMPARE(rings, 0);
}

// As the timers' schedule counts on: an alarm the system cannot arm says so.
void TestAlarm::failureToArmIsThrown()
{
    const auto soon = [] { return lurvik::Alarm::Clock::now() + 50ms; };
    if (lurvik::testing::failSystemAlarms(1)) {
        const auto alarm = lurvik::makeAlarm([](lurvik::Alarm::Clock::time_point) {});
        QVERIFY_THROWS_EXCEPTION(lurvik::Error, alarm->ringAt(soon()));
        alarm->ringAt(soon());
        return;
    }
    // Where the system's timers cannot be made to fail (Windows), a thread
    // with no event loop gets none: QTimer has no timer to start there.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QObject::startTimer"_s));
    bool thrown = false;
    std::thread([&thrown, &soon] {
        const auto alarm = lurvik::makeAlarm([](lurvik::Alarm::Clock::time_point) {});
        try {
            alarm->ringAt(soon());
        } catch (const lurvik::Error&) {
            thrown = true;
        }
    }).join();
    QVERIFY(thrown);
}

// The timers' schedule goes with its last timer and a new one comes with
// the next, each with an alarm: none may keep what the system lent it.
void TestAlarm::goneAlarmLeavesNoDescriptorOpen()
{
#ifdef Q_OS_WIN
    // Windows' alarm is a QTimer, which holds no descriptor, and under wine
    // the folder below lists wine's own, which it opens and closes as it likes.
    QSKIP("the alarm here holds no descriptor of the system's");
#endif
    const QDir descriptors(u"/proc/self/fd"_s);
    if (!descriptors.exists())
        QSKIP("this system lists no process's open descriptors");
    const auto open = [&descriptors] { return descriptors.entryList(QDir::Files | QDir::System).size(); };
    const qsizetype before = open();
    for (int i = 0; i < 3; ++i) {
        const auto alarm = lurvik::makeAlarm([](lurvik::Alarm::Clock::time_point) {});
        alarm->ringAt(lurvik::Alarm::Clock::now() + 50ms);
    }
    QCOMPARE(open(), before);
}

QTEST_MAIN(TestAlarm)
#include "tst_alarm.moc"
