#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Reads the running program's windows as a screen reader does, through
# AT-SPI: every control named and given a role, the countdown line and the
# button telling what they show now, and the About window's link a link that
# can be pressed.
import time

import pyatspi

from lurvik_atspi import controls, expect, find_application, named

app = find_application("Lurvik")
expected = [
    (pyatspi.ROLE_PUSH_BUTTON, "СТАРТ"),
    (pyatspi.ROLE_PUSH_BUTTON, "Об авторе"),
    (pyatspi.ROLE_TEXT, " глубокий вдох"),
    (pyatspi.ROLE_TEXT, "Задержка дыхания"),
    (pyatspi.ROLE_TEXT, " полный выдох"),
    (pyatspi.ROLE_TEXT, "Задержка дыхания на выдохе"),
    (pyatspi.ROLE_TEXT, "Описание упражнения"),
    (pyatspi.ROLE_LABEL, "---"),
]
for role, name in expected:
    expect(named(app, role, name) is not None, f"a {role} named {name!r}")

countdown = next(c for c in controls(app) if c.description == "Текущая фаза и оставшиеся секунды")
expect(countdown.getRole() == pyatspi.ROLE_LABEL, "the countdown line is a label")

start = named(app, pyatspi.ROLE_PUSH_BUTTON, "СТАРТ")
start.queryAction().doAction(0)
deadline = time.monotonic() + 3
while countdown.name != "Глубокий вдох 10" and time.monotonic() < deadline:
    time.sleep(0.05)
expect(countdown.name == "Глубокий вдох 10", f"the countdown reads its current text ({countdown.name!r})")
expect(start.name == "СТОП", f"the button says what a press will do ({start.name!r})")

start.queryAction().doAction(0)
named(app, pyatspi.ROLE_PUSH_BUTTON, "Об авторе").queryAction().doAction(0)
deadline = time.monotonic() + 3
link = None
while link is None and time.monotonic() < deadline:
    link = named(app, pyatspi.ROLE_LINK, "другие мои проекты")
    time.sleep(0.05)
expect(link is not None, "the About window's link is a link")
expect(link.getState().contains(pyatspi.STATE_FOCUSABLE), "the link takes the focus")
actions = link.queryAction()
expect(actions.nActions >= 1 and actions.getName(0).lower() == "press",
       f"the link's first action presses it ({[actions.getName(i) for i in range(actions.nActions)]})")
