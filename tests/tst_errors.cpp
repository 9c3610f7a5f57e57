// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Errors.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks, one row at a time, that withFullStop adds a full stop after a closing letter or digit,
// Cyrillic letters included, and hands back a message with another ending, or an empty one,
// unchanged.
class TestErrors : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data();
    void fullStop();
};

void TestErrors::fullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("ends in a letter") << "'   ' is not a valid integer value"_ba
                                      << "'   ' is not a valid integer value."_ba;
    QTest::newRow("ends in a full stop") << "Done."_ba
                                         << "Done."_ba;
    QTest::newRow("ends in a digit") << "code 5"_ba
                                     << "code 5."_ba;
    QTest::newRow("ends in a blank") << "value "_ba
                                     << "value "_ba;
    QTest::newRow("ends in a quote") << "'x'"_ba
                                     << "'x'"_ba;
    // The closing letter takes two bytes in UTF-8, so an ASCII test of the last byte would not see
    // a letter here and the row would fail.
    QTest::newRow("ends in a Cyrillic letter") << "ошибка"_ba
                                               << "ошибка."_ba;
    QTest::newRow("empty") << ""_ba
                           << ""_ba;
}

void TestErrors::fullStop()
{
    QFETCH(QByteArray, message);
    QTEST(QByteArray::fromStdString(lurvik::withFullStop(message.toStdString())), "shown");
}

QTEST_APPLESS_MAIN(TestErrors)
#include "tst_errors.moc"
