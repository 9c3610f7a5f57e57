// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Lurvik.h"

#include "DesignedFont.h"
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

// Each size the resource holds, so no title or task bar has to scale the 16 x 16 design.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& file : icons.entryList())
        icon.addFile(icons.filePath(file));
    return icon;
}

} // namespace

void initializeApplication()
{
    // The title of the task-bar entry and of every error box.
    QApplication::setApplicationName(QStringLiteral("Lurvik"));
    QApplication::setDesktopFileName(QStringLiteral(LURVIK_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    lurvik::loadDesignedFace();
}

Lurvik::Lurvik()
{
    // Shown, not raised: a second "?" leaves an open About window where it is.
    QObject::connect(&Form1, &TForm1::aboutRequested, &Form2, [this] { Form2.setVisible(true); });
}
