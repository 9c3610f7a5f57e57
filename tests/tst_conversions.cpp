// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Conversions.h"
#include "Errors.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks the conversions between text and int in both directions, with one table of rows per test.
// Qt Test runs a slot once for each row its _data partner adds, and the slot fetches the columns
// by name, so names and types must agree between the two.
class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void parseIntegerAccepts_data();
    void parseIntegerAccepts();
    void parseIntegerRefuses_data();
    void parseIntegerRefuses();
    void toDecimal_data();
    void toDecimal();
};

void TestConversions::parseIntegerAccepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("initial length") << " 10"_ba << 10;
    QTest::newRow("two leading blanks") << "  7"_ba << 7;
    QTest::newRow("no blanks") << "999"_ba << 999;
    QTest::newRow("zero") << "  0"_ba << 0;
    QTest::newRow("leading zeros") << "007"_ba << 7;
    QTest::newRow("plus sign") << "+5"_ba << 5;
    QTest::newRow("minus sign") << "-5"_ba << -5;
    QTest::newRow("blanks before the sign") << "  -42"_ba << -42;
    QTest::newRow("upper bound") << "2147483647"_ba << 2147483647;
    // The literal 2147483648 does not fit a 32-bit int, so negating it would give a wider type
    // than the int column takes; -2147483647 - 1 stays an int.
    QTest::newRow("lower bound") << "-2147483648"_ba << -2147483647 - 1;
}

void TestConversions::parseIntegerAccepts()
{
    QFETCH(QByteArray, text);
    QTEST(lurvik::parseInteger(text.toStdString()), "value");
}

void TestConversions::parseIntegerRefuses_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << ""_ba;
    QTest::newRow("three blanks") << "   "_ba;
    QTest::newRow("blanks after a digit") << "1  "_ba;
    QTest::newRow("blank after the digits") << "12 "_ba;
    QTest::newRow("blank between digits") << "1 2"_ba;
    QTest::newRow("sign alone") << "-"_ba;
    QTest::newRow("blank after the sign") << "- 5"_ba;
    QTest::newRow("two signs") << "+-5"_ba;
    QTest::newRow("letter") << "1a"_ba;
    QTest::newRow("tab is no blank") << "\t5"_ba;
    QTest::newRow("above upper bound") << "2147483648"_ba;
    QTest::newRow("below lower bound") << "-2147483649"_ba;
    // Twenty digits overflow 64 bits too, so a range check made after parsing into a wider integer
    // is not enough for this row.
    QTest::newRow("far above upper bound") << "99999999999999999999"_ba;
}

void TestConversions::parseIntegerRefuses()
{
    QFETCH(QByteArray, text);
    try {
        lurvik::parseInteger(text.toStdString());
        // Reached only if parseInteger returns, since a refusal must arrive as an exception.
        QFAIL("converted");
    } catch (const lurvik::Error& failure) {
        // The message quotes the input unchanged, blanks included: "12 " gives '12 ' is not a
        // valid integer value.
        QCOMPARE(QByteArray(failure.what()), "'" + text + "' is not a valid integer value");
    }
}

void TestConversions::toDecimal_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("zero") << 0 << "0"_ba;
    QTest::newRow("positive") << 10 << "10"_ba;
    QTest::newRow("negative") << -3 << "-3"_ba;
    QTest::newRow("lower bound") << -2147483647 - 1 << "-2147483648"_ba;
}

void TestConversions::toDecimal()
{
    QFETCH(int, value);
    QTEST(QByteArray::fromStdString(lurvik::toDecimal(value)), "text");
}

// These tests need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
