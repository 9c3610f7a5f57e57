// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
//
// What any Qt program pays to show a window: the floor Lurvik's start-up is
// measured against, built the same way.
//   startup_floor label-and-button   a window of Lurvik's size with one label and one button
//   startup_floor empty              the same window with nothing in it
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(289, 255);
    if (argc > 1 && std::strcmp(argv[1], "label-and-button") == 0) {
        auto* label = new QLabel(QStringLiteral("Задержка дыхания"), &window);
        label->move(66, 158);
        auto* button = new QPushButton(QStringLiteral("СТАРТ"), &window);
        button->setGeometry(210, 140, 61, 65);
    }
    reportFirstPaint(window);
    window.show();
    return QApplication::exec();
}
