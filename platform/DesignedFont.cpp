// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"

#include "Settings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace lurvik {

namespace {

constexpr double DesignPixelsPerPoint = 96.0 / 72.0;
const QString FallbackFamily = QStringLiteral(LURVIK_FALLBACK_FONT_FAMILY);

// The designed face is a bitmap face with one usable size. Asked for a larger
// one it still draws small, which shows as a shorter line than asked for; on
// a scaled screen it draws its pixels unscaled, spread over scaled advances.
bool rendersAsAsked(const QFont& font, qreal devicePixelRatio)
{
    if (QFontInfo(font).family() != font.family())
        return false;
    if (!QFontDatabase::isScalable(font.family()) && devicePixelRatio != 1.0)
        return false;
    return QFontMetrics(font).height() >= font.pixelSize();
}

QFont designedFont(QFont font, qreal devicePixelRatio)
{
    if (font.pointSizeF() > 0)
        font.setPixelSize(qRound(font.pointSizeF() * DesignPixelsPerPoint));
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
    if (!QFontDatabase::isScalable(font.family()))
        font.setFamily(FallbackFamily);
    do {
        label->setFont(font);
        label->adjustSize();
        font.setPixelSize(font.pixelSize() - 1);
    } while (overlaps() && font.pixelSize() > 0);
}

} // namespace

bool loadDesignedFace()
{
    return QFontDatabase::addApplicationFont(QStringLiteral(LURVIK_DESIGNED_FONT_FILE)) >= 0;
}

void applyDesignedFonts(QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    window->setFont(designedFont(window->font(), ratio));
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            child->setFont(designedFont(child->font(), ratio));
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        label->adjustSize();
        keepClearOfBuddy(label);
    }
}

} // namespace lurvik
