// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFamily.h"
#include "LinkLabel.h"
#include "Program.h"
#include "Settings.h"
#include "Soon.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// Stands in for the desktop's browser: notes each address it is asked to open.
class Browser : public QObject {
    Q_OBJECT

public:
    // In the order asked for, repeats kept, so a test can tell one opening from two.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, given as "open" to setUrlHandler, so it must stay a
    // slot of that name that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Each test gets a Program of its own from init(), with the main window active, and finds the
// controls by their object names. What a test types, moves or closes is gone with that Program.
class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsHiddenAndQuestionMarkShowsIt();
    void secondPressChangesNothing();
    void closeHidesAndKeepsWhatWasTyped();
    void onlyTheMainWindowEndsTheProgram();
    void window();
    void controls_data();
    void controls();
    void linkOpensTheAuthorsPage_data();
    void linkOpensTheAuthorsPage();
    void tabReachesTheLinkAfterTheAddress();
    void keysOpenTheLink_data();
    void keysOpenTheLink();
    void clickIsOverWithItsRelease();
    void screenReadersPressALink();
    void failedOpenReportsNothing();

private:
    // The click is handled before this returns, so a test may look at the About window at once;
    // being exposed or active comes later and has to be waited for.
    void pressQuestionMark()
    {
        QTest::mouseClick(program->mainWindow.findChild<QPushButton*>(u"Button2"_s), Qt::LeftButton);
    }
    // With no position given, the click lands in the middle of the label.
    void clickLink() { QTest::mouseClick(link(), Qt::LeftButton); }
    QLabel* link() const { return program->aboutWindow.findChild<QLabel*>(u"Label2"_s); }
    // The About window in front, with its first focus.
    bool showAbout()
    {
        pressQuestionMark();
        // QApplication::focusWidget() is null while no window is active, so a test that follows
        // the focus or sends keys to it has to wait here first and check the result.
        program->aboutWindow.activateWindow();
        return QTest::qWaitForWindowActive(&program->aboutWindow);
    }

    // Null between tests: init() makes it and cleanup() destroys it.
    std::unique_ptr<Program> program;
};

void TestAboutWindow::initTestCase()
{
    initializeApplication();
    // Tests close windows, and none of them may end the application by it. Only
    // onlyTheMainWindowEndsTheProgram() turns this on, for as long as its event loop runs.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAboutWindow::init()
{
    program = std::make_unique<Program>();
    program->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&program->mainWindow));
}

void TestAboutWindow::cleanup()
{
    // Runs after a failed test too, so the old windows are gone before the next init() shows new
    // ones, and the last ones go while the application still exists.
    program.reset();
}

void TestAboutWindow::startsHiddenAndQuestionMarkShowsIt()
{
    QVERIFY(!program->aboutWindow.isVisible());
    pressQuestionMark();
    QVERIFY(program->aboutWindow.isVisible());
    QCOMPARE(program->aboutWindow.pos(), QPoint(352, 178));
    QVERIFY(program->mainWindow.isVisible());
}

void TestAboutWindow::secondPressChangesNothing()
{
    pressQuestionMark();
    QVERIFY(QTest::qWaitForWindowExposed(&program->aboutWindow));
    program->mainWindow.activateWindow();
    // The main window has to be in front before the second press, or the check below could not
    // tell whether that press brought the About window forward.
    COMPARE_SOON(QApplication::activeWindow(), &program->mainWindow, std::chrono::seconds(5));

    pressQuestionMark();
    // Activation comes through the event loop, so a check made at once would pass even if the
    // About window were on its way to the front.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &program->mainWindow);
    // Counts by class name among all top-level windows, so a second About window that the Program
    // does not know of would be found as well.
    int aboutWindows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        aboutWindows += window->inherits("AboutWindow") && window->isVisible() ? 1 : 0;
    QCOMPARE(aboutWindows, 1);
}

void TestAboutWindow::closeHidesAndKeepsWhatWasTyped()
{
    pressQuestionMark();
    // The same pointer is read again after the window is reopened, which holds only because
    // closing hides the window and does not delete it.
    auto* email = program->aboutWindow.findChild<QLineEdit*>(u"Edit1"_s);
    email->setText(u"me@example.net"_s);
    // Away from the place it first opens at, (352, 178), so the last check can tell a kept
    // position from one set again.
    program->aboutWindow.move(400, 300);
    QVERIFY(program->aboutWindow.close());
    QVERIFY(!program->aboutWindow.isVisible());

    pressQuestionMark();
    QVERIFY(program->aboutWindow.isVisible());
    QCOMPARE(email->text(), u"me@example.net"_s);
    QCOMPARE(program->aboutWindow.pos(), QPoint(400, 300));
}

void TestAboutWindow::onlyTheMainWindowEndsTheProgram()
{
    // The program ends when the event loop does, so this runs one.
    QApplication::setQuitOnLastWindowClosed(true);
    bool runningAfterAboutClosed = false;
    // First step, once the loop runs: the About window opens and closes again, which must leave
    // the program going.
    QTimer::singleShot(0, &program->mainWindow, [this] {
        pressQuestionMark();
        program->aboutWindow.close();
    });
    // Second step: the main window closes while the About window is open again, so the end of the
    // program must not wait for that one.
    QTimer::singleShot(100, &program->mainWindow, [this, &runningAfterAboutClosed] {
        runningAfterAboutClosed = program->mainWindow.isVisible();
        pressQuestionMark();
        program->mainWindow.close();
    });
    // Reached only if closing the main window has not ended the loop: the test then fails on exit
    // code 1 and does not hang.
    QTimer::singleShot(5000, &program->mainWindow, [] { QApplication::exit(1); });
    const int exitCode = QApplication::exec();
    // Put back before the checks, since a check that fails returns from the test at once.
    QApplication::setQuitOnLastWindowClosed(false);

    QVERIFY(runningAfterAboutClosed);
    QCOMPARE(exitCode, 0);
}

void TestAboutWindow::window()
{
    pressQuestionMark();
    const AboutWindow& about = program->aboutWindow;
    QCOMPARE(about.windowTitle(), u"Автор"_s);
    QCOMPARE(about.size(), QSize(129, 64));
    QCOMPARE(about.font().family(), lurvik::testing::designedFamily());
    QCOMPARE(about.font().pixelSize(), 11);
}

void TestAboutWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QPoint>("position");
    // An invalid size means that none is laid down and the control's own size hint is expected.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    // An invalid colour means that neither the palette nor the drawing is checked.
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<Qt::FocusPolicy>("focus");

    // The credit line is a build setting, so its label is as wide as its text.
    QTest::newRow("Label1") << u"Label1"_s << "QLabel"_ba << QPoint(8, 6) << QSize()
                            << QStringLiteral(LURVIK_AUTHOR_CREDIT) << QColor() << false << Qt::NoFocus;
    // The class name is the meta-object's, namespace and all.
    QTest::newRow("Label2") << u"Label2"_s << "lurvik::LinkLabel"_ba << QPoint(12, 48) << QSize(103, 13)
                            << u"другие мои проекты"_s << QColor(Qt::blue) << true << Qt::TabFocus;
    QTest::newRow("Edit1") << u"Edit1"_s << "QLineEdit"_ba << QPoint(6, 24) << QSize(115, 19)
                           << QStringLiteral(LURVIK_AUTHOR_EMAIL) << QColor() << false << Qt::StrongFocus;
}

void TestAboutWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    // As the user sees it: shown.
    pressQuestionMark();
    auto* control = program->aboutWindow.findChild<QWidget*>(name);
    QVERIFY(control);
    QTEST(QByteArray(control->metaObject()->className()), "kind");
    QTEST(control->pos(), "position");
    const auto* label = qobject_cast<const QLabel*>(control);
    // Labels size themselves to their text; the designed sizes are those of
    // the designed face, which a stand-in face only comes close to.
    const bool designedFace = QFontInfo(control->font()).family() == u"MS Sans Serif"_s;
    // The address field has its designed size in any face. The link is 103 by 13 in the designed
    // face and as large as its hint in another. The credit line, whose row gives no size, always
    // follows its hint.
    QCOMPARE(control->size(), size.isValid() && (designedFace || !label) ? size : control->sizeHint());
    // What is not a label is taken for a line edit; a row for any other kind of control would make
    // this cast null.
    QTEST(label ? label->text() : qobject_cast<const QLineEdit*>(control)->text(), "text");
    QCOMPARE(control->font().pixelSize(), 11);
    QTEST(control->font().underline(), "underline");
    QTEST(control->focusPolicy(), "focus");
    if (colour.isValid()) {
        QCOMPARE(control->palette().color(QPalette::WindowText), colour);
        // And drawn in it: the underline at least is solid.
        const QImage drawn = control->grab().toImage();
        // Both loops stop at the first pixel of exactly this colour; smoothed edges of letters
        // would not match it.
        bool found = false;
        for (int y = 0; y < drawn.height() && !found; ++y)
            for (int x = 0; x < drawn.width() && !found; ++x)
                found = drawn.pixelColor(x, y) == colour;
        QVERIFY(found);
    }
}

void TestAboutWindow::linkOpensTheAuthorsPage_data()
{
    QTest::addColumn<bool>("pressedOnIt");
    // Measured from the link's own corner, so (-5, 5) lies just to the left of it.
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("opens");
    // As with a button, a click is a press and a release both on it.
    QTest::newRow("a click") << true << QPoint(5, 5) << Qt::LeftButton << 1;
    QTest::newRow("released away from it") << true << QPoint(-5, 5) << Qt::LeftButton << 0;
    QTest::newRow("pressed elsewhere") << false << QPoint(5, 5) << Qt::LeftButton << 0;
    QTest::newRow("the right button") << true << QPoint(5, 5) << Qt::RightButton << 0;
}

void TestAboutWindow::linkOpensTheAuthorsPage()
{
    QFETCH(bool, pressedOnIt);
    QFETCH(QPoint, releasedAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, opens);
    Browser browser;
    // Only addresses with the https scheme reach the browser, so the page's has to be one.
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "open");
    // Declared after the browser and so run before it is destroyed, also when a check fails: no
    // handler is left pointing at an object that is gone.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
    pressQuestionMark();
    // The pointer says it can be clicked, as a browser's over a link.
    QCOMPARE(link()->cursor().shape(), Qt::PointingHandCursor);
    if (pressedOnIt)
        QTest::mousePress(link(), button, {}, QPoint(5, 5));
    else
        QTest::mousePress(&program->aboutWindow, button, {}, QPoint(2, 2));
    // Sent to the link even when the point lies outside it, as the widget that took a press also
    // gets its release.
    QTest::mouseRelease(link(), button, {}, releasedAt);
    // The list holds the address as often as the row says, so 0 gives an empty one, and number and
    // address are checked together.
    QCOMPARE(browser.opened, QList<QUrl>(opens, QUrl(QStringLiteral(LURVIK_AUTHOR_PAGE_URL))));
}

void TestAboutWindow::tabReachesTheLinkAfterTheAddress()
{
    QVERIFY(showAbout());
    auto* email = program->aboutWindow.findChild<QLineEdit*>(u"Edit1"_s);
    // The address is first in the tab order, and the steps below count on starting from it.
    QCOMPARE(QApplication::focusWidget(), email);
    // Taken while the focus is elsewhere, to compare with the link's look once it has it.
    const QImage unfocused = link()->grab().toImage();

    QTest::keyClick(email, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link());
    // The focus shows on it.
    QVERIFY(link()->grab().toImage() != unfocused);
    // The credit line takes no focus, so the second Tab comes round to the address again.
    QTest::keyClick(link(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), email);

    // A click opens it without moving the focus, as before.
    clickLink();
    // The link's focus policy is Qt::TabFocus, which lets the keyboard in but not a click.
    QCOMPARE(QApplication::focusWidget(), email);
}

void TestAboutWindow::keysOpenTheLink_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("opens");
    QTest::newRow("Return") << Qt::Key_Return << 1;
    QTest::newRow("Enter") << Qt::Key_Enter << 1;
    QTest::newRow("Space") << Qt::Key_Space << 1;
    QTest::newRow("a letter") << Qt::Key_A << 0;
}

void TestAboutWindow::keysOpenTheLink()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, opens);
    Browser browser;
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
    QVERIFY(showAbout());
    // One Tab from the address, where showAbout() leaves the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link());
    QTest::keyClick(link(), key);
    QCOMPARE(browser.opened, QList<QUrl>(opens, QUrl(QStringLiteral(LURVIK_AUTHOR_PAGE_URL))));
}

// A release on the link opens it only after a press there, not again
// after a click that has been and gone.
void TestAboutWindow::clickIsOverWithItsRelease()
{
    Browser browser;
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
    pressQuestionMark();
    clickLink();
    // The point (2, 2) is clear of all three controls, so this press is not the link's. If the
    // link still held the earlier click's press, the release below would open the page a second
    // time.
    QTest::mousePress(&program->aboutWindow, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(link(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(browser.opened.size(), 1);
}

void TestAboutWindow::screenReadersPressALink()
{
    Browser browser;
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
    pressQuestionMark();
    // Qt keeps and frees this interface; the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), u"другие мои проекты"_s);
    QCOMPARE(accessible->text(QAccessible::Description), u"Открывает страницу в браузере"_s);
    QVERIFY(accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    // value(0) gives an empty name if there are no actions, so the check fails where an index
    // would run off the list.
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral(LURVIK_AUTHOR_PAGE_URL))});
    // The reader's other action, as it moves its focus to the link.
    QVERIFY(QTest::qWaitForWindowActive(link()->window()));
    // Makes sure that the focus seen below comes from the action and was not there before.
    QVERIFY(!link()->hasFocus());
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(link()->hasFocus());
}

void TestAboutWindow::failedOpenReportsNothing()
{
    // The offscreen platform has no desktop services, so every open fails here.
    pressQuestionMark();
    clickLink();
    // Gives a message box that came through the event loop the time to appear.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(program->aboutWindow.isVisible());
    QVERIFY(program->mainWindow.isVisible());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
