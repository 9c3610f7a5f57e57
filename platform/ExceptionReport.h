// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QObject>

#include <exception>
#include <functional>

namespace lurvik {

// Shows a failure in a modal error box titled with the application name,
// unless one is open already.
void reportException(const std::exception& failure);

// Runs a handler so that a failure ends only that handler: it is reported and
// the event loop goes on. Every handler goes through here because Qt cannot
// carry an exception back to the loop: one escaping a slot aborts the program.
void runReported(const std::function<void()>& handler);

// Binds a handler to a button's click, reported as above.
void onClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler);

} // namespace lurvik
