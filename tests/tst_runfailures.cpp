// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "RunFailures.h"

#ifdef LURVIK_SCRIPTED_ALARM
#include "ScriptedAlarm.h"
#else
#include "AlarmFailure.h"
#endif

#include <QTest>

// The run as the main window shows it when the timers' alarm fails for a
// while, at each moment of a run: built twice, with the scripted alarm and
// with the system's own made to fail.
class TestRunFailures : public QObject {
    Q_OBJECT

private slots:
    void runAfterTheAlarmFails_data() { lurvik::testing::addAlarmFailureRows(); }
    void runAfterTheAlarmFails();
};

void TestRunFailures::runAfterTheAlarmFails()
{
#ifdef LURVIK_SCRIPTED_ALARM
    lurvik::testing::checkRunAfterAlarmFailure([](int armings) { lurvik::ScriptedAlarm::failingArms = armings; });
#else
    if (!lurvik::testing::failSystemAlarms(0))
        QSKIP("this system's alarm cannot be made to fail from inside the program");
    lurvik::testing::checkRunAfterAlarmFailure([](int armings) { lurvik::testing::failSystemAlarms(armings); });
#endif
}

QTEST_MAIN(TestRunFailures)
#include "tst_runfailures.moc"
