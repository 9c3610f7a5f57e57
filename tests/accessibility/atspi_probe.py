#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Reads the running program's main window as a screen reader does, through
# AT-SPI: every control named and given a role, and the countdown line and
# the button telling what they show now.
import time

from lurvik_atspi import controls, expect, find_application, named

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
