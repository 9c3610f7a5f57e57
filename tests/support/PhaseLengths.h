// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "MaskedField.h"

#include <QString>
#include <QWidget>

// Sets all four phase lengths of a main window, as if typed into its fields.
inline void setPhaseLengths(QWidget& mainWindow, int seconds)
{
    const QString text = QStringLiteral("%1").arg(seconds, 3);
    for (const char* name : {"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4"})
        mainWindow.findChild<lurvik::MaskedField*>(QString::fromLatin1(name))->setMaskedText(text);
}
