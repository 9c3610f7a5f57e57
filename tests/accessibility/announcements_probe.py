#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Listens, as a screen reader does, for what the program announces while it
# runs 1-second phases: one notification a phase, named by the phase, in
# cycle order, the first at START itself, and the focus left on the button.
import time

from lurvik_atspi import PHASES, expect, find_application, focused, ready_for_one_second_phases, run_events

start = ready_for_one_second_phases(find_application("Lurvik"))

pressed = time.monotonic()
start.queryAction().doAction(0)
events = run_events(4.5, "object:state-changed:showing", "object:state-changed:focused")

notifications = [(at, name) for at, kind, role, name, _ in events
                 if kind == "object:state-changed:showing" and role == "notification"]
for at, name in notifications:
    print(f"atspi: heard {name!r} {at - pressed:.3f} s after START")
expect([name for _, name in notifications] == PHASES + PHASES[:1],
       f"one notification a phase, named by it, in cycle order ({[name for _, name in notifications]})")
# Each before the next phase begins: a late one would name the wrong phase.
expect(all(k <= at - pressed < k + 1 for k, (at, _) in enumerate(notifications)),
       "each notification within its own phase's first second")
moved = [name for _, kind, _, name, gained in events if kind == "object:state-changed:focused" and gained]
expect(not moved and focused(start), f"the focus stays on the button (it moved to {moved})")
start.queryAction().doAction(0)
