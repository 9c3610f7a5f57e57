// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace lurvik {

// Makes the windows' designed face available to the program. Returns false
// when it is missing; the windows then use the fallback face.
bool loadDesignedFace();

// The windows are laid out in pixels at 96 per inch, so their fonts are
// turned into pixel sizes at that resolution whatever the screen's. A size
// the designed face lacks, or a scaled screen, falls back to a scalable face. Labels then fit
// themselves to their text, and one that would run into its buddy field is
// made smaller until it does not.
void applyDesignedFonts(QWidget* window);

} // namespace lurvik
