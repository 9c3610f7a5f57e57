// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"
#include "MainWindow.h"
#include "PhaseLengths.h"
#include "ScreenReader.h"
#include "Soon.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the window hands Qt's accessibility layer for its notification: the
// event, the notification's name then, and the text the event carries.
struct Heard {
    QAccessible::Event type;
    QString name;
    QString text;
};
QList<Heard> heard;

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!accessible || accessible->role() != QAccessible::Notification)
        return;
    QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    heard.push_back({event->type(), accessible->text(QAccessible::Name), text});
}

// What each announcement sends, as each system's screen readers hear it,
// and whether the event itself carries the text.
struct Sent {
    QAccessible::Event type;
    bool carriesText;
};
// Built against Qt 6.8 or later (Windows always is), an announcement, which
// AT-SPI and UI Automation both take.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
const QList<Sent> perAnnouncement{{QAccessible::Announcement, true}};
#else
// AT-SPI readers speak a notification that becomes showing, by its new name.
const QList<Sent> perAnnouncement{{QAccessible::NameChanged, false}, {QAccessible::ObjectShow, false}};
#endif

// As a screen reader's first question does, which the tests cannot ask here.
void startAccessibility(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eachPhaseIsAnnouncedOnce();
    void nothingIsSentUntilAScreenReaderListens();
};

void TestScreenReader::initTestCase()
{
    QApplication::setApplicationName(u"Lurvik"_s);
    lurvik::loadDesignedFace();
    QAccessible::installUpdateHandler(listen);
}

void TestScreenReader::cleanup()
{
    startAccessibility(false);
    heard.clear();
}

void TestScreenReader::eachPhaseIsAnnouncedOnce()
{
    startAccessibility(true);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    setPhaseLengths(window, 1);
    auto* button = window.findChild<QPushButton*>(u"Button1"_s);
    button->setFocus();
    heard.clear();

    // Phases begin at 0, 1, 2, 3 and 4 seconds.
    const auto sent = perAnnouncement.size();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(heard.size(), sent);
    COMPARE_SOON(heard.size(), 5 * sent, std::chrono::seconds(10));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(300);

    QStringList phases;
    for (const std::string_view name : lurvik::PhaseNames)
        phases << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    phases << phases.first();
    QCOMPARE(heard.size(), phases.size() * sent);
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const QString& phase = phases[i / sent];
        const Sent& expected = perAnnouncement[i % sent];
        QCOMPARE(heard[i].type, expected.type);
        QCOMPARE(heard[i].name, phase);
        QCOMPARE(heard[i].text, expected.carriesText ? phase : QString());
    }
    // Nothing visible changed, and the focus stayed on the button.
    QVERIFY(!window.findChild<lurvik::Notification*>()->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);
}

// Phases begin at 0 and 1 seconds; a screen reader starts in between.
void TestScreenReader::nothingIsSentUntilAScreenReaderListens()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setPhaseLengths(window, 1);
    auto* notification = window.findChild<lurvik::Notification*>();
    QVERIFY(notification);
    auto* button = window.findChild<QPushButton*>(u"Button1"_s);
    button->click();
    QCOMPARE(notification->text(), QString());

    QTest::qWait(500);
    startAccessibility(true);
    COMPARE_SOON(heard.size(), perAnnouncement.size(), std::chrono::seconds(2));
    button->click();
    for (const Heard& h : heard)
        QCOMPARE(h.name, u"Задержка дыхания"_s);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
