// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QWidget;

namespace lurvik {

// Makes the windows' designed face available to the program. Returns false
// when it is missing; the windows then use the fallback face.
bool loadDesignedFace();

// The windows are laid out in pixels at 96 per inch, so their fonts are
// turned into pixel sizes at that resolution whatever the screen's. A size
// the designed face lacks, or a scaled screen, falls back to a scalable face. Labels then fit
// themselves to their text, and one that would run into its buddy field is
// made smaller until it does not. Called once for a window, once it is
// built; chosen again whenever the window moves to a screen of another scale.
void applyDesignedFonts(QWidget* window);

// While it lives, the application's default font is the windows' designed
// face at the size their layouts give text. Text boxes and fields lay their
// empty text out in the default font before their window's font reaches
// them; a window built under this loads no face it never shows.
class DesignedDefaultFont {
public:
    explicit DesignedDefaultFont(const QWidget* window);
    ~DesignedDefaultFont();
    DesignedDefaultFont(const DesignedDefaultFont&) = delete;
    DesignedDefaultFont& operator=(const DesignedDefaultFont&) = delete;

private:
    QFont previous_;
};

} // namespace lurvik
