#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca itself says during a short drill: Start, three answers (the second wrong) and Stop.

Usage: orca_transcript.py PROGRAM [LOCALE]      (LOCALE such as de_DE.UTF-8; English without)
Starts Orca on the real-display suite's desktop with a home of its own and its debug log (never with
--replace, which would end every other Orca of the user), drives the program with real keys and prints
what Orca sent to speech from Start on, one line each. Orca needs no speech server for this: it logs
what it would say. tests/desktop/test_orca.py runs it through a whole session in two languages.
"""
import os
import pathlib
import sys
import time


def shown_answer(program):
    """The answer to the multiplication on display, in any language: the product of the two numbers
    the topmost label with two numbers is named with, the problem row's first number."""
    import re
    import pyatspi
    from desktop import descendants
    found = []
    for window in program.windows():
        for accessible in descendants(window):
            numbers = re.findall(r"[0-9]+", accessible.name or "")
            if accessible.getRole() == pyatspi.ROLE_LABEL and len(numbers) == 2:
                top = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
                found.append((top, int(numbers[0]) * int(numbers[1])))
    if not found:
        raise AssertionError("no problem on display")
    return min(found)[1]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    locale = sys.argv[2] if len(sys.argv) == 3 else "C.UTF-8"
    os.environ["VIVARUV_PROGRAM"] = str(pathlib.Path(sys.argv[1]).resolve())
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import desktop  # starts the display, the buses and the window manager
    from desktop import Program, key, type_text
    from orca import Orca

    screen_reader = Orca()
    try:
        program = Program(env={"LANG": locale})
        time.sleep(2)
        key("Return")
        time.sleep(2)
        key("alt+Down", "Down", "Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        time.sleep(1)
        screen_reader.mark()
        # Start and Stop by Tab and Space, as their access keys differ from language to language.
        key("Tab", "space")
        time.sleep(2)
        # Right, wrong and right: the answer to "7 times 8" in any language is read from the problem's
        # two numbers and the visible operation's place, whatever the words.
        for right in (True, False, True):
            answer = shown_answer(program) + (0 if right else 1)
            type_text(str(answer))
            key("Return")
            time.sleep(2)
        key("Tab", "Tab", "Tab", "space")
        for said in screen_reader.said(2):
            print(said)
    finally:
        screen_reader.close()
        desktop.stop_everything()


if __name__ == "__main__":
    main()
