// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "MaskedField.h"
#include "Program.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Closing the main window ends the program at once, whatever is under way.
class TestShutdown : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
};

void TestShutdown::initTestCase()
{
    initializeApplication();
}

void TestShutdown::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<bool>("aboutOpen");
    QTest::addColumn<QString>("phaseLength");

    QTest::newRow("idle") << false << false << false << u" 10"_s;
    QTest::newRow("mid-run") << true << false << false << u" 10"_s;
    // A phase that would end after the close, and its next one start the display anew.
    QTest::newRow("mid-run, a phase ending after the close") << true << false << false << u"  1"_s;
    QTest::newRow("error box open") << false << true << false << u" 10"_s;
    QTest::newRow("mid-run with the About window open") << true << false << true << u" 10"_s;
}

void TestShutdown::closingTheMainWindowEndsTheProgram()
{
    QFETCH(bool, running);
    QFETCH(bool, errorBox);
    QFETCH(bool, aboutOpen);
    QFETCH(QString, phaseLength);

    Program program;
    program.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow));
    auto* start = program.mainWindow.findChild<QPushButton*>(u"Button1"_s);
    for (auto* field : program.mainWindow.findChildren<lurvik::MaskedField*>())
        field->setMaskedText(phaseLength);
    if (errorBox)
        program.mainWindow.findChild<lurvik::MaskedField*>(u"MaskEdit1"_s)->setMaskedText(u"   "_s);

    // Queued, because a START that fails blocks in its error box.
    QTimer::singleShot(0, &program.mainWindow, [&] {
        if (aboutOpen)
            program.mainWindow.findChild<QPushButton*>(u"Button2"_s)->click();
        if (running || errorBox)
            start->click();
    });
    // Between two display ticks, which would each change the countdown line.
    const auto* countdown = program.mainWindow.findChild<QLabel*>(u"Label5"_s);
    QString shownAtClose;
    QTimer::singleShot(1100, &program.mainWindow, [&] {
        if (errorBox)
            QVERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        shownAtClose = countdown->text();
        program.mainWindow.close();
    });
    QTimer::singleShot(5000, &program.mainWindow, [] { QApplication::exit(1); });

    QCOMPARE(QApplication::exec(), 0);
    // Events still run (the program's own shutdown runs some): no tick comes
    // in the display period after the close, nor in the one that a phase
    // ending after it would start.
    QTest::qWait(2500);
    QCOMPARE(countdown->text(), shownAtClose);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
