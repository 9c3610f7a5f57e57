// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "AlarmFailure.h"
#include "DesignedFamily.h"
#include "DesignedFont.h"
#include "Handlers.h"
#include "MainWindow.h"
#include "MaskedField.h"
#include "PhaseLengths.h"
#include "QtTimer.h"
#include "Settings.h"
#include "Soon.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a main window afresh in its tests and checks it from outside: controls are found by
// object name, compared with the designed places, texts and fonts, and driven by simulated clicks
// and keys. The designed face is loaded in initTestCase for the whole process, so a test that
// takes it away has to load it again. The later tests let real timers run and wait for the label
// texts in the order they should appear. The error sink and the forced alarm failure also belong
// to the process, and the test that sets them undoes both as it leaves.
constexpr int FitsItsText = -1;
// How late a real tick may come on a busy machine: the order of the texts is
// what is checked here, their timing is the benchmark's.
constexpr std::chrono::milliseconds Late{5000};

// Tries the kinds of control in turn and reads the text of the one that matches. Another kind
// gives a null QString, which compares equal to an empty one: that is how Memo1's row in
// controls_data() passes, while its content is checked by memoHoldsTheInstructions().
QString shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* field = qobject_cast<const lurvik::MaskedField*>(control))
        return field->maskedText();
    return {};
}

// The phase labels and the fields they name.
const QList<std::pair<QString, QString>> PhaseLabels = {
    {u"Label1"_s, u"MaskEdit1"_s},
    {u"Label2"_s, u"MaskEdit2"_s},
    {u"Label3"_s, u"MaskEdit3"_s},
    {u"Label4"_s, u"MaskEdit4"_s},
};

} // namespace

// Qt Test runs these slots in the order of their declaration. One whose name ends in _data fills
// the table for its namesake, which then runs once for each row, with a new window each time.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void opensAtItsDesignedPosition();
    void controls_data();
    void controls();
    void memoHoldsTheInstructions();
    void tabOrder();
    void buttonsPressFromTheKeyboard_data();
    void buttonsPressFromTheKeyboard();
    void startsIdle();
    void labelsStayClearOfTheirFields_data();
    void labelsStayClearOfTheirFields();
    void fieldsAreNamedByTheirPhase();
    void fontsScaleWithTheScreen();
    void realTimeCycleWithOneSecondPhases();
    void runEndsWhenTheAlarmCannotBeArmed_data();
    void runEndsWhenTheAlarmCannotBeArmed();
};

void TestMainWindow::initTestCase()
{
    QApplication::setApplicationName(u"Lurvik"_s);
    // Once initTestCase fails, Qt Test runs none of the test functions, so a missing face stops
    // the run here instead of turning up later as wrong families and sizes.
    QVERIFY2(lurvik::loadDesignedFace(), "the designed face is not installed");
}

void TestMainWindow::window()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), u"Lurvik"_s);
    QCOMPARE(form.size(), QSize(289, 255));
    // pixelSize() is -1 for a font set in points, so this also requires the window's font to be
    // set in pixels.
    QCOMPARE(form.font().pixelSize(), 11);
}

void TestMainWindow::opensAtItsDesignedPosition()
{
    if (QGuiApplication::platformName() == u"wayland"_s)
        QSKIP("on Wayland the compositor places windows");
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // For a window, pos() is the corner of its frame where it has one, not of the area inside it.
    QCOMPARE(form.pos(), QPoint(160, 138));
}

void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("colour");

    // A default QColor is invalid, and controls() leaves out the colour check for rows that carry
    // it.
    const QColor plain;
    QTest::newRow("Label1") << u"Label1"_s << "QLabel"_ba << QRect(88, 140, 75, 13) << u" глубокий вдох"_s << 11
                            << plain;
    QTest::newRow("Label2") << u"Label2"_s << "QLabel"_ba << QRect(66, 158, 97, 13) << u"Задержка дыхания"_s << 11
                            << plain;
    QTest::newRow("Label3") << u"Label3"_s << "QLabel"_ba << QRect(86, 176, 75, 13) << u" полный выдох"_s << 11
                            << plain;
    QTest::newRow("Label4") << u"Label4"_s << "QLabel"_ba << QRect(12, 194, 152, 13) << u"Задержка дыхания на выдохе"_s
                            << 11 << plain;
    // Drawn in the fallback face, whose "---" is not the designed 15 x 20.
    QTest::newRow("Label5") << u"Label5"_s << "QLabel"_ba << QRect(4, 212, FitsItsText, FitsItsText) << u"---"_s << 16
                            << QColor(Qt::red);
    QTest::newRow("Label6") << u"Label6"_s << "QLabel"_ba << QRect(4, 238, 9, 13) << u"---"_s << 11 << plain;
    QTest::newRow("Memo1") << u"Memo1"_s << "QPlainTextEdit"_ba << QRect(4, 2, 281, 129) << QString() << 11 << plain;
    QTest::newRow("Button1") << u"Button1"_s << "QPushButton"_ba << QRect(210, 140, 61, 65) << u"СТАРТ"_s << 11
                             << plain;
    // The masked text is compared with its padding: " 10" is three characters long, and a bare
    // "10" would fail.
    QTest::newRow("MaskEdit1") << u"MaskEdit1"_s << "lurvik::MaskedField"_ba << QRect(166, 136, 27, 15) << u" 10"_s
                               << 11 << plain;
    QTest::newRow("MaskEdit2") << u"MaskEdit2"_s << "lurvik::MaskedField"_ba << QRect(166, 156, 27, 15) << u" 10"_s
                               << 11 << plain;
    // This field is 25 wide where the other three are 27; the row holds it to that width.
    QTest::newRow("MaskEdit3") << u"MaskEdit3"_s << "lurvik::MaskedField"_ba << QRect(166, 174, 25, 15) << u" 10"_s
                               << 11 << plain;
    QTest::newRow("MaskEdit4") << u"MaskEdit4"_s << "lurvik::MaskedField"_ba << QRect(166, 192, 27, 15) << u" 10"_s
                               << 11 << plain;
    QTest::newRow("Button2") << u"Button2"_s << "QPushButton"_ba << QRect(262, 232, 27, 23) << u"?"_s << 19
                             << QColor(Qt::blue);
}

void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, colour);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);

    // metaObject() is virtual, so this names the control's own class and a subclass with its own
    // Q_OBJECT would not pass for its base. QTEST fetches the expected value from the named column
    // itself, which is why kind, text and pixelSize have no QFETCH above.
    QTEST(QByteArray(control->metaObject()->className()), "kind");
    QCOMPARE(control->pos(), geometry.topLeft());
    // Labels size themselves to their text: the designed sizes are those of
    // the designed face, which a scaled screen does not get and a stand-in
    // face only comes close to.
    const bool fitsItsText = geometry.width() == FitsItsText
        || (qobject_cast<const QLabel*>(control) && QFontInfo(control->font()).family() != u"MS Sans Serif"_s);
    // QFontInfo tells the family really used, not the one asked for. Label5 is marked with -1 and
    // so is compared with its size hint in any face, the other labels only when the face is not
    // the designed one. Buttons, fields and the memo keep their designed size whatever the face:
    // Button1 has to be 61 by 65.
    QCOMPARE(control->size(), fitsItsText ? control->sizeHint() : geometry.size());
    QTEST(shownText(control), "text");
    QTEST(control->font().pixelSize(), "pixelSize");
    if (colour.isValid()) {
        // Buttons draw their text in another palette role than labels do, so the role follows the
        // kind of control. Two rows get this far: Label5 in red and Button2 in blue.
        const auto role = qobject_cast<const QAbstractButton*>(control) ? QPalette::ButtonText : QPalette::WindowText;
        QCOMPARE(control->palette().color(role), colour);
    }
}

void TestMainWindow::memoHoldsTheInstructions()
{
    MainWindow form;
    const auto* memo = form.findChild<QPlainTextEdit*>(u"Memo1"_s);
    QVERIFY(memo);
    const QStringList expected = {
        u"Программа - таймер для тренеровки дыхания."_s,
        u"упражнение 10-10-10-10 дыхательный цикл "_s,
        QString(),
        QStringLiteral(LURVIK_FORUM_URL),
        QString(),
        u"1. Сделайте глубокий вдох в течении 10 секунд "_s,
        u"2. Задержите дыхание на 10 секунд "_s,
        u"3. Осуществите полный выдох в течении 10 секунд "_s,
        u"4. Задержите дыхание на выдохе на 10 секунд"_s,
    };
    // Compared line by line with nothing trimmed: the blank that ends the second line counts, and
    // the two empty entries are the blank lines around the forum's address.
    QCOMPARE(memo->toPlainText().split(u'\n'), expected);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestMainWindow::tabOrder()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList order;
    // The focus chain is a ring that also holds the window and widgets Tab passes over. The walk
    // therefore starts behind the window, ends on coming back to it, and notes only the widgets
    // whose policy includes TabFocus.
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
    }
    QCOMPARE(order,
             (QStringList{u"Memo1"_s, u"Button1"_s, u"MaskEdit1"_s, u"MaskEdit2"_s, u"MaskEdit3"_s, u"MaskEdit4"_s,
                          u"Button2"_s}));
}

void TestMainWindow::buttonsPressFromTheKeyboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    // A QPushButton normally answers to Space by itself, but to Return and Enter only as a default
    // or auto-default button, which it becomes unasked only in a dialog. These two rows fail if
    // the window leaves its buttons at that.
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void TestMainWindow::buttonsPressFromTheKeyboard()
{
    QFETCH(Qt::Key, key);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* startStop = form.findChild<QPushButton*>(u"Button1"_s);
    startStop->setFocus();
    // keyClick delivers the press and the release before it returns, so the caption can be
    // compared at once. The second click shows that the same key also stops the run.
    QTest::keyClick(startStop, key);
    QCOMPARE(startStop->text(), u"СТОП"_s);
    QTest::keyClick(startStop, key);
    QCOMPARE(startStop->text(), u"СТАРТ"_s);

    // Counted rather than flagged, so that a key that asks twice for one press fails as well.
    int aboutRequests = 0;
    connect(&form, &MainWindow::aboutRequested, &form, [&aboutRequests] { ++aboutRequests; });
    auto* about = form.findChild<QPushButton*>(u"Button2"_s);
    about->setFocus();
    QTest::keyClick(about, key);
    QCOMPARE(aboutRequests, 1);
}

void TestMainWindow::startsIdle()
{
    MainWindow form;
    // The window is not shown here: building it must by itself leave all five timers in place,
    // switched off and set to a second, as the interval is in milliseconds.
    for (const QString& name : {u"Timer1"_s, u"Timer2"_s, u"Timer3"_s, u"Timer4"_s, u"Timer5"_s}) {
        const auto* timer = form.findChild<lurvik::QtTimer*>(name);
        QVERIFY2(timer, qPrintable(name));
        QVERIFY(!timer->enabled());
        QCOMPARE(timer->interval(), 1000u);
    }
}

void TestMainWindow::labelsStayClearOfTheirFields_data()
{
    QTest::addColumn<bool>("designedFace");
    QTest::newRow("designed face") << true;
    QTest::newRow("fallback face") << false;
}

void TestMainWindow::labelsStayClearOfTheirFields()
{
    QFETCH(bool, designedFace);
    // This drops the fonts added to the application, and comes before the window is built so that
    // the window never has them.
    if (!designedFace)
        QFontDatabase::removeAllApplicationFonts();
    // Given back however this ends, or every test after it loses the face.
    const auto restore = qScopeGuard([designedFace] {
        if (!designedFace)
            lurvik::loadDesignedFace();
    });
    // Declared after the guard, so the window is destroyed first and the face comes back only when
    // it has gone.
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const auto& [labelName, fieldName] : PhaseLabels) {
        const auto* label = form.findChild<QLabel*>(labelName);
        const auto* field = form.findChild<QWidget*>(fieldName);
        QVERIFY(label && field);
        QCOMPARE(label->buddy(), field);
        // In the designed face Label4 ends at 12 + 152 = 164 and its field starts at 166. A wider
        // face thus has two pixels to grow into before the label runs under the field.
        QVERIFY2(!label->geometry().intersects(field->geometry()), qPrintable(labelName));
        // Not clipped either: the whole text fits the label.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
}

void TestMainWindow::fieldsAreNamedByTheirPhase()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const auto& [labelName, fieldName] : PhaseLabels) {
        auto* field = form.findChild<QWidget*>(fieldName);
        // Qt owns the interface it returns, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        // The name has to come from the label, the field's buddy, and is compared exactly: for
        // MaskEdit1 it includes the blank that Label1's text starts with.
        QCOMPARE(accessible->text(QAccessible::Name), form.findChild<QLabel*>(labelName)->text());
    }
}

// Run with QT_SCALE_FACTOR=2 too: a bitmap face cannot scale, so there the
// scalable one takes over, and every text still fits its place.
void TestMainWindow::fontsScaleWithTheScreen()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const bool scaled = form.devicePixelRatioF() != 1.0;
    const QString designed = lurvik::testing::designedFamily();
    // The designed family may be answered by a substitute, so the question of scaling is put to
    // the family QFontInfo says is really used.
    const bool bitmapFace = !QFontDatabase::isScalable(QFontInfo(QFont(designed)).family());
    // The fallback is expected only when both hold. A scalable face stays at any ratio, and a
    // bitmap one stays while the ratio is 1.
    QCOMPARE(form.font().family(), scaled && bitmapFace ? QStringLiteral(LURVIK_FALLBACK_FONT_FAMILY) : designed);
    for (const QLabel* label : form.findChildren<QLabel*>())
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->objectName()));
}

void TestMainWindow::realTimeCycleWithOneSecondPhases()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // With one second a phase, each phase has a single count to show, so four texts make up the
    // whole cycle.
    setPhaseLengths(form, 1);
    auto* button = form.findChild<QPushButton*>(u"Button1"_s);
    const auto* countdown = form.findChild<QLabel*>(u"Label5"_s);
    const auto* cycles = form.findChild<QLabel*>(u"Label6"_s);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), u"СТОП"_s);
    // Each text stands for about a second before the next replaces it. These checks have to follow
    // the start directly and in this order: a long pause between them would let a text go by
    // unseen.
    COMPARE_SOON(countdown->text(), u"Глубокий вдох 1"_s, Late);
    COMPARE_SOON(countdown->text(), u"Задержка дыхания 1"_s, Late);
    COMPARE_SOON(countdown->text(), u"Полный выдох 1"_s, Late);
    // Read while the third phase is showing, when no cycle is complete and the count must still be
    // untouched.
    QCOMPARE(cycles->text(), u"---"_s);
    // The last phase's only display and the end of the cycle fall due together.
    COMPARE_SOON(countdown->text(), u"Задержка дыхания на выдохе 1"_s, Late);
    COMPARE_SOON(cycles->text(), u"количество повторений 1"_s, Late);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), u"СТАРТ"_s);
    // Stopping puts the countdown back to its idle text, while Label6 keeps the number of cycles
    // done.
    QCOMPARE(countdown->text(), u"---"_s);
    QCOMPARE(cycles->text(), u"количество повторений 1"_s);
}

void TestMainWindow::runEndsWhenTheAlarmCannotBeArmed_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("phases of a second") << 1;
    // Only the countdown's timer runs then.
    QTest::newRow("a phase that never ends") << 0;
}

// The system's own alarm failing from the middle of a run on: by the time
// that is reported, the window shows the run over, as STOP does, and nothing
// is tried again behind it.
void TestMainWindow::runEndsWhenTheAlarmCannotBeArmed()
{
    QFETCH(int, seconds);
    const QString firstDisplay = u"Глубокий вдох "_s + QString::number(seconds);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    setPhaseLengths(form, seconds);
    auto* button = form.findChild<QPushButton*>(u"Button1"_s);
    const auto* countdown = form.findChild<QLabel*>(u"Label5"_s);
    QStringList reports;
    QString buttonWhenReported;
    // The caption is taken down at the moment of the report. Looking at the button only afterwards
    // would also pass if the window were reset after reporting, when an error box would already
    // have been shown over a running window.
    lurvik::setErrorSink([&](const std::exception& failure) {
        reports << QString::fromUtf8(failure.what());
        buttonWhenReported = button->text();
    });
    // Declared after everything the sink captures by reference, so on every way out, a skip or a
    // failed check included, the sink is removed while those variables still exist.
    const auto restore = qScopeGuard([] {
        lurvik::testing::failSystemAlarms(0);
        lurvik::setErrorSink(nullptr);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // Waiting for the first display makes sure the run is under way, so that the alarm fails in
    // the middle of it and not at the start.
    COMPARE_SOON(countdown->text(), firstDisplay, Late);
    if (!lurvik::testing::failSystemAlarms(lurvik::testing::ForGood))
        QSKIP("this system's alarm cannot be made to fail from inside the program");
    VERIFY_SOON(!reports.isEmpty(), Late);
    // The sink gets the message as it was thrown, without a closing full stop.
    QCOMPARE(reports, QStringList{u"Not enough timers available"_s});
    QCOMPARE(buttonWhenReported, u"СТАРТ"_s);
    QCOMPARE(button->text(), u"СТАРТ"_s);
    QCOMPARE(countdown->text(), u"---"_s);
    for (const lurvik::QtTimer* timer : form.findChildren<lurvik::QtTimer*>())
        QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
    // The event loop runs on for a while, so that another attempt in that time could make its
    // report and raise the count.
    QTest::qWait(300);
    QCOMPARE(reports.size(), 1);

    // With the alarm working again, the same window must be able to start a new run: the failure
    // may leave nothing behind that blocks it.
    lurvik::testing::failSystemAlarms(0);
    QTest::mouseClick(button, Qt::LeftButton);
    COMPARE_SOON(countdown->text(), firstDisplay, Late);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
