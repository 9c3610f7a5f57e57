// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"
#include "Errors.h"
#include "MaskEdit.h"
#include "QtTimer.h"
#include "Timer_lurvik.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool modal;
};

// Error boxes block in exec(), so this watches from the event loop, notes each
// box that opens and presses its OK.
class BoxWatcher {
public:
    BoxWatcher()
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->isModal()});
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start();
    }

    QList<ShownBox> boxes;

private:
    QTimer poll_;
};

} // namespace

class TestExceptionReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fullStop_data();
    void fullStop();
    void startWithAnEmptyFieldShowsTheErrorAndGoesOn();
    void failingTimerHandlerIsReportedAndKeepsTicking();
};

void TestExceptionReport::initTestCase()
{
    QApplication::setApplicationName(u"Lurvik"_s);
    lurvik::loadDesignedFace();
}

void TestExceptionReport::fullStop_data()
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
    QTest::newRow("ends in a Cyrillic letter") << "ошибка"_ba
                                               << "ошибка."_ba;
    QTest::newRow("empty") << ""_ba
                           << ""_ba;
}

void TestExceptionReport::fullStop()
{
    QFETCH(QByteArray, message);
    QTEST(QByteArray::fromStdString(lurvik::withFullStop(message.toStdString())), "shown");
}

void TestExceptionReport::startWithAnEmptyFieldShowsTheErrorAndGoesOn()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* field = form.findChild<lurvik::MaskEdit*>(u"MaskEdit1"_s);
    auto* button = form.findChild<QPushButton*>(u"Button1"_s);
    field->setMaskedText(u"   "_s);

    BoxWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), 1);
    const ShownBox& box = watcher.boxes.front();
    QCOMPARE(box.title, u"Lurvik"_s);
    QCOMPARE(box.text, u"'   ' is not a valid integer value."_s);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(box.modal);
    QCOMPARE(button->text(), u"СТАРТ"_s);

    // The program goes on: the next press is a START that runs.
    field->setMaskedText(u"  2"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), u"СТОП"_s);
    QTRY_COMPARE_WITH_TIMEOUT(form.findChild<QLabel*>(u"Label5"_s)->text(), u"Глубокий вдох 2"_s, 1500);
    QCOMPARE(watcher.boxes.size(), 1);
}

void TestExceptionReport::failingTimerHandlerIsReportedAndKeepsTicking()
{
    lurvik::QtTimer timer;
    int ticks = 0;
    timer.setOnTimer([&ticks] {
        ++ticks;
        throw lurvik::Error("tick failed");
    });
    timer.setInterval(100);
    BoxWatcher watcher;
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    QVERIFY(timer.enabled());
    QVERIFY(watcher.boxes.size() >= 2);
    QCOMPARE(watcher.boxes.front().text, u"tick failed."_s);
}

QTEST_MAIN(TestExceptionReport)
#include "tst_exceptionreport.moc"
