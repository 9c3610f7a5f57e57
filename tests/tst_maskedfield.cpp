// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "MaskedField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Drives a three-position digit field in two ways, by simulated keys and paste and by text set
// from code. It then compares what the field shows with what it holds: an empty position is a
// space in the text and "_" on screen, so " 10" shows as "_10".
class TestMaskedField : public QObject {
    Q_OBJECT

private slots:
    // QTest calls a slot ending in _data once, then runs the slot of the same name for each row it
    // added.
    void editing_data();
    void editing();
    void setTextKeepsPositions_data();
    void setTextKeepsPositions();
    void foreignDigitRefusedAfterUnreadableText();
};

namespace {

// For Latin-1 characters only, since QTest's key clicks by character carry nothing wider.
QTestEventList keys(const QString& typed)
{
    QTestEventList events;
    events.addKeyClicks(typed);
    return events;
}

QTestEventList key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClick(k, modifiers);
    return events;
}

QTestEventList afterSelectingAll(const QTestEventList& then)
{
    QTestEventList events = key(Qt::Key_A, Qt::ControlModifier);
    // Each list deletes its own events when destroyed, so the new one takes clones; sharing the
    // pointers would delete them twice.
    for (const QTestEvent* event : then)
        events.append(event->clone());
    return events;
}

} // namespace

void TestMaskedField::editing_data()
{
    // Each row streams its values in the order and exact types of these columns.
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing typed") << u" 10"_s << 0 << QString() << QTestEventList() << u" 10"_s << u"_10"_s;
    // Typing overwrites and never shifts: 5 at position 0 replaces the blank of " 10" and gives
    // "510".
    QTest::newRow("digit types over") << u" 10"_s << 0 << QString() << keys(u"5"_s) << u"510"_s << u"510"_s;
    QTest::newRow("digits fill from the cursor") << u"   "_s << 0 << QString() << keys(u"7"_s) << u"7  "_s << u"7__"_s;
    QTest::newRow("digit in the middle") << u"   "_s << 1 << QString() << keys(u"5"_s) << u" 5 "_s << u"_5_"_s;
    QTest::newRow("three digits") << u"   "_s << 0 << QString() << keys(u"999"_s) << u"999"_s << u"999"_s;
    // 4, 5 and 6 replace 1, 2 and 3; the cursor is then past the last position, so 7 has nowhere
    // to go.
    QTest::newRow("fourth digit refused") << u"123"_s << 0 << QString() << keys(u"4567"_s) << u"456"_s << u"456"_s;
    QTest::newRow("letter refused") << u" 10"_s << 0 << QString() << keys(u"a"_s) << u" 10"_s << u"_10"_s;
    QTest::newRow("blank refused") << u"123"_s << 0 << QString() << keys(u" "_s) << u"123"_s << u"123"_s;
    QTest::newRow("sign refused") << u"123"_s << 0 << QString() << keys(u"-"_s) << u"123"_s << u"123"_s;
    // With the cursor at 2, position 1 is emptied and the 3 stays in place, so the text is "1 3"
    // and not "13".
    QTest::newRow("Backspace empties the position before")
        << u"123"_s << 2 << QString() << key(Qt::Key_Backspace) << u"1 3"_s << u"1_3"_s;
    QTest::newRow("Delete empties the position under")
        << u"123"_s << 1 << QString() << key(Qt::Key_Delete) << u"1 3"_s << u"1_3"_s;
    QTest::newRow("Delete a selection") << u"123"_s << 0 << QString() << afterSelectingAll(key(Qt::Key_Delete))
                                        << u"   "_s << u"___"_s;
    // The whole selection is emptied before the digit lands, hence "4  " and not "423".
    QTest::newRow("type over a selection")
        << u"123"_s << 0 << QString() << afterSelectingAll(keys(u"4"_s)) << u"4  "_s << u"4__"_s;
    QTest::newRow("paste digits") << u"   "_s << 0 << u"42"_s << key(Qt::Key_V, Qt::ControlModifier) << u"42 "_s
                                  << u"42_"_s;
    // A skipped character takes up no position: the 2 follows the 4 directly.
    QTest::newRow("paste skips what is not a digit")
        << u"   "_s << 0 << u"4a2"_s << key(Qt::Key_V, Qt::ControlModifier) << u"42 "_s << u"42_"_s;
    QTest::newRow("paste of text refused")
        << u" 10"_s << 0 << u"десять"_s << key(Qt::Key_V, Qt::ControlModifier) << u" 10"_s << u"_10"_s;
    QTest::newRow("paste of a digit other than 0-9 refused")
        << u" 10"_s << 0 << u"٣"_s << key(Qt::Key_V, Qt::ControlModifier) << u" 10"_s << u"_10"_s;
    QTest::newRow("paste longer than the field")
        << u"   "_s << 0 << u"12345"_s << key(Qt::Key_V, Qt::ControlModifier) << u"123"_s << u"123"_s;
}

void TestMaskedField::editing()
{
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);

    lurvik::MaskedField edit;
    edit.setEditMask(u"!999;1;_"_s);
    edit.setMaxLength(3);
    edit.setMaskedText(initial);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Set after the window is up, so that nothing in the setup above decides where the keys land.
    edit.setCursorPosition(cursor);
    // A null string marks a row without a paste and leaves the clipboard alone.
    if (!clipboard.isNull())
        QApplication::clipboard()->setText(clipboard);

    events.simulate(&edit);
    // QTEST compares with the current row's value in the named column.
    QTEST(QString::fromStdString(edit.currentText()), "text");
    QTEST(edit.displayText(), "shown");
}

void TestMaskedField::setTextKeepsPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("held");

    QTest::newRow("leading blank") << u" 10"_s << u"_10"_s << u" 10"_s;
    QTest::newRow("blanks after a digit") << u"5  "_s << u"5__"_s << u"5  "_s;
    QTest::newRow("blank on both sides") << u" 5 "_s << u"_5_"_s << u" 5 "_s;
    QTest::newRow("two leading blanks") << u"  7"_s << u"__7"_s << u"  7"_s;
    QTest::newRow("empty") << u"   "_s << u"___"_s << u"   "_s;
    // Unlike in a paste, a refused character keeps its position here: "٣12" becomes " 12", so the
    // 1 and 2 don't move left.
    QTest::newRow("digit other than 0-9 left empty") << u"٣12"_s << u"_12"_s << u" 12"_s;
}

void TestMaskedField::setTextKeepsPositions()
{
    QFETCH(QString, text);
    QFETCH(QString, held);
    lurvik::MaskedField edit;
    edit.setEditMask(u"!999;1;_"_s);
    edit.setMaskedText(text);
    QTEST(edit.displayText(), "shown");
    QCOMPARE(edit.maskedText(), held);
    // Both getters must agree, blanks included.
    QCOMPARE(QString::fromStdString(edit.currentText()), held);
}

// Found by the fuzzer: text the field cannot hold, set from code, used to
// leave Qt's validation off, so a typed "⑥" went in.
void TestMaskedField::foreignDigitRefusedAfterUnreadableText()
{
    lurvik::MaskedField edit;
    edit.setEditMask(u"!999;1;_"_s);
    edit.setMaskedText(QString(QChar(0xFFFD)) + QChar(0) + QChar(0));
    // Checked before the key too, so that the last comparison can only fail through what was
    // typed.
    QCOMPARE(edit.maskedText(), u"   "_s);
    edit.setCursorPosition(0);
    // Built by hand because "⑥" (U+2465) is outside Latin-1. Unicode counts it as a number but not
    // as a decimal digit.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2465)));
    QCoreApplication::sendEvent(&edit, &typed);
    QCOMPARE(edit.maskedText(), u"   "_s);
}

// Creates the QApplication that widgets and the clipboard need. The .moc is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMaskedField)
#include "tst_maskedfield.moc"
