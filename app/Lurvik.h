// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Timer_lurvik.h"
#include "Unit2.h"

// Names the application, gives it its icon and loads the windows' face.
// Call once, after the QApplication is made and before any window.
void initializeApplication();

// The program's two windows: the main one first, then the About window,
// hidden until the main window's "?" asks for it.
struct Lurvik {
    Lurvik();

    TForm1 Form1;
    TForm2 Form2;
};
