// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    initializeApplication();
    Program program;
    program.mainWindow.show();
    return QApplication::exec();
}
