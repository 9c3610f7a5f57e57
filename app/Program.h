// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "AboutWindow.h"
#include "ErrorBox.h"
#include "MainWindow.h"

// Names the application, gives it its icon and loads the windows' face.
// Call once, after the QApplication is made and before any window.
void initializeApplication();

// The program's two windows, the main one first, then the About window,
// hidden until the main window's "?" asks for it; and the error box that
// shows what fails in their handlers.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow mainWindow;
    AboutWindow aboutWindow;

private:
    lurvik::ErrorBox errorBox_{&mainWindow};
};
