// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"

#include "Settings.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace lurvik {

namespace {

constexpr double DesignPixelsPerPoint = 96.0 / 72.0;
constexpr int LayoutPointSize = 8;
const QString DesignedFamily = QStringLiteral("MS Sans Serif");
const QString FallbackFamily = QStringLiteral(LURVIK_FALLBACK_FONT_FAMILY);
// Where the designed face is only a raster font (Windows), which draws at
// sizes of its own and not at the asked one, the system's stand-in for it.
const QString StandInFamily = QStringLiteral(LURVIK_DESIGNED_FONT_STAND_IN);

// The designed face on Linux is a bitmap face with one usable size; asked for a larger
// one it still draws small, which shows as a shorter line than asked for. On
// a scaled screen it draws its pixels unscaled, spread over scaled advances.
bool rendersAsAsked(const QFont& font, qreal devicePixelRatio)
{
    const QString drawn = QFontInfo(font).family();
    if (drawn != font.family())
        return false;
    if (!QFontDatabase::isScalable(drawn) && devicePixelRatio != 1.0)
        return false;
    return QFontMetrics(font).height() >= font.pixelSize();
}

QFont designedFont(QFont font, qreal devicePixelRatio)
{
    if (font.pointSizeF() > 0)
        font.setPixelSize(qRound(font.pointSizeF() * DesignPixelsPerPoint));
    if (!StandInFamily.isEmpty() && font.family() == DesignedFamily)
        font.setFamily(StandInFamily);
    if (!rendersAsAsked(font, devicePixelRatio))
        font.setFamily(FallbackFamily);
    return font;
}

void keepClearOfBuddy(QLabel* label)
{
    const QWidget* field = label->buddy();
    const auto overlaps = [label, field] { return label->geometry().right() >= field->x(); };
    if (!field || !overlaps())
        return;
    QFont font = label->font();
    // A bitmap face draws the same at any size asked, so only a scalable one can shrink.
    if (!QFontDatabase::isScalable(QFontInfo(font).family()))
        font.setFamily(FallbackFamily);
    do {
        label->setFont(font);
        label->adjustSize();
        font.setPixelSize(font.pixelSize() - 1);
    } while (overlaps() && font.pixelSize() > 0);
}

// A window's fonts as its layout gives them, fitted to its screen when it is
// built and again whenever it moves to a screen of another scale: what suits
// one scale (the bitmap face, a label's shrunk size) may not suit another.
class DesignedFonts final : public QObject {
public:
    explicit DesignedFonts(QWidget* window)
        : QObject(window)
        , window_(window)
        , windowFont_(window->font())
    {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Labels too, whose fonts keepClearOfBuddy may change.
            if (child->testAttribute(Qt::WA_SetFont))
                children_.push_back({child, child->font()});
            else if (qobject_cast<QLabel*>(child))
                children_.push_back({child, std::nullopt});
        }
        apply();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            if (window_->devicePixelRatioF() != ratio_)
                apply();
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Child {
        QPointer<QWidget> widget;
        // Empty for a label that takes the window's font.
        std::optional<QFont> font;
    };

    void apply()
    {
        ratio_ = window_->devicePixelRatioF();
        window_->setFont(designedFont(windowFont_, ratio_));
        for (const Child& child : children_) {
            if (!child.widget)
                continue;
            if (child.font)
                child.widget->setFont(designedFont(*child.font, ratio_));
            else if (child.widget->testAttribute(Qt::WA_SetFont))
                child.widget->setFont(QFont());
        }
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            label->adjustSize();
            keepClearOfBuddy(label);
        }
    }

    QWidget* window_;
    QFont windowFont_;
    std::vector<Child> children_;
    qreal ratio_ = 0;
};

} // namespace

bool loadDesignedFace()
{
    const QString file = QStringLiteral(LURVIK_DESIGNED_FONT_FILE);
    if (!file.isEmpty())
        return QFontDatabase::addApplicationFont(file) >= 0;
    return QFontDatabase::hasFamily(StandInFamily);
}

void applyDesignedFonts(QWidget* window)
{
    new DesignedFonts(window);
}

DesignedDefaultFont::DesignedDefaultFont(const QWidget* window)
    : previous_(QGuiApplication::font())
{
    // Only the face and size change, so that what the windows take from the
    // default font is the same after as during.
    QFont font = previous_;
    font.setFamily(DesignedFamily);
    font.setPointSize(LayoutPointSize);
    // Not QApplication::setFont, which drops the system's fonts for menus and message boxes.
    QGuiApplication::setFont(designedFont(font, window->devicePixelRatioF()));
}

DesignedDefaultFont::~DesignedDefaultFont()
{
    // Qt counts this as the program's own choice from now on: a change of the
    // system font while Lurvik runs no longer replaces it.
    QGuiApplication::setFont(previous_);
}

} // namespace lurvik
