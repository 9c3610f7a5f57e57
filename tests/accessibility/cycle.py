# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# What the screen-reader probes expect of a cycle, on every system. The
# phases' names and order mirror the cycle's own (breathing/BreathingCycle.cpp).
PHASES = ["Глубокий вдох", "Задержка дыхания", "Полный выдох", "Задержка дыхания на выдохе"]
# How soon after its phase begins a phase must be named.
PROMPT = 0.3
# The length fields, by the names their labels give them.
LENGTH_FIELDS = [" глубокий вдох", "Задержка дыхания", " полный выдох", "Задержка дыхания на выдохе"]
