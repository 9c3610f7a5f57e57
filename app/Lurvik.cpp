// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Lurvik.h"

#include "DesignedFont.h"

#include <QApplication>
#include <QIcon>

void initializeApplication()
{
    // The title of the task-bar entry and of every error box.
    QApplication::setApplicationName(QStringLiteral("Lurvik"));
    QApplication::setDesktopFileName(QStringLiteral("lurvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lurvik.xpm")));
    lurvik::loadDesignedFace();
}

Lurvik::Lurvik()
{
    // Shown, not raised: a second "?" leaves an open About window where it is.
    QObject::connect(&Form1, &TForm1::aboutRequested, &Form2, [this] { Form2.setVisible(true); });
}
