// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Goes on only on two screens of different scale, which a test's own CTest
// entry sets up (tests/support/two-screens.json, scaled by
// QT_SCREEN_SCALE_FACTORS) and marks with LURVIK_TWO_SCREENS. There, screens
// without them are a broken set-up and fail the test; in the plain run, which
// has one screen, it is skipped, whatever scale factors a desktop exports.
#define REQUIRE_TWO_SCREENS_OF_DIFFERENT_SCALE()                                                                       \
    do {                                                                                                               \
        const QList<QScreen*> screens_ = QGuiApplication::screens();                                                   \
        if (screens_.size() < 2 || screens_[0]->devicePixelRatio() == screens_[1]->devicePixelRatio()) {               \
            if (qEnvironmentVariableIsSet("LURVIK_TWO_SCREENS"))                                                       \
                QFAIL("the two screens set up for this test do not differ in scale");                                  \
            QSKIP("needs two screens of different scale, which its own CTest entry sets up");                          \
        }                                                                                                              \
    } while (false)
