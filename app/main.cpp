// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "DesignedFont.h"
#include "Timer_lurvik.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    // The title of the task-bar entry and of every error box.
    QApplication::setApplicationName(QStringLiteral("Lurvik"));
    QApplication::setDesktopFileName(QStringLiteral("lurvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lurvik.xpm")));
    lurvik::loadDesignedFace();

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
