// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"
#include "MainWindow.h"
#include "PhaseLengths.h"
#include "ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the window hands Qt's accessibility layer for its notification.
struct Heard {
    QAccessible::Event type;
    QString name;
    QString value;
};
QList<Heard> heard;

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!accessible || accessible->role() != QAccessible::Notification)
        return;
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    heard.push_back({event->type(), accessible->text(QAccessible::Name), value});
}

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
    void nothingIsSentWithoutAScreenReader();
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
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(heard.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 5, 10000);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(300);

    QStringList names;
    for (const Heard& h : heard) {
        names << h.name;
#ifdef Q_OS_WIN
        // UI Automation speaks a value change whose value is a text.
        QCOMPARE(h.type, QAccessible::ValueChanged);
        QCOMPARE(h.value, h.name);
#else
        // AT-SPI readers speak a notification that becomes showing.
        QCOMPARE(h.type, QAccessible::ObjectShow);
#endif
    }
    QCOMPARE(names,
             (QStringList{u"Глубокий вдох"_s, u"Задержка дыхания"_s, u"Полный выдох"_s, u"Задержка дыхания на выдохе"_s,
                          u"Глубокий вдох"_s}));
    // Nothing visible changed, and the focus stayed on the button.
    QVERIFY(!window.findChild<lurvik::Notification*>()->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestScreenReader::nothingIsSentWithoutAScreenReader()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* notification = window.findChild<lurvik::Notification*>();
    QVERIFY(notification);
    window.findChild<QPushButton*>(u"Button1"_s)->click();
    QCOMPARE(notification->text(), QString());
    startAccessibility(true);
    QCOMPARE(heard.size(), 0);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
