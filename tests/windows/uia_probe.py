#!/usr/bin/python3
# Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#
# Uses lurvik.exe under wine as a Windows screen reader's user does, through
# UI Automation, in a wine prefix of its own whose UIAutomationCore.dll is
# the stand-in that records what the program raises: every control of both
# windows named, typed and, for the fields, holding what a user reads; each
# phase announced once, in cycle order, as it begins, and no countdown
# numbers; the button's new caption heard; the About window's link reached
# by Tab, a hyperlink that, invoked, opens the author's page.
# Usage: uia_probe.py PREFIX LURVIK_EXE STAND_IN_DLL UIA_COMMAND_EXE PAGE_URL CREDIT EMAIL
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(here, "..", "..", "tools", "wine-run")
sys.path.insert(0, os.path.join(here, "..", "accessibility"))
# No compiled copies left in the source tree.
sys.dont_write_bytecode = True
from cycle import CLICK_DELAY, LENGTH_FIELDS, PHASES, PROMPT  # noqa: E402

prefix, program, stand_in, command_exe, page, credit, email = sys.argv[1:]

# UI Automation's numbers for what the probe reads.
BUTTON, EDIT, HYPERLINK, TEXT, WINDOW = 50000, 50004, 50005, 50020, 50032
CONTROL_TYPES = {BUTTON: "a button", EDIT: "an edit", HYPERLINK: "a hyperlink", TEXT: "a text", WINDOW: "a window"}
NAME_PROPERTY = 30005
NOTIFICATION_OTHER = 4
# Processed as "All": each one heard, after those raised before it.
PROCESSING_ALL = 2
# How long the probe listens to 1-second phases after START: two cycles and the next one's start.
LISTENED = 8.5


def expect(condition, what):
    if not condition:
        sys.exit(f"uia: {what}")
    print(f"uia: ok: {what}")


def windows_path(path):
    # wine's drive Z: is the root of this file system.
    return "Z:" + os.path.abspath(path).replace("/", "\\")


scratch = tempfile.mkdtemp(prefix="lurvik-uia-")
log = os.path.join(scratch, "log")
browsed = os.path.join(scratch, "browsed")
env = dict(os.environ, LURVIK_UIA_LOG=windows_path(log), LURVIK_UIA_COMMAND=windows_path(os.path.join(scratch, "command")),
           LURVIK_UIA_BROWSED=windows_path(browsed), WINEDLLOVERRIDES="uiautomationcore=n")


def wine(*arguments, check=True):
    return subprocess.run([WINE_RUN, prefix, *arguments], env=env, check=check,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


# Qt names an element by the objects' names from the application's down;
# the probe names it from its window's.
APPLICATION = "QApplication."
# The commands that act on an element, which they name first.
ON_ELEMENT = ("invoke", "set", "focus")


def records():
    try:
        with open(log, encoding="utf-8") as lines:
            return [[field.removeprefix(APPLICATION) for field in line.rstrip("\n").split("\t")] for line in lines]
    except FileNotFoundError:
        return []


def send(title, *fields):
    """Hands the stand-in the command for the window of that title; its status."""
    if fields[0] in ON_ELEMENT:
        fields = (fields[0], APPLICATION + fields[1]) + fields[2:]
    with open(os.path.join(scratch, "command"), "w", encoding="utf-8") as file:
        file.write("\t".join((title,) + fields) + "\n")
    return wine(command_exe, check=False)


def command(title, *fields):
    """Has the stand-in carry out the command in the window of that title;
    returns the records it made."""
    before = len(records())
    status = send(title, *fields)
    made = records()[before:]
    expect(status == 0, f"{' '.join(fields)} in the window {title!r} was carried out ({made[-1:]})")
    return made


def elements(title):
    """The window's elements by automation id: control type, name, value, focus, invokable."""
    return {r[3]: (int(r[4]), r[5], r[6], r[7] == "1", r[8] == "invoke")
            for r in command(title, "describe") if r[1] == "element"}


def expect_controls(elements, expected):
    """EXPECTED: for each automation id, the control type, the name and the
    value a user reads, or None where the control has none to read."""
    for automation_id, (control_type, name, value) in expected.items():
        got = elements.get(automation_id)
        expect(got is not None and got[:2] == (control_type, name) and value in (None, got[2]),
               f"{automation_id} is {CONTROL_TYPES[control_type]} named {name!r}"
               + (f" holding {value!r}" if value is not None else "") + f" ({got})")


# A prefix of the probe's own, whose system folder holds the stand-in, where
# Qt looks for it; its browser is the client too.
wine("cmd", "/c", "exit", "0")
shutil.copy(stand_in, os.path.join(prefix, "drive_c", "windows", "system32", "uiautomationcore.dll"))
for scheme in ("http", "https"):
    wine("reg", "add", f"HKCR\\{scheme}\\shell\\open\\command", "/ve", "/t", "REG_SZ",
         "/d", f'"{windows_path(command_exe)}" browse "%1"', "/f")

lurvik = subprocess.Popen([WINE_RUN, prefix, program], env=env)
try:
    # The first question turns Qt's UI Automation on.
    deadline = time.monotonic() + 20
    while not records() and time.monotonic() < deadline:
        send("Lurvik", "describe")
    main = elements("Lurvik")
    expected = {
        "Form1": (WINDOW, "Lurvik", None),
        "Form1.Button1": (BUTTON, "СТАРТ", None),
        "Form1.Button2": (BUTTON, "Об авторе", None),
        "Form1.Memo1": (EDIT, "Описание упражнения", None),
        "Form1.Label5": (TEXT, "---", None),
        "Form1.Label6": (TEXT, "---", None),
    }
    # Each length field named by its phase's label.
    for phase, name in enumerate(LENGTH_FIELDS, start=1):
        expected[f"Form1.MaskEdit{phase}"] = (EDIT, name, "10")
        expected[f"Form1.Label{phase}"] = (TEXT, name, None)
    expect_controls(main, expected)
    expect(main["Form1.Memo1"][2].startswith("Программа - таймер для тренеровки дыхания.\\n"),
           "the instructions hold their text")
    expect(main["Form1.Button1"][4], "the START button can be invoked")

    for field in ("Form1.MaskEdit1", "Form1.MaskEdit2", "Form1.MaskEdit3", "Form1.MaskEdit4"):
        command("Lurvik", "set", field, "001")
    command("Lurvik", "focus", "Form1.Button1")
    expect(elements("Lurvik")["Form1.Button1"][3], "the START button has the focus")

    command("Lurvik", "invoke", "Form1.Button1")
    time.sleep(LISTENED)
    running = elements("Lurvik")
    command("Lurvik", "invoke", "Form1.Button1")
    time.sleep(0.5)
    expect(running["Form1.MaskEdit1"][2] == "001", f"a field holds what was typed ({running['Form1.MaskEdit1']})")
    expect(running["Form1.Button1"][1] == "СТОП", "the button says what a press will do")
    expect(running["Form1.Button1"][3], "the focus stayed on the button")

    cycle = records()
    invoked = [i for i, r in enumerate(cycle) if r[1] == "invoked" and r[2] == "Form1.Button1"]
    start, stop = invoked[0], invoked[1]
    pressed = float(cycle[start][0])
    notifications = [r for r in cycle[start:stop] if r[1] == "notification"]
    for r in notifications:
        print(f"uia: notification {r[6]!r} from {r[4]}, processing {r[3]}, {(float(r[0]) - pressed) / 1000:.3f} s after START")
    phases = [r for r in notifications
              if r[4] == "Form1.PhaseAnnouncement" and (float(r[0]) - pressed) / 1000 < LISTENED]
    expect([r[6] for r in phases] == 2 * PHASES + PHASES[:1],
           f"one notification a phase, naming it, in cycle order ({[r[6] for r in phases]})")
    expect(all(k <= (float(r[0]) - pressed) / 1000 - CLICK_DELAY < k + PROMPT for k, r in enumerate(phases)),
           f"each within {PROMPT} s of its phase's start")
    expect(all((int(r[2]), int(r[3])) == (NOTIFICATION_OTHER, PROCESSING_ALL) for r in phases),
           "each of kind Other, processed as All")
    expect(all(r[5] == r[6] for r in phases), "each from an element named by its text")
    expect(not any(re.search(r"\d", r[6]) for r in notifications), "no countdown numbers")

    # As Orca hears the focused button's new name: a name change, or a
    # notification from the button itself that no later one can cut off
    # (processed as All); either way once, as a reader says each it hears.
    def times_heard(records, caption):
        return sum(1 for r in records
                   if r[1] == "property" and int(r[2]) == NAME_PROPERTY and r[3] == "Form1.Button1" and r[5] == caption
                   or r[1] == "notification" and r[4] == "Form1.Button1" and r[6] == caption
                   and int(r[3]) == PROCESSING_ALL)
    for caption, part in (("СТОП", cycle[start:stop]), ("СТАРТ", cycle[stop:])):
        heard = times_heard(part, caption)
        expect(heard == 1, f"the button's new caption {caption} is heard once ({heard} times)")

    command("Lurvik", "invoke", "Form1.Button2")
    about = elements("Автор")
    expected = {
        "Form2": (WINDOW, "Автор", None),
        "Form2.Label1": (TEXT, credit, None),
        "Form2.Edit1": (EDIT, "Адрес электронной почты", email),
        "Form2.Label2": (HYPERLINK, "другие мои проекты", None),
    }
    expect_controls(about, expected)
    expect(about["Form2.Label2"][4], "the link can be invoked")

    presses = 0
    while not about["Form2.Label2"][3] and presses < len(about):
        command("Автор", "key", "tab")
        presses += 1
        about = elements("Автор")
    expect(about["Form2.Label2"][3], f"Tab reaches the link ({presses} presses)")
    command("Автор", "invoke", "Form2.Label2")
    deadline = time.monotonic() + 10
    while not os.path.exists(browsed) and time.monotonic() < deadline:
        time.sleep(0.1)
    opened = open(browsed, encoding="utf-8").read().split() if os.path.exists(browsed) else []
    expect(opened == [page], f"invoking the link opens {page} in the browser ({opened})")
finally:
    lurvik.terminate()
    subprocess.run(["wineserver", "-k"], env=dict(env, WINEPREFIX=prefix), check=False)
    lurvik.wait()
    shutil.rmtree(scratch, ignore_errors=True)
