# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# What the probes share: finding the program and its controls through AT-SPI
# as a screen reader does, and saying what they checked.
import sys
import time

import pyatspi

PHASES = ["Глубокий вдох", "Задержка дыхания", "Полный выдох", "Задержка дыхания на выдохе"]
LENGTH_FIELDS = [" глубокий вдох", "Задержка дыхания", " полный выдох", "Задержка дыхания на выдохе"]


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


def set_lengths(app, text):
    """Types TEXT into the four length fields, as a screen reader's user can."""
    for name in LENGTH_FIELDS:
        field = named(app, "text", name)
        field.queryEditableText().setTextContents(text)
        expect(field.queryText().getText(0, -1) == text, f"the field {name!r} holds {text!r}")


def focused(control):
    return control.getState().contains(pyatspi.STATE_FOCUSED)


def run_events(seconds, *events):
    """What comes of the EVENTS in the next SECONDS: for each, its arrival,
    type, and its source's role and name as they were then."""
    heard = []

    def listener(event):
        # The name may have changed since it was last read, with no event of its own.
        event.source.clearCache()
        heard.append((time.monotonic(), event.type, event.source.getRoleName(), event.source.name, event.detail1))

    for event in events:
        pyatspi.Registry.registerEventListener(listener, event)
    from gi.repository import GLib
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for event in events:
        pyatspi.Registry.deregisterEventListener(listener, event)
    return heard
