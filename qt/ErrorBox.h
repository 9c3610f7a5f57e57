// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>

namespace lurvik {

// Shows failures in a modal error box titled with the application name and
// owned by the program's window, whether or not that window is active.
//
// One box at a time: a timer that keeps failing behind an open box would
// otherwise open a box each period, each inside the last, until memory or the
// stack runs out. A failure while a box is open is shown once that box
// closes, unless it is the one on screen or one already waiting. Once the
// application has quit, failures go to the standard error instead.
class ErrorBox {
public:
    explicit ErrorBox(QWidget* owner);

    void show(const std::exception& failure);

private:
    QPointer<QWidget> owner_;
    QObject quitWatch_;
    bool quit_ = false;
    bool showing_ = false;
    QString shown_;
    QStringList waiting_;
};

} // namespace lurvik
