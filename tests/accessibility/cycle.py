# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# What the screen-reader probes expect of a cycle, on every system. The
# phases' names and order mirror PhaseNames in breathing/BreathingCycle.h.
PHASES = ["Глубокий вдох", "Задержка дыхания", "Полный выдох", "Задержка дыхания на выдохе"]
# How soon after its phase begins a phase must be named.
PROMPT = 0.3
# Qt's press action, which screen readers press a button with, is an animated
# click: the button is clicked, and the first phase begins, 0.1 s after it is
# pressed.
CLICK_DELAY = 0.1
# The length fields, by the names their labels give them.
LENGTH_FIELDS = [" глубокий вдох", "Задержка дыхания", " полный выдох", "Задержка дыхания на выдохе"]
