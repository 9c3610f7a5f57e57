// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "AlarmFailure.h"
#include "Handlers.h"
#include "MainWindow.h"
#include "PhaseLengths.h"
#include "QtTimer.h"
#include "Soon.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// How late a real tick may come on a busy machine.
constexpr std::chrono::milliseconds Late{5000};

} // namespace

// The run as the main window shows it when the system's own alarm fails for
// a while, on the real clock, at each moment of a run: what the scripted
// alarm's table shows on virtual time holds for the system's alarm too.
class TestRunFailuresSystemAlarm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runAfterTheAlarmFails_data();
    void runAfterTheAlarmFails();
};

void TestRunFailuresSystemAlarm::initTestCase()
{
    if (!lurvik::testing::failSystemAlarms(0))
        QSKIP("this system's alarm cannot be made to fail from inside the program");
}

void TestRunFailuresSystemAlarm::runAfterTheAlarmFails_data()
{
    QTest::addColumn<int>("seconds");
    // The countdown line's text after which the next arming fails; empty for
    // START's own, "---" for the first after START's.
    QTest::addColumn<QString>("failsAfter");
    QTest::addColumn<int>("armings");
    QTest::addColumn<bool>("goesOn");
    const int forGood = lurvik::testing::ForGood;
    QTest::newRow("at START, one arming") << 1 << QString() << 1 << false;
    QTest::newRow("at START, for good") << 1 << QString() << forGood << false;
    // With phases of 2 seconds, the first wake-up after START is a countdown
    // tick alone; with phases of a second, a phase change too.
    QTest::newRow("at a countdown tick, one arming") << 2 << u"---"_s << 1 << true;
    QTest::newRow("at a countdown tick, two armings") << 2 << u"---"_s << 2 << true;
    QTest::newRow("at a countdown tick, for good") << 2 << u"---"_s << forGood << false;
    QTest::newRow("at a phase change, one arming") << 1 << u"---"_s << 1 << true;
    // The phase change itself fails, and is tried again a second later.
    QTest::newRow("at a phase change, three armings") << 1 << u"---"_s << 3 << true;
    QTest::newRow("at a phase change, for good") << 1 << u"---"_s << forGood << false;
    QTest::newRow("at a cycle's end, one arming") << 1 << u"Полный выдох 1"_s << 1 << true;
    QTest::newRow("at a cycle's end, for good") << 1 << u"Полный выдох 1"_s << forGood << false;
}

// Once the failure is reported (once), either the run goes on, its phases
// ending, or it has ended as STOP ends it; never a run that says it goes on
// while no phase ends, never a countdown that stands still.
void TestRunFailuresSystemAlarm::runAfterTheAlarmFails()
{
    QFETCH(int, seconds);
    QFETCH(QString, failsAfter);
    QFETCH(int, armings);
    QFETCH(bool, goesOn);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    setPhaseLengths(form, seconds);
    auto* button = form.findChild<QPushButton*>(u"Button1"_s);
    const auto* countdown = form.findChild<QLabel*>(u"Label5"_s);
    int reports = 0;
    lurvik::setErrorSink([&reports](const std::exception&) { ++reports; });
    const auto restore = qScopeGuard([] {
        lurvik::testing::failSystemAlarms(0);
        lurvik::setErrorSink(nullptr);
    });

    if (failsAfter.isEmpty())
        lurvik::testing::failSystemAlarms(armings);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!failsAfter.isEmpty()) {
        COMPARE_SOON(countdown->text(), failsAfter, Late);
        lurvik::testing::failSystemAlarms(armings);
    }
    VERIFY_SOON(reports > 0, Late);

    if (!goesOn) {
        QCOMPARE(button->text(), u"СТАРТ"_s);
        QCOMPARE(countdown->text(), u"---"_s);
        for (const lurvik::QtTimer* timer : form.findChildren<lurvik::QtTimer*>())
            QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
        QTest::qWait(1500);
        QCOMPARE(countdown->text(), u"---"_s);
        QCOMPARE(reports, 1);
        return;
    }
    // Watched for three phases: the phase's name changes from one to the
    // next, no second left is shown below 0 (a retried change of a 1-second
    // phase shows 0 for its second), and no text stays for much longer than
    // the second it stands for.
    QStringList phases;
    QString shown = countdown->text();
    QElapsedTimer watch;
    QElapsedTimer sinceChange;
    watch.start();
    sinceChange.start();
    qint64 longest = 0;
    while (watch.elapsed() < (3 * seconds + 2) * 1000) {
        QTest::qWait(20);
        QCOMPARE(button->text(), u"СТОП"_s);
        if (countdown->text() == shown)
            continue;
        longest = std::max(longest, sinceChange.restart());
        shown = countdown->text();
        const QString phase = shown.section(u' ', 0, -2);
        if (phases.isEmpty() || phases.last() != phase)
            phases << phase;
        QVERIFY2(shown.section(u' ', -1).toInt() >= 0, qPrintable(shown));
    }
    longest = std::max(longest, sinceChange.elapsed());
    QVERIFY2(phases.size() >= 3, qPrintable(phases.join(u", "_s)));
    QVERIFY2(longest < 3000, qPrintable(u"%1 ms with one text"_s.arg(longest)));
    QCOMPARE(reports, 1);
}

QTEST_MAIN(TestRunFailuresSystemAlarm)
#include "tst_runfailures_system_alarm.moc"
