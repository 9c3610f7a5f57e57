// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "RunFailures.h"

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

namespace lurvik::testing {

namespace {

// How late a real tick may come on a busy machine.
constexpr std::chrono::milliseconds Late{5000};
// A failure that lasts: the alarm cannot be armed again.
constexpr int ForGood = 1000000;

} // namespace

void addAlarmFailureRows()
{
    QTest::addColumn<int>("seconds");
    // The countdown line's text after which the next arming fails; empty for
    // START's own, "---" for the first after START's.
    QTest::addColumn<QString>("failsAfter");
    QTest::addColumn<int>("armings");
    QTest::addColumn<bool>("goesOn");
    const struct {
        const char* moment;
        int seconds;
        QString failsAfter;
    } moments[] = {
        // START arms the alarm for the first countdown tick.
        {"at START", 1, QString()},
        // With phases of 2 seconds, the first wake-up after START is a
        // countdown tick alone; with phases of a second, a phase change too.
        {"at a countdown tick", 2, u"---"_s},
        {"at a phase change", 1, u"---"_s},
        {"at a cycle's end", 1, u"Полный выдох 1"_s},
    };
    for (const auto& moment : moments) {
        const bool atStart = moment.failsAfter.isEmpty();
        const bool phaseChange = moment.seconds == 1 && !atStart;
        // A failed phase change is tried again a period later; a failure to
        // arm again after a tick is reported and tried once more after the
        // report; a second failure there, or one at START, ends the run.
        QTest::addRow("%s, one arming", moment.moment) << moment.seconds << moment.failsAfter << 1 << !atStart;
        QTest::addRow("%s, two armings", moment.moment) << moment.seconds << moment.failsAfter << 2 << phaseChange;
        QTest::addRow("%s, for good", moment.moment) << moment.seconds << moment.failsAfter << ForGood << false;
    }
}

void checkRunAfterAlarmFailure(const std::function<void(int armings)>& failArmings)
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
    setErrorSink([&reports](const std::exception&) { ++reports; });
    const auto restore = qScopeGuard([&failArmings] {
        failArmings(0);
        setErrorSink(nullptr);
    });

    if (failsAfter.isEmpty())
        failArmings(armings);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!failsAfter.isEmpty()) {
        COMPARE_SOON(countdown->text(), failsAfter, Late);
        failArmings(armings);
    }
    VERIFY_SOON(reports > 0, Late);

    if (!goesOn) {
        QCOMPARE(button->text(), u"СТАРТ"_s);
        QCOMPARE(countdown->text(), u"---"_s);
        for (const QtTimer* timer : form.findChildren<QtTimer*>())
            QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
        QTest::qWait(1500);
        QCOMPARE(countdown->text(), u"---"_s);
        QCOMPARE(reports, 1);
        return;
    }
    // Watched for three phases: the phase's name changes from one to the
    // next, no second left is shown below 0 (a phase that does not end), and
    // no text stays for much longer than the second it stands for.
    QStringList phases;
    QString shown = countdown->text();
    QElapsedTimer watch;
    QElapsedTimer sinceChange;
    watch.start();
    sinceChange.start();
    qint64 longest = 0;
    while (watch.elapsed() < (3 * seconds + 1) * 1000) {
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

} // namespace lurvik::testing
