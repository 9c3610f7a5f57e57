// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Program.h"
#include "Settings.h"

#include <QApplication>
#include <QColorSpace>
#include <QIcon>
#include <QOperatingSystemVersion>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namesTheApplication();
    void windowIconIsTheDesign_data();
    void windowIconIsTheDesign();
    void drawnInTheSystemsOwnStyle();
};

void TestProgram::initTestCase()
{
    initializeApplication();
}

void TestProgram::namesTheApplication()
{
    QCOMPARE(QApplication::applicationName(), u"Lurvik"_s);
    // What ties its windows to the desktop entry and the icon, on Wayland the app id.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(LURVIK_APP_ID));
    Program program;
    QCOMPARE(program.mainWindow.windowTitle(), u"Lurvik"_s);
}

void TestProgram::windowIconIsTheDesign_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("title bar") << 16;
    QTest::newRow("task bar") << 32;
    QTest::newRow("large task bar") << 48;
}

// The icon's raw pixels are the drawn PNGs' (:/design holds those).
void TestProgram::windowIconIsTheDesign()
{
    QFETCH(int, size);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage drawn = QImage(u":/design/%1.png"_s.arg(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));
    // The 16 x 16 file names a gamma; the window system is given the pixels alone.
    drawn.setColorSpace(QColorSpace());
    QCOMPARE(shown, drawn);
}

// On Windows, the style Windows' own programs have: Windows 11's, which
// follows its light or dark scheme, or before it Windows 10's.
void TestProgram::drawnInTheSystemsOwnStyle()
{
#ifdef Q_OS_WIN
    const QStringList linked = QStyleFactory::keys();
    QVERIFY2(linked.contains(u"windows11"_s) && linked.contains(u"windowsvista"_s), qPrintable(linked.join(u", "_s)));
    const bool windows11 = QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11;
    QCOMPARE(QApplication::style()->name(), windows11 ? u"windows11"_s : u"windowsvista"_s);
#else
    QSKIP("Windows' styles are Windows' own");
#endif
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
