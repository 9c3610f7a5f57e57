// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QWidget;

namespace lurvik {

// The contrast of two colours as WCAG counts it, from 1 (the same) to 21
// (black on white).
double contrastRatio(const QColor& one, const QColor& other);

// What text of the designed colour is drawn in on that background: as
// designed where it reads at 4.5:1; otherwise, keeping its hue, lightened on
// a dark background (one white reads on better than black), darkened on a
// light one, just until it reads at 4.5:1. The countdown's red, which the
// layout chose below 4.5:1 for a light window, stays as designed on a light
// background where it reads at 3:1 or more.
QColor readableOn(const QColor& designed, const QColor& background);

// Keeps the colours a window's layout gives its controls readable on what
// they are drawn on, now and whenever the application's palette changes (a
// switch between light and dark). Called once for a window, once it is built.
void applyDesignedColours(QWidget* window);

} // namespace lurvik
