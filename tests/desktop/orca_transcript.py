#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca itself says during a short drill: Start, three answers (the second wrong) and Stop.

Usage: orca_transcript.py PROGRAM
Starts Orca on the real-display suite's desktop with its debug log, drives the program with real keys
and prints what Orca sent to speech from Start on, one line each, and what it was handed but could
not speak. Orca needs no speech server for
this: it logs what it would say.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.environ["VIVARUV_PROGRAM"] = str(pathlib.Path(sys.argv[1]).resolve())
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import desktop  # starts the display, the buses and the window manager
    import processes
    from desktop import Drill, Program, correct_answer, key, type_text

    home = tempfile.mkdtemp(prefix="vivaruv-orca-")
    log = os.path.join(home, "orca-debug.out")
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data")
    try:
        processes.spawn(["orca", "--replace", "--debug-file", log, "-d", "braille"], env=environment,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca writes its log in blocks: give it time to start listening.
        time.sleep(8)
        program = Program()
        program.window("Vivaruv")
        key("Return")
        drill = Drill(program)
        time.sleep(1)
        key("alt+Down", "Down", "Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        time.sleep(1)
        start = os.path.getsize(log)
        key("alt+s")
        time.sleep(2)
        for right in (True, False, True):
            answer = correct_answer(drill.problem()) + (0 if right else 1)
            type_text(str(answer))
            key("Return")
            time.sleep(2)
        key("alt+p")
        time.sleep(2)
        # Orca writes out the rest of its log as it ends.
        desktop.stop_everything()
        with open(log) as file:
            file.seek(start)
            for line in file:
                said = re.search(r"SPEECH OUTPUT: '(.*?)' ?\{", line)
                if said:
                    print(said.group(1).strip())
                elif "bad content sent to speak" in line:
                    # What Orca was handed but could not speak, such as an object instead of a text.
                    print("(not spoken: " + line.split("speak(): ", 1)[1].strip() + ")")
    finally:
        desktop.stop_everything()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
