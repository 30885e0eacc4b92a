#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real-display suite: the program on Xvfb with openbox, driven by real X input and read
over AT-SPI.

Usage: run.py PROGRAM [SCREENSHOT-FOLDER] [-- TEST ...]
Tests are unittest names such as test_keys or test_keys.KeysAndFocus.test_time_up_keeps_the_score;
without them every test_*.py beside this file runs.
"""
import os
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent


def main():
    arguments = sys.argv[1:]
    names = []
    if "--" in arguments:
        at = arguments.index("--")
        arguments, names = arguments[:at], arguments[at + 1:]
    if not arguments:
        sys.exit(__doc__)
    os.environ["VIVARUV_PROGRAM"] = str(pathlib.Path(arguments[0]).resolve())
    if len(arguments) > 1:
        os.environ["VIVARUV_SCREENSHOTS"] = str(pathlib.Path(arguments[1]).resolve())
    sys.path.insert(0, str(here))
    import desktop  # starts the display, the buses and the window manager
    names = names or sorted(path.stem for path in here.glob("test_*.py"))
    sys.exit(desktop.run(names))


if __name__ == "__main__":
    main()
