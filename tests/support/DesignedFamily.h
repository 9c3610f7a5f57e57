// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Settings.h"

#include <QString>

namespace lurvik::testing {

// The face the windows ask for: the designed one, or the build's stand-in
// for it where the system has the designed face only as a raster font.
inline QString designedFamily()
{
    const QString standIn = QStringLiteral(LURVIK_DESIGNED_FONT_STAND_IN);
    return standIn.isEmpty() ? QStringLiteral("MS Sans Serif") : standIn;
}

} // namespace lurvik::testing
