// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QTest>

#include <chrono>

// In place of QTRY_COMPARE and QTRY_VERIFY, whose expansion in Qt 6.8
// narrows its millisecond count to int, which -Wconversion refuses here.
// Events run until the condition holds or the timeout has passed; then it is
// checked as QCOMPARE or QVERIFY would, so a failure shows what was there.
template <typename Condition>
bool holdsWithin(Condition condition, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

#define COMPARE_SOON(actual, expected, timeout)                                                                        \
    do {                                                                                                               \
        (void)holdsWithin([&] { return (actual) == (expected); }, timeout);                                            \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)

#define VERIFY_SOON(condition, timeout)                                                                                \
    QVERIFY2(holdsWithin([&] { return static_cast<bool>(condition); }, timeout), #condition)
