#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Reads the running program's main window as a screen reader does, through
# AT-SPI: every control named and given a role, and the countdown line and
# the button telling what they show now.
import sys
import time

import pyatspi


def find_application(name, seconds=10):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"atspi: no application named {name!r}")


def controls(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        yield child
        yield from controls(child)


def named(app, role, name):
    for control in controls(app):
        if control.getRoleName() == role and control.name == name:
            return control
    return None


def expect(condition, what):
    if not condition:
        sys.exit(f"atspi: {what}")
    print(f"atspi: ok: {what}")


app = find_application("Lurvik")
expected = [
    ("push button", "СТАРТ"),
    ("push button", "Об авторе"),
    ("text", " глубокий вдох"),
    ("text", "Задержка дыхания"),
    ("text", " полный выдох"),
    ("text", "Задержка дыхания на выдохе"),
    ("text", "Описание упражнения"),
    ("label", "---"),
]
for role, name in expected:
    expect(named(app, role, name) is not None, f"a {role} named {name!r}")

countdown = next(c for c in controls(app) if c.description == "Текущая фаза и оставшиеся секунды")
expect(countdown.getRoleName() == "label", "the countdown line is a label")

start = named(app, "push button", "СТАРТ")
start.queryAction().doAction(0)
deadline = time.monotonic() + 3
while countdown.name != "Глубокий вдох 10" and time.monotonic() < deadline:
    time.sleep(0.05)
expect(countdown.name == "Глубокий вдох 10", f"the countdown reads its current text ({countdown.name!r})")
expect(start.name == "СТОП", f"the button says what a press will do ({start.name!r})")
