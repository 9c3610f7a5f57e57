#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Listens, as a screen reader does, for what the program announces while it
# runs 1-second phases: one announcement a phase, naming it, in cycle order,
# the first at START itself, and the focus left on the button. Built against
# Qt 6.8 or later it is AT-SPI's announcement; before, a notification that
# becomes showing, named by the phase.
import time

import pyatspi

from cycle import CLICK_DELAY, PHASES, PROMPT
from lurvik_atspi import expect, find_application, focused, ready_for_one_second_phases, run_events

start = ready_for_one_second_phases(find_application("Lurvik"))

pressed = time.monotonic()
start.queryAction().doAction(0)
events = run_events(4.5, "object:announcement", "object:state-changed:showing", "object:state-changed:focused")

announced = []
for at, kind, role, name, detail, text in events:
    if kind.startswith("object:announcement"):
        announced.append((at, text))
    elif kind == "object:state-changed:showing" and role == pyatspi.ROLE_NOTIFICATION and detail:
        announced.append((at, name))
for at, text in announced:
    print(f"atspi: heard {text!r} {at - pressed:.3f} s after START")
expect([text for _, text in announced] == PHASES + PHASES[:1],
       f"one announcement a phase, naming it, in cycle order ({[text for _, text in announced]})")
expect(all(k <= at - pressed - CLICK_DELAY < k + PROMPT for k, (at, _) in enumerate(announced)),
       f"each announcement within {PROMPT} s of its phase's start")
moved = [name for _, kind, _, name, gained, _ in events if kind == "object:state-changed:focused" and gained]
expect(not moved and focused(start), f"the focus stays on the button (it moved to {moved})")
start.queryAction().doAction(0)
