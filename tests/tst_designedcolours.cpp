// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedColours.h"
#include "Program.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>

#include <map>

using namespace Qt::Literals::StringLiterals;
using lurvik::contrastRatio;
using lurvik::readableOn;

namespace {

constexpr double Readable = 4.5;

QPalette windowPalette(const QColor& window)
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
    }
    return palette;
}

// Both windows shown, and the named control of one of them.
QWidget* shownControl(Program& program, const QString& window, const QString& name)
{
    program.mainWindow.show();
    program.aboutWindow.show();
    QWidget* shown = window == u"main"_s ? static_cast<QWidget*>(&program.mainWindow) : &program.aboutWindow;
    return shown->findChild<QWidget*>(name);
}

// What the style draws: the colour it fills the control with most, and the
// one of its text that stands out from that the most.
struct Drawn {
    QColor background;
    QColor text;
};

[[maybe_unused]] Drawn drawn(QWidget* control)
{
    const QImage image = control->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QColor background = std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
                                  return one.second < other.second;
                              })->first;
    QColor text = background;
    for (const auto& [pixel, count] : counts)
        if (contrastRatio(QColor(pixel), background) > contrastRatio(text, background))
            text = QColor(pixel);
    return {background, text};
}

} // namespace

class TestDesignedColours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readableOnItsBackground_data();
    void readableOnItsBackground();
    void windowFollowsTheApplicationsPalette();
    void bothWindowsKeepTheirColoursReadable_data();
    void bothWindowsKeepTheirColoursReadable();
    void windowsBuiltUnderADarkSchemeStartReadable_data();
    void windowsBuiltUnderADarkSchemeStartReadable();
    void repaintLeavesTheColoursAlone();
    void everyTextReadsOnEveryStyleAndScheme_data();
    void everyTextReadsOnEveryStyleAndScheme();
};

void TestDesignedColours::initTestCase()
{
    initializeApplication();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestDesignedColours::readableOnItsBackground_data()
{
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("asDesigned");

    // Windows' light window and button face; Windows 11's dark window and button; black.
    QTest::newRow("the red on a light window") << QColor(Qt::red) << QColor(0xf0f0f0) << true;
    QTest::newRow("the blue on a light button") << QColor(Qt::blue) << QColor(0xfbfbfb) << true;
    QTest::newRow("the red on a dark window") << QColor(Qt::red) << QColor(0x202020) << false;
    QTest::newRow("the blue on a dark button") << QColor(Qt::blue) << QColor(0x2d2d2d) << false;
    QTest::newRow("the blue on black") << QColor(Qt::blue) << QColor(Qt::black) << false;
    QTest::newRow("a light red that reads on black") << QColor(0xff8080) << QColor(Qt::black) << true;
    // Mid greys, darker than the blue (1.02:1 as designed) and lighter (1.61:1).
    QTest::newRow("the blue on a mid grey darker than it") << QColor(Qt::blue) << QColor(0x4d4d4d) << false;
    QTest::newRow("the blue on a mid grey lighter than it") << QColor(Qt::blue) << QColor(0x6b6b6b) << false;
    QTest::newRow("the red on a mid grey") << QColor(Qt::red) << QColor(0x6b6b6b) << false;
    // Light greys on which black reads better than white: the colours are
    // darkened; the red only where it reads at less than 3:1.
    QTest::newRow("the blue on a light grey") << QColor(Qt::blue) << QColor(0x999999) << false;
    QTest::newRow("the red on a light grey") << QColor(Qt::red) << QColor(0x999999) << false;
    QTest::newRow("the blue on the grey that parts light from dark") << QColor(Qt::blue) << QColor(0x777777) << false;
    // The boundary, on either side of 4.5:1: 4.56:1 and 4.49:1.
    QTest::newRow("a grey that just reads on black") << QColor(0x757575) << QColor(Qt::black) << true;
    QTest::newRow("a grey a step short of it") << QColor(0x747474) << QColor(Qt::black) << false;
    QTest::newRow("a grey that just reads on white") << QColor(0x767676) << QColor(Qt::white) << true;
    // Where the red stays as designed on a light grey: 3.0004:1 and 2.97:1.
    QTest::newRow("the red where it just reads at 3:1") << QColor(Qt::red) << QColor(0xdfdfdf) << true;
    QTest::newRow("the red a step short of it") << QColor(Qt::red) << QColor(0xdedede) << false;
    // Another colour below 4.5:1 on white reads at 3.5:1 on the light window,
    // as the red does, and is darkened all the same.
    QTest::newRow("a grey below 4.5:1 on a light window") << QColor(0x808080) << QColor(0xf0f0f0) << false;
}

void TestDesignedColours::readableOnItsBackground()
{
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(bool, asDesigned);
    const QColor readable = readableOn(designed, background);
    qInfo("%s on %s: %s, %.2f:1 (as designed %.2f:1)", qPrintable(designed.name()), qPrintable(background.name()),
          qPrintable(readable.name()), contrastRatio(readable, background), contrastRatio(designed, background));
    if (asDesigned) {
        QCOMPARE(readable, designed);
        return;
    }
    QVERIFY2(contrastRatio(readable, background) >= Readable, qPrintable(readable.name()));
    QCOMPARE(readable.hslHue(), designed.hslHue());
    QCOMPARE(readable.hslSaturation(), designed.hslSaturation());
    // Changed just enough: a step less does not read.
    const int step = readable.lightness() > designed.toHsl().lightness() ? 1 : -1;
    QColor stepLess = readable.toHsl();
    stepLess.setHsl(stepLess.hslHue(), stepLess.hslSaturation(), stepLess.lightness() - step);
    QVERIFY2(contrastRatio(stepLess, background) < Readable, qPrintable(readable.name()));
}

// As a switch between the system's light and dark schemes does.
void TestDesignedColours::windowFollowsTheApplicationsPalette()
{
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QApplication::setPalette(windowPalette(QColor(0xf0f0f0)));
    QWidget window;
    auto* label = new QLabel(u"---"_s, &window);
    QPalette red = label->palette();
    red.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    red.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    label->setPalette(red);
    auto* plain = new QLabel(u"---"_s, &window);
    lurvik::applyDesignedColours(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));

    // Qt posts the news to the windows.
    QApplication::setPalette(windowPalette(QColor(0x202020)));
    QCoreApplication::sendPostedEvents();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor shown = label->palette().color(group, QPalette::WindowText);
        QVERIFY2(contrastRatio(shown, QColor(0x202020)) >= Readable, qPrintable(shown.name()));
        QCOMPARE(shown.hslHue(), 0);
    }
    // What the layout left to the palette stays the palette's.
    QCOMPARE(plain->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));

    QApplication::setPalette(windowPalette(QColor(0xf0f0f0)));
    QCoreApplication::sendPostedEvents();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        QCOMPARE(label->palette().color(group, QPalette::WindowText), QColor(Qt::red));
}

void TestDesignedColours::bothWindowsKeepTheirColoursReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("designed");

    QTest::newRow("the countdown") << u"main"_s << u"Label5"_s << int(QPalette::WindowText) << QColor(Qt::red);
    QTest::newRow("the question mark") << u"main"_s << u"Button2"_s << int(QPalette::ButtonText) << QColor(Qt::blue);
    QTest::newRow("the link") << u"about"_s << u"Label2"_s << int(QPalette::WindowText) << QColor(Qt::blue);
}

// The program's own windows, as a dark scheme and a light one find them.
void TestDesignedColours::bothWindowsKeepTheirColoursReadable()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QColor, designed);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    Program program;
    const QWidget* coloured = shownControl(program, window, control);
    QVERIFY(coloured);
    const auto colour = static_cast<QPalette::ColorRole>(role);
    QCOMPARE(coloured->palette().color(colour), designed);

    const QColor dark(0x202020);
    QApplication::setPalette(windowPalette(dark));
    QCoreApplication::sendPostedEvents();
    QVERIFY2(contrastRatio(coloured->palette().color(colour), dark) >= Readable,
             qPrintable(coloured->palette().color(colour).name()));

    QApplication::setPalette(before);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(coloured->palette().color(colour), designed);
}

void TestDesignedColours::windowsBuiltUnderADarkSchemeStartReadable_data()
{
    bothWindowsKeepTheirColoursReadable_data();
}

// A program started while the system is dark: no scheme change comes to
// lighten its colours, so they must be readable from the start.
void TestDesignedColours::windowsBuiltUnderADarkSchemeStartReadable()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    const QColor dark(0x202020);
    QApplication::setPalette(windowPalette(dark));
    Program program;
    const QWidget* coloured = shownControl(program, window, control);
    QVERIFY(coloured);
    const QColor colour = coloured->palette().color(static_cast<QPalette::ColorRole>(role));
    QVERIFY2(contrastRatio(colour, dark) >= Readable, qPrintable(colour.name()));
}

// The colours are worked out again when the palette changes, not on each
// of the events a running window gets: a repaint every second, each key.
void TestDesignedColours::repaintLeavesTheColoursAlone()
{
    Program program;
    program.mainWindow.show();
    auto* countdown = program.mainWindow.findChild<QWidget*>(u"Label5"_s);
    QVERIFY(countdown);
    QPalette marked = countdown->palette();
    marked.setColor(QPalette::WindowText, Qt::green);
    countdown->setPalette(marked);
    program.mainWindow.repaint();
    QCOMPARE(countdown->palette().color(QPalette::WindowText), QColor(Qt::green));
}

void TestDesignedColours::everyTextReadsOnEveryStyleAndScheme_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");

    for (const QString& style : QStyleFactory::keys()) {
        QTest::addRow("%s, light", qPrintable(style)) << style << false;
        QTest::addRow("%s, dark", qPrintable(style)) << style << true;
    }
}

// Every text of both windows as the style draws it, measured: it reads at
// 4.5:1, or it is the countdown's red drawn as designed on a light window.
void TestDesignedColours::everyTextReadsOnEveryStyleAndScheme()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt asks for a colour scheme from 6.8 on");
#else
    QFETCH(QString, style);
    QFETCH(bool, dark);
    const Qt::ColorScheme scheme = dark ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light;
    QApplication::setStyle(style);
    QGuiApplication::styleHints()->setColorScheme(scheme);
    const auto restore = qScopeGuard([] { QGuiApplication::styleHints()->unsetColorScheme(); });
    if (QGuiApplication::styleHints()->colorScheme() != scheme)
        QSKIP("this system gives no such scheme");
    Program program;
    program.mainWindow.show();
    program.aboutWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.aboutWindow));
    QList<QWidget*> texts;
    for (QWidget* window : {static_cast<QWidget*>(&program.mainWindow), static_cast<QWidget*>(&program.aboutWindow)})
        for (QWidget* control : window->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control)
                || qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
                texts << control;
    for (QWidget* control : texts) {
        const Drawn shown = drawn(control);
        const double contrast = contrastRatio(shown.text, shown.background);
        const QPalette::ColorRole role = control->foregroundRole();
        const bool designedColour = control->palette().isBrushSet(QPalette::Active, role);
        qInfo("%s: %s on %s, %.2f:1", qPrintable(control->objectName()), qPrintable(shown.text.name()),
              qPrintable(shown.background.name()), contrast);
        const bool lightBackground =
            contrastRatio(shown.background, Qt::white) < contrastRatio(shown.background, Qt::black);
        if (contrast >= Readable)
            continue;
        QVERIFY2(designedColour && lightBackground, qPrintable(control->objectName()));
        QCOMPARE(shown.text, control->palette().color(QPalette::Active, role));
    }
#endif
}

QTEST_MAIN(TestDesignedColours)
#include "tst_designedcolours.moc"
