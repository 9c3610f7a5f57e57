// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Watches a window from its show() on and, at its first paint, prints the
// moments it was first mapped (exposed) and first painted, on the steady
// clock in nanoseconds, and the process's peak resident memory in KiB; then
// ends the process. Call before the window is shown.
void reportFirstPaint(QWidget& window);
