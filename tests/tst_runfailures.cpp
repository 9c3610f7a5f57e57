// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "AlarmFailure.h"
#include "Handlers.h"
#include "MainWindow.h"
#include "PhaseLengths.h"
#include "QtTimer.h"
#include "ScriptedAlarm.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <chrono>

using lurvik::ScriptedAlarm;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Timeline = QList<QPair<qint64, QString>>;

// The countdown line as a user watching it sees it, on the scripted alarm's
// virtual time: each text it shows and when, in milliseconds since START.
struct Watch {
    Watch(const QLabel* line, QString failingAfter, int failingArmings)
        : countdown(line)
        , failsAfter(std::move(failingAfter))
        , armings(failingArmings)
    {
    }

    const QLabel* countdown;
    // When the line first shows this, the next `armings` armings fail.
    QString failsAfter;
    int armings;
    lurvik::HandlerInstant::Clock::time_point start = lurvik::HandlerInstant::present();
    Timeline timeline;

    qint64 elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(lurvik::HandlerInstant::present() - start).count();
    }
    void look()
    {
        const QString shown = countdown->text();
        if (!timeline.isEmpty() && timeline.last().second == shown)
            return;
        timeline.append({elapsed(), shown});
        if (!failsAfter.isEmpty() && shown == failsAfter) {
            ScriptedAlarm::failingArms = armings;
            failsAfter.clear();
        }
    }
    // Time passes, looked at ten times a second, as a glance would; a
    // handler in it (a report held open) may pass time too.
    void passUntil(qint64 until)
    {
        while (elapsed() < until) {
            ScriptedAlarm::passTime(100ms);
            look();
        }
    }
};

const QStringList Phases = {u"Глубокий вдох"_s, u"Задержка дыхания"_s, u"Полный выдох"_s,
                            u"Задержка дыхания на выдохе"_s};

// What a run of `seconds`-second phases shows from START until `until` ms:
// "---" until the first second, then each phase's seconds left, a second
// each. The first time the `retried` phase (-1: none) ends, its change fails
// and is tried again a period later: until then the ending phase goes on, its
// count below zero.
Timeline expectedRun(int seconds, int retried, qint64 until)
{
    Timeline shown{{0, u"---"_s}};
    qint64 at = 1000;
    for (int phase = 0; at <= until; phase = (phase + 1) % 4) {
        const int lowest = phase == retried ? 1 - seconds : 1;
        if (phase == retried)
            retried = -1;
        for (int left = seconds; left >= lowest && at <= until; --left, at += 1000)
            shown.append({at, Phases[phase] + u' ' + QString::number(left)});
    }
    return shown;
}

QString describe(const Timeline& timeline)
{
    QStringList lines;
    for (const auto& [at, text] : timeline)
        lines << u"%1 ms: %2"_s.arg(at).arg(text);
    return lines.join(u'\n');
}

} // namespace

// The run as the main window shows it when the timers' alarm fails for a
// while, at each moment of a run, with phases as long as users set them and
// the failure's report read at once or held open for seconds, as a modal box
// holds the event loop: on virtual time, where each second is shown at the
// very moment it falls.
class TestRunFailures : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void runAfterTheAlarmFails_data();
    void runAfterTheAlarmFails();
};

void TestRunFailures::cleanup()
{
    ScriptedAlarm::failingArms = 0;
    ScriptedAlarm::useVirtualTime(false);
    lurvik::setErrorSink(nullptr);
}

void TestRunFailures::runAfterTheAlarmFails_data()
{
    QTest::addColumn<int>("seconds");
    // The countdown line's text after which the next armings fail; empty for
    // START's own.
    QTest::addColumn<QString>("failsAfter");
    QTest::addColumn<int>("armings");
    QTest::addColumn<int>("heldFor"); // ms the report stays open
    QTest::addColumn<bool>("goesOn");
    // The phase whose first change fails and is tried again a period later;
    // -1 for none.
    QTest::addColumn<int>("retriedPhase");

    const QString atStart;
    // The first wake-up after START is a countdown tick alone with phases of
    // 2 seconds or more.
    const QString atCountdownTick = u"---"_s;
    const QString atPhaseChange = u"Глубокий вдох 2"_s;
    const QString atCycleEnd = u"Задержка дыхания на выдохе 2"_s;
    const int forGood = lurvik::testing::ForGood;
    const struct {
        const char* name;
        int seconds;
        QString failsAfter;
        int armings;
        bool goesOn;
        int retriedPhase;
    } rows[] = {
        // START's own arming: the run does not begin.
        {"at START, one arming, 4 s", 4, atStart, 1, false, -1},
        {"at START, for good, 10 s", 10, atStart, forGood, false, -1},
        // A tick tries again once its ticks are over, and once more.
        {"at a countdown tick, one arming, 2 s", 2, atCountdownTick, 1, true, -1},
        {"at a countdown tick, one arming, 10 s", 10, atCountdownTick, 1, true, -1},
        {"at a countdown tick, two armings, 4 s", 4, atCountdownTick, 2, true, -1},
        {"at a countdown tick, three armings, 10 s", 10, atCountdownTick, 3, false, -1},
        {"at a countdown tick, for good, 2 s", 2, atCountdownTick, forGood, false, -1},
        // Before each handler too; the next phase's start arms it as well,
        // and when that fails, the phase change is tried again.
        {"at a phase change, one arming, 2 s", 2, atPhaseChange, 1, true, -1},
        {"at a phase change, two armings, 10 s", 10, atPhaseChange, 2, true, -1},
        {"at a phase change, three armings, 2 s", 2, atPhaseChange, 3, true, 0},
        {"at a phase change, three armings, 4 s", 4, atPhaseChange, 3, true, 0},
        {"at a phase change, three armings, 10 s", 10, atPhaseChange, 3, true, 0},
        {"at a phase change, four armings, 4 s", 4, atPhaseChange, 4, false, -1},
        {"at a phase change, for good, 10 s", 10, atPhaseChange, forGood, false, -1},
        {"at a cycle's end, one arming, 4 s", 4, atCycleEnd, 1, true, -1},
        {"at a cycle's end, three armings, 10 s", 10, atCycleEnd, 3, true, 3},
        {"at a cycle's end, for good, 2 s", 2, atCycleEnd, forGood, false, -1},
    };
    for (const auto& row : rows) {
        for (const int heldFor : {0, 6500}) {
            QTest::addRow("%s, the report %s", row.name, heldFor ? "held open 6.5 s" : "read at once")
                << row.seconds << row.failsAfter << row.armings << heldFor << row.goesOn << row.retriedPhase;
        }
    }
}

void TestRunFailures::runAfterTheAlarmFails()
{
    QFETCH(int, seconds);
    QFETCH(QString, failsAfter);
    QFETCH(int, armings);
    QFETCH(int, heldFor);
    QFETCH(bool, goesOn);
    QFETCH(int, retriedPhase);
    ScriptedAlarm::useVirtualTime(true);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    setPhaseLengths(form, seconds);
    auto* button = form.findChild<QPushButton*>(u"Button1"_s);
    Watch watch(form.findChild<QLabel*>(u"Label5"_s), failsAfter, armings);
    // What the window said as the report opened, and what it showed while
    // the report was open.
    QStringList buttonAtReport;
    qint64 reportedAt = -1;
    lurvik::setErrorSink([&](const std::exception&) {
        buttonAtReport << button->text();
        reportedAt = watch.elapsed();
        watch.look();
        watch.passUntil(reportedAt + heldFor);
    });

    if (failsAfter.isEmpty())
        ScriptedAlarm::failingArms = armings;
    button->click();
    watch.look();
    // Four phases and two more past the report, so that a cycle is seen whole
    // after it.
    const qint64 until = 6 * seconds * 1000 + heldFor;
    watch.passUntil(until);

    QCOMPARE(buttonAtReport.size(), 1);
    if (!goesOn) {
        // Ended as STOP ends it before the report opened, and it stays so.
        QCOMPARE(buttonAtReport.first(), u"СТАРТ"_s);
        QCOMPARE(button->text(), u"СТАРТ"_s);
        QCOMPARE(watch.timeline.last().second, u"---"_s);
        QVERIFY2(watch.timeline.last().first <= reportedAt, qPrintable(describe(watch.timeline)));
        for (const lurvik::QtTimer* timer : form.findChildren<lurvik::QtTimer*>())
            QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
        return;
    }
    // Every second shown when it falls, behind the report too; each phase for
    // its whole length, and none below zero but the one whose change failed,
    // for one period of it.
    QCOMPARE(buttonAtReport.first(), u"СТОП"_s);
    QCOMPARE(button->text(), u"СТОП"_s);
    const Timeline expected = expectedRun(seconds, retriedPhase, until);
    QVERIFY2(watch.timeline == expected,
             qPrintable(u"shown:\n%1\nexpected:\n%2"_s.arg(describe(watch.timeline), describe(expected))));
}

QTEST_MAIN(TestRunFailures)
#include "tst_runfailures.moc"
