// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedColours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lurvik {

namespace {

constexpr double ReadableContrast = 4.5;
// The countdown's red, which the layout chose below 4.5:1 even on white (it
// reads at 4:1 there, 3.5:1 on Windows' light window), stays as designed on a
// light background where it reads at this or more; no other colour does.
constexpr QRgb CountdownRed = 0xffff0000;
constexpr double CountdownRedLightContrast = 3.0;

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The text roles a layout may colour, each with what the style draws it on.
struct TextRole {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};
constexpr TextRole TextRoles[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
};
constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive};

class DesignedColours final : public QObject {
public:
    explicit DesignedColours(QWidget* window)
        : QObject(window)
    {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const QPalette palette = child->palette();
            for (const TextRole& role : TextRoles) {
                if (!palette.isBrushSet(QPalette::Active, role.text))
                    continue;
                for (QPalette::ColorGroup group : Groups)
                    colours_.push_back({child, group, role, palette.color(group, role.text)});
            }
        }
        if (colours_.empty())
            return;
        apply();
        // The window hears of a new application palette, and passes it on to its controls.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

private:
    struct Colour {
        QWidget* widget;
        QPalette::ColorGroup group;
        TextRole role;
        QColor designed;
    };

    void apply() const
    {
        for (const Colour& colour : colours_) {
            // The application's, which is new by now when it has changed;
            // the control's own is not yet.
            const QColor background = QApplication::palette(colour.widget).color(colour.group, colour.role.background);
            const QColor readable = readableOn(colour.designed, background);
            QPalette palette = colour.widget->palette();
            if (palette.color(colour.group, colour.role.text) == readable)
                continue;
            palette.setColor(colour.group, colour.role.text, readable);
            colour.widget->setPalette(palette);
        }
    }

    // The controls are the window's children, gone only with it, and with this.
    std::vector<Colour> colours_;
};

} // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& designed, const QColor& background)
{
    const double contrast = contrastRatio(designed, background);
    if (contrast >= ReadableContrast)
        return designed;
    // Dark as contrast tells: white reads on it at least as well as black.
    const bool dark = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
    if (!dark && designed.rgba() == CountdownRed && contrast >= CountdownRedLightContrast)
        return designed;
    // Lighter on a dark background, darker on a light one: white or black
    // reads there at 4.5:1 or more, so some lightness between does.
    const int step = dark ? 1 : -1;
    QColor changed = designed.toHsl();
    while (contrastRatio(changed, background) < ReadableContrast && changed.lightness() + step >= 0
           && changed.lightness() + step <= 255)
        changed.setHsl(changed.hslHue(), changed.hslSaturation(), changed.lightness() + step, changed.alpha());
    return changed.toRgb();
}

void applyDesignedColours(QWidget* window)
{
    new DesignedColours(window);
}

} // namespace lurvik
