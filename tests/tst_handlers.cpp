// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Errors.h"
#include "Handlers.h"

#include <QTest>

#include <optional>

using lurvik::HandlerInstant;
using Clock = HandlerInstant::Clock;

// What a handler's failure sees: the instant outside every handler.
class TestHandlers : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { lurvik::setErrorSink(nullptr); }
    void failureIsReportedOutsideEveryInstant_data();
    void failureIsReportedOutsideEveryInstant();
};

void TestHandlers::failureIsReportedOutsideEveryInstant_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("a handler") << false;
    // One that a handler runs, as a click() inside it does.
    QTest::newRow("a handler inside another") << true;
}

void TestHandlers::failureIsReportedOutsideEveryInstant()
{
    QFETCH(bool, nested);
    const auto outer = Clock::now() - std::chrono::hours(1);
    const auto inner = outer + std::chrono::seconds(1);
    std::optional<Clock::time_point> duringReport;
    std::optional<Clock::time_point> outerAfterInner;
    lurvik::setErrorSink([&duringReport](const std::exception&) { duringReport = HandlerInstant::now(); });
    const auto failing = [] { throw lurvik::Error("failed"); };

    const auto before = Clock::now();
    if (nested) {
        lurvik::runHandler(
            [&] {
                lurvik::runHandler(failing, inner);
                outerAfterInner = HandlerInstant::now();
            },
            outer);
        QCOMPARE(outerAfterInner, std::optional(outer));
    } else {
        lurvik::runHandler(failing, inner);
    }
    // The present, as the error box's own loop must see it.
    QVERIFY(duringReport);
    QVERIFY(*duringReport >= before);
    QVERIFY(HandlerInstant::now() >= before);
}

QTEST_GUILESS_MAIN(TestHandlers)
#include "tst_handlers.moc"
