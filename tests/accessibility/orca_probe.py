#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Runs 1-second phases with Debian's screen reader, Orca, listening, and reads
# what it said from its log: each phase's name once, as the phase begins, in
# cycle order, no countdown numbers, and the focus left on the button. Orca
# may say the role ("notification") with the name or on its own.
import datetime
import re
import time

from cycle import CLICK_DELAY, PHASES, PROMPT
from lurvik_atspi import expect, find_application, focused, orca_said_since, ready_for_one_second_phases

start = ready_for_one_second_phases(find_application("Lurvik"))
# As its user does: hear where the focus is before pressing.
time.sleep(1.5)

# Orca stamps its log with the time of day.
pressed = datetime.datetime.now()
start.queryAction().doAction(0)
time.sleep(4.5)
focus_stayed = focused(start)
start.queryAction().doAction(0)
time.sleep(1.5)
said = orca_said_since(pressed)
for at, utterance in said:
    print(f"orca: said {utterance!r} {at:.3f} s after START")


def phase_named(utterance):
    name = utterance.removeprefix("notification").strip().removesuffix(".")
    return name if name in PHASES else None


phases = [(at, phase_named(utterance)) for at, utterance in said if phase_named(utterance)]
expect([name for _, name in phases] == PHASES + PHASES[:1], "Orca names each phase once, in cycle order")
expect(all(k <= at - CLICK_DELAY < k + PROMPT for k, (at, _) in enumerate(phases)),
       f"each name within {PROMPT} s of its phase's start")
expect(not any(re.search(r"\d", utterance) for _, utterance in said), "Orca says no countdown numbers")
expect(focus_stayed, "the focus stayed on the button")
