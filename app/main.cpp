// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Lurvik.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    initializeApplication();
    Lurvik lurvik;
    lurvik.Form1.show();
    return QApplication::exec();
}
