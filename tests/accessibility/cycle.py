# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# What the screen-reader probes expect of a cycle, on every system. The
# phases' names and order mirror PhaseNames in breathing/BreathingCycle.h.
import os

PHASES = ["Глубокий вдох", "Задержка дыхания", "Полный выдох", "Задержка дыхания на выдохе"]
# How soon after its phase begins a phase must be named. Under an emulator
# (qemu-user), where the program runs many times slower and a screen reader's
# questions to it wait on that, a name must at least come while its 1-second
# phase runs.
PROMPT = 1.0 if os.environ.get("LURVIK_EMULATOR") else 0.3
# Qt's press action, which screen readers press a button with, is an animated
# click: the button is clicked, and the first phase begins, 0.1 s after it is
# pressed.
CLICK_DELAY = 0.1
# The length fields, by the names their labels give them.
LENGTH_FIELDS = [" глубокий вдох", "Задержка дыхания", " полный выдох", "Задержка дыхания на выдохе"]
