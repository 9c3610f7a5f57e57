# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# What the probes share: finding the program and its controls through AT-SPI
# as a screen reader does, and saying what they checked.
import datetime
import os
import re
import signal
import sys
import time

import pyatspi

from cycle import LENGTH_FIELDS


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


# Roles by number: their names differ between releases of AT-SPI (role 43
# is "push button" in 2.46, "button" in 2.56).
def named(app, role, name):
    for control in controls(app):
        if control.getRole() == role and control.name == name:
            return control
    return None


def expect(condition, what):
    if not condition:
        sys.exit(f"atspi: {what}")
    print(f"atspi: ok: {what}")


def focused(control):
    return control.getState().contains(pyatspi.STATE_FOCUSED)


def ready_for_one_second_phases(app):
    """Types 1 second into the four length fields and moves to the START
    button, as a screen reader's user does; returns the button."""
    for name in LENGTH_FIELDS:
        field = named(app, pyatspi.ROLE_TEXT, name)
        field.queryEditableText().setTextContents("001")
        expect(field.queryText().getText(0, -1) == "001", f"the field {name!r} holds '001'")
    start = named(app, pyatspi.ROLE_PUSH_BUTTON, "СТАРТ")
    start.queryComponent().grabFocus()
    deadline = time.monotonic() + 3
    while not focused(start) and time.monotonic() < deadline:
        time.sleep(0.05)
    expect(focused(start), "the START button has the focus")
    return start


def run_events(seconds, *events):
    """What comes of the EVENTS in the next SECONDS: for each, its arrival,
    type, its source's role and name as they were then, its first detail and
    the text it carries (an announcement's)."""
    heard = []

    def listener(event):
        # The name may have changed since it was last read, with no event of its own.
        event.source.clearCache()
        text = event.any_data if isinstance(event.any_data, str) else None
        heard.append((time.monotonic(), event.type, event.source.getRole(), event.source.name, event.detail1, text))

    for event in events:
        pyatspi.Registry.registerEventListener(listener, event)
    from gi.repository import GLib
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for event in events:
        pyatspi.Registry.deregisterEventListener(listener, event)
    return heard


def orca_said_since(moment):
    """Ends the Orca that tests/accessibility/with-screen-reader started (it writes all of its
    log only as it ends) and returns what it said from MOMENT (a time of day,
    as Orca stamps its log) on: the seconds since then, and the utterance."""
    orca = int(os.environ["ORCA_PID"])
    os.kill(orca, signal.SIGTERM)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            if "zombie" in open(f"/proc/{orca}/status").read():
                break
        except FileNotFoundError:
            break
        time.sleep(0.1)
    said = []
    for line in open(os.environ["ORCA_LOG"], encoding="utf-8", errors="replace"):
        # Orca 43: "... - SPEECH OUTPUT: 'text'{...}"; Orca 48 puts a blank before the brace.
        match = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$", line)
        if match:
            at = datetime.datetime.combine(moment.date(), datetime.time.fromisoformat(match[1]))
            if at >= moment:
                said.append(((at - moment).total_seconds(), match[2]))
    return said
