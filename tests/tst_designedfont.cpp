// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFamily.h"
#include "DesignedFont.h"
#include "Settings.h"
#include "TwoScreens.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;
using lurvik::testing::designedFamily;

namespace {

// The layouts' font: the designed face at 8 points.
QFont layoutFont()
{
    QFont font(u"MS Sans Serif"_s);
    font.setPointSize(8);
    return font;
}

// The window put on a screen, as a user drags it there.
void moveTo(QWidget& window, QScreen* screen)
{
    window.windowHandle()->setScreen(screen);
    window.move(screen->geometry().topLeft());
}

} // namespace

class TestDesignedFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pointSizesBecomeDesignPixels_data();
    void pointSizesBecomeDesignPixels();
    void faceNotInstalledGivesWayToTheFallback();
    void labelKeepsClearOfItsField_data();
    void labelKeepsClearOfItsField();
    void defaultFontIsTheDesignedOneOnlyWhileBuilding();
    void faceFollowsTheScaleOfTheScreen();
    void shrunkLabelTakesTheWindowsFontAgainWhereItFits();
};

void TestDesignedFont::initTestCase()
{
    QVERIFY(lurvik::loadDesignedFace());
}

void TestDesignedFont::pointSizesBecomeDesignPixels_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");

    QTest::newRow("window text") << 8 << 11;
    QTest::newRow("countdown") << 12 << 16;
    QTest::newRow("question mark") << 14 << 19;
}

void TestDesignedFont::pointSizesBecomeDesignPixels()
{
    QFETCH(int, points);
    QWidget window;
    auto* label = new QLabel(u"---"_s, &window);
    QFont font(u"MS Sans Serif"_s);
    font.setPointSize(points);
    label->setFont(font);
    lurvik::applyDesignedFonts(&window);
    QTEST(label->font().pixelSize(), "pixels");
}

// As the designed face does on a system that lacks it.
void TestDesignedFont::faceNotInstalledGivesWayToTheFallback()
{
    QWidget window;
    auto* label = new QLabel(u"---"_s, &window);
    QFont font(u"A face no system has"_s);
    font.setPointSize(8);
    label->setFont(font);
    lurvik::applyDesignedFonts(&window);
    QCOMPARE(label->font().family(), QStringLiteral(LURVIK_FALLBACK_FONT_FAMILY));
    QCOMPARE(label->font().pixelSize(), 11);
}

void TestDesignedFont::labelKeepsClearOfItsField_data()
{
    QTest::addColumn<qreal>("extraSpacing");
    QTest::addColumn<bool>("shrinks");

    QTest::newRow("fits as it is") << 0.0 << false;
    // Wider than any face: the label must give way, not the field.
    QTest::newRow("too wide for its place") << 2.0 << true;
}

void TestDesignedFont::labelKeepsClearOfItsField()
{
    QFETCH(qreal, extraSpacing);
    QWidget window;
    QFont font = layoutFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, extraSpacing);
    window.setFont(font);
    auto* label = new QLabel(u"Задержка дыхания на выдохе"_s, &window);
    label->move(12, 194);
    auto* field = new QLineEdit(&window);
    field->setGeometry(166, 192, 27, 15);
    label->setBuddy(field);

    lurvik::applyDesignedFonts(&window);
    QVERIFY(label->geometry().right() < field->x());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QTEST(label->font().pixelSize() < 11, "shrinks");
}

void TestDesignedFont::defaultFontIsTheDesignedOneOnlyWhileBuilding()
{
    const QFont before = QGuiApplication::font();
    QWidget window;
    QLabel* label = nullptr;
    {
        const lurvik::DesignedDefaultFont whileBuilding(&window);
        const QFont during = QGuiApplication::font();
        QCOMPARE(during.family(), designedFamily());
        QCOMPARE(during.pixelSize(), 11);
        // Only the face and size: what else the default font says stays.
        QCOMPARE(during.weight(), before.weight());
        QCOMPARE(during.style(), before.style());
        window.setFont(layoutFont());
        label = new QLabel(u"Задержка дыхания"_s, &window);
        lurvik::applyDesignedFonts(&window);
    }
    const QFont fitted = label->font();
    const QSize fittedSize = label->size();
    QCOMPARE(QGuiApplication::font(), before);
    QCoreApplication::sendPostedEvents();
    // The window built under it keeps the font and sizes it was fitted in.
    QCOMPARE(label->font(), fitted);
    QCOMPARE(label->size(), fittedSize);
}

// Run on two screens of different scale (tests/support/two-screens.json,
// scaled by QT_SCREEN_SCALE_FACTORS).
void TestDesignedFont::faceFollowsTheScaleOfTheScreen()
{
    REQUIRE_TWO_SCREENS_OF_DIFFERENT_SCALE();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QWidget window;
    window.setFont(layoutFont());
    auto* inherits = new QLabel(u"Задержка дыхания на выдохе"_s, &window);
    auto* own = new QLabel(u"---"_s, &window);
    own->setFont(layoutFont());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    moveTo(window, screens[0]);
    lurvik::applyDesignedFonts(&window);
    if (!QFontDatabase::isScalable(QFontInfo(window.font()).family())) {
        // The bitmap face, as designed, on the plain screen only.
        for (const QWidget* widget : {&window, static_cast<QWidget*>(inherits), static_cast<QWidget*>(own)})
            QCOMPARE(widget->font().family(), designedFamily());
        moveTo(window, screens[1]);
        for (const QWidget* widget : {&window, static_cast<QWidget*>(inherits), static_cast<QWidget*>(own)})
            QCOMPARE(widget->font().family(), QStringLiteral(LURVIK_FALLBACK_FONT_FAMILY));
        QCOMPARE(inherits->width(), inherits->sizeHint().width());
    }
    moveTo(window, screens[0]);
    for (const QWidget* widget : {&window, static_cast<QWidget*>(inherits), static_cast<QWidget*>(own)}) {
        QCOMPARE(widget->font().family(), designedFamily());
        QCOMPARE(widget->font().pixelSize(), 11);
    }
    QCOMPARE(inherits->width(), inherits->sizeHint().width());
}

// A label that gave way to its field on one screen takes the window's font
// again on a screen whose face is narrower, where it fits as it is.
void TestDesignedFont::shrunkLabelTakesTheWindowsFontAgainWhereItFits()
{
    REQUIRE_TWO_SCREENS_OF_DIFFERENT_SCALE();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QWidget window;
    window.setFont(layoutFont());
    auto* label = new QLabel(u"Задержка дыхания на выдохе"_s, &window);
    label->move(12, 194);
    auto* field = new QLineEdit(&window);
    field->setGeometry(700, 192, 27, 15);
    label->setBuddy(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The label's width in each screen's face, its field far away.
    moveTo(window, screens[0]);
    lurvik::applyDesignedFonts(&window);
    const int plainWidth = label->width();
    moveTo(window, screens[1]);
    const int scaledWidth = label->width();
    if (plainWidth == scaledWidth)
        QSKIP("the two screens' faces draw the label at one width");
    QScreen* wider = plainWidth > scaledWidth ? screens[0] : screens[1];
    QScreen* narrower = wider == screens[0] ? screens[1] : screens[0];
    // The field where only the wider face reaches it.
    field->move(label->x() + (plainWidth + scaledWidth) / 2, field->y());
    if (window.screen() == wider)
        moveTo(window, narrower);
    moveTo(window, wider);
    QVERIFY(label->testAttribute(Qt::WA_SetFont));
    QVERIFY(label->geometry().right() < field->x());
    moveTo(window, narrower);
    QVERIFY(!label->testAttribute(Qt::WA_SetFont));
    QCOMPARE(label->font().family(), window.font().family());
    QCOMPARE(label->font().pixelSize(), window.font().pixelSize());
}

QTEST_MAIN(TestDesignedFont)
#include "tst_designedfont.moc"
