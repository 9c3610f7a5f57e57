#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Opens the About window with Debian's screen reader, Orca, listening, and
# moves to its link with Tab as a keyboard user does: Orca must read it as a
# link, by its text.
import datetime
import subprocess
import time

import pyatspi

from lurvik_atspi import expect, find_application, focused, named, orca_said_since

app = find_application("Lurvik")
named(app, pyatspi.ROLE_PUSH_BUTTON, "Об авторе").queryAction().doAction(0)
# No window manager gives the new window the focus, as a desktop would.
subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Автор$", "windowfocus", "--sync"],
               check=True, timeout=10)
time.sleep(1.5)
tabbed = datetime.datetime.now()
subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=10)
time.sleep(1.5)
link = named(app, pyatspi.ROLE_LINK, "другие мои проекты")
expect(link is not None and focused(link), "Tab moved the focus to the link")

said = orca_said_since(tabbed)
for at, utterance in said:
    print(f"orca: said {utterance!r} {at:.3f} s after Tab")
expect(any("другие мои проекты" in utterance and "link" in utterance for _, utterance in said),
       "Orca reads the link as a link")
