// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QWidget;

namespace lurvik {

// The contrast of two colours as WCAG counts it, from 1 (the same) to 21
// (black on white).
double contrastRatio(const QColor& one, const QColor& other);

// What text of the designed colour is drawn in on that background. The
// layouts' colours (the countdown's red, the blue of "?" and of the link)
// were chosen for a light window, and there they stay as designed. On a
// background darker than the colour, as a dark scheme gives, it is
// lightened, keeping its hue, just until it reads at 4.5:1.
QColor readableOn(const QColor& designed, const QColor& background);

// Keeps the colours a window's layout gives its controls readable on what
// they are drawn on, now and whenever the application's palette changes (a
// switch between light and dark). Called once for a window, once it is built.
void applyDesignedColours(QWidget* window);

} // namespace lurvik
