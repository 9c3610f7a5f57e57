#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Runs 1-second phases with Debian's screen reader, Orca, listening, and reads
# what it said from its log: each phase's name once, as the phase begins, in
# cycle order, and no countdown numbers.
import datetime
import os
import re
import signal
import time

from lurvik_atspi import PHASES, expect, find_application, ready_for_one_second_phases

start = ready_for_one_second_phases(find_application("Lurvik"))
# As its user does: hear where the focus is before pressing.
time.sleep(1.5)

# Orca stamps its log with the time of day.
pressed = datetime.datetime.now()
start.queryAction().doAction(0)
time.sleep(4.5)
start.queryAction().doAction(0)
time.sleep(1.5)
# Orca writes all of its log only as it ends.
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
    match = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(\{.*\})?$", line)
    if match:
        at = datetime.datetime.combine(pressed.date(), datetime.time.fromisoformat(match[1]))
        if at >= pressed:
            said.append(((at - pressed).total_seconds(), match[2]))
for at, utterance in said:
    print(f"orca: said {utterance!r} {at:.3f} s after START")

phases = [(at, utterance) for at, utterance in said if utterance.startswith("notification ")]
expect([utterance for _, utterance in phases] == [f"notification {name}." for name in PHASES + PHASES[:1]],
       "Orca names each phase once, in cycle order")
expect(all(k <= at < k + 1 for k, (at, _) in enumerate(phases)),
       "each name within its own phase's first second")
expect(not any(re.search(r"\d", utterance) for _, utterance in said), "Orca says no countdown numbers")
