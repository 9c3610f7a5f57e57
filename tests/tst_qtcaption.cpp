// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "QtCaption.h"
#include "TwoScreens.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

// A label keeps fitting its caption when sizes come from what it showed before.
class TestQtCaption : public QObject {
    Q_OBJECT

private slots:
    void labelFitsEveryCaption();
    void labelFitsAfterAFontChange();
    void labelFitsPastTheKeptSizes();
    void labelFitsOnAScreenOfAnotherScale();
};

void TestQtCaption::labelFitsEveryCaption()
{
    QLabel label;
    lurvik::QtCaption<QLabel> caption(&label);
    for (const char* text : {"Глубокий вдох 10", "Глубокий вдох 9", "Задержка дыхания на выдохе 10", "Глубокий вдох 10",
                             "Глубокий вдох 9", "---"}) {
        caption.setCaption(text);
        QCOMPARE(label.text(), QString::fromUtf8(text));
        QCOMPARE(label.size(), label.sizeHint());
    }
}

void TestQtCaption::labelFitsAfterAFontChange()
{
    QLabel label;
    lurvik::QtCaption<QLabel> caption(&label);
    caption.setCaption("Полный выдох 7");
    const QSize before = label.size();
    QFont larger = label.font();
    larger.setPixelSize(3 * QFontInfo(larger).pixelSize());
    label.setFont(larger);
    caption.setCaption("Полный выдох 7");
    QVERIFY(label.width() > before.width());
    QCOMPARE(label.size(), label.sizeHint());
}

// A phase of length 0 counts down without end: more texts than are kept.
void TestQtCaption::labelFitsPastTheKeptSizes()
{
    QLabel label;
    lurvik::QtCaption<QLabel> caption(&label);
    for (int seconds = 0; seconds > -3000; --seconds) {
        caption.setCaption("Полный выдох " + std::to_string(seconds));
        if (label.size() != label.sizeHint())
            QFAIL(
                qPrintable(u"%1: %2 wide for %3"_s.arg(label.text()).arg(label.width()).arg(label.sizeHint().width())));
        if (caption.fittedSizes().kept() > lurvik::FittedSizes::Capacity)
            QFAIL(qPrintable(u"%1 sizes kept after %2"_s.arg(caption.fittedSizes().kept()).arg(label.text())));
    }
    QVERIFY(caption.fittedSizes().kept() > 0);
}

// A label whose size hint grows with its screen's scale, as a hinted face's
// text may on a real screen (on this platform it never does): sizes kept
// from another scale no longer fit it.
class ScaledLabel final : public QLabel {
public:
    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(qRound(10 * devicePixelRatioF()), 0); }
};

void showOn(QWidget& widget, QScreen* screen)
{
    widget.windowHandle()->setScreen(screen);
    widget.move(screen->geometry().topLeft());
}

// Run on two screens of different scale (tests/support/two-screens.json,
// scaled by QT_SCREEN_SCALE_FACTORS).
void TestQtCaption::labelFitsOnAScreenOfAnotherScale()
{
    REQUIRE_TWO_SCREENS_OF_DIFFERENT_SCALE();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ScaledLabel label;
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    showOn(label, screens[0]);
    QCOMPARE(label.devicePixelRatioF(), screens[0]->devicePixelRatio());
    lurvik::QtCaption<QLabel> caption(&label);
    for (const char* text : {"Полный выдох 7", "Полный выдох 6", "Полный выдох 5"})
        caption.setCaption(text);
    QCOMPARE(caption.fittedSizes().kept(), 3);

    showOn(label, screens[1]);
    QCOMPARE(label.devicePixelRatioF(), screens[1]->devicePixelRatio());
    caption.setCaption("Полный выдох 7");
    QCOMPARE(caption.fittedSizes().kept(), 1);
    QCOMPARE(label.size(), label.sizeHint());
}

QTEST_MAIN(TestQtCaption)
#include "tst_qtcaption.moc"
