#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca itself says during a short drill: Start, three answers (the second wrong) and Stop.

Usage: orca_transcript.py PROGRAM
Starts Orca on the real-display suite's desktop with a home of its own and its debug log (never with
--replace, which would end every other Orca of the user), drives the program with real keys and prints
what Orca sent to speech from Start on, one line each. Orca needs no speech server for this: it logs
what it would say. tests/desktop/test_orca.py runs it through a whole session in two languages.
"""
import os
import pathlib
import sys
import time


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.environ["VIVARUV_PROGRAM"] = str(pathlib.Path(sys.argv[1]).resolve())
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import desktop  # starts the display, the buses and the window manager
    from desktop import Drill, Program, correct_answer, key, type_text
    from orca import Orca

    screen_reader = Orca()
    try:
        program = Program()
        program.window("Vivaruv")
        key("Return")
        drill = Drill(program)
        time.sleep(1)
        key("alt+Down", "Down", "Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        time.sleep(1)
        screen_reader.mark()
        key("alt+s")
        time.sleep(2)
        for right in (True, False, True):
            answer = correct_answer(drill.problem()) + (0 if right else 1)
            type_text(str(answer))
            key("Return")
            time.sleep(2)
        key("alt+p")
        for said in screen_reader.said(2):
            print(said)
    finally:
        screen_reader.close()
        desktop.stop_everything()


if __name__ == "__main__":
    main()
