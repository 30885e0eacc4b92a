#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, on Xvfb with the openbox window manager: it installs silently,
the installed program opens its title window and, on Return, the drill window, a run is answered
with real X key presses (xdotool) and counted, stopped with its score kept, and Exit ends the
program; started in German, the program shows German captions; and the uninstaller removes every
file it installed.

    tests/windows/test_installer.py SETUP.exe STAGE_FOLDER SCREENSHOT_FOLDER MEASUREWINDOWS.exe

WINEPREFIX names the Wine folder to install into, and WINEPATH where measurewindows.exe finds Qt.
Wine shows no accessibility tree to a Linux screen reader, so the drill window is read from the
screen: the places of the windows and controls are what measurewindows.exe, built with the program,
prints under Wine at the program's scale, and their digits are read with tesseract.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
import processes  # noqa: E402

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
SETUP, STAGE, SHOTS, MEASURE_WINDOWS = sys.argv[1:5] if len(sys.argv) >= 5 else ("", "", "", "")
PREFIX = os.environ.get("WINEPREFIX", "")
# Where measurewindows.exe finds Qt and the compiler's runtime; kept from the installed program, which
# must find all it needs in its own folder.
MEASURE_WINDOWS_PATH = os.environ.pop("WINEPATH", "")
INSTALLED = os.path.join(PREFIX, "drive_c", "Program Files", "Vivaruv")
START_MENU = os.path.join(PREFIX, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vivaruv"

# The program runs at twice the size of Wine's 96 dots per inch, whose digits tesseract reads surely.
SCALE = 2
# At most this much wider and higher a title window's frame and caption make it.
TOOL_FRAME = (12 * SCALE, 24 * SCALE)


class Layout:
    """Where the program lays out its windows and controls, in device pixels at the program's scale:
    what measurewindows.exe prints on Qt's offscreen platform under Wine."""

    def __init__(self):
        environment = dict(os.environ, WINEPATH=MEASURE_WINDOWS_PATH, WINEQT_QPA_PLATFORM="offscreen",
                           WINEQT_SCALE_FACTOR=str(SCALE))
        result = subprocess.run([WINE, MEASURE_WINDOWS], env=environment, timeout=120, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        subprocess.run([WINESERVER, "-w"], timeout=120)
        if result.returncode != 0:
            raise RuntimeError(f"{MEASURE_WINDOWS} failed with {result.returncode}: {result.stderr}")
        places = {}
        for line in result.stdout.splitlines():
            fields = line.split()
            if len(fields) == 6 and fields[1] in ("place", "size"):
                places[fields[0]] = tuple(int(field) for field in fields[2:])
        try:
            # The client areas' sizes; the controls' places from the top left corner of the client area.
            self.title_size, self.drill_size = places["frmAbout"][2:], places["Form1"][2:]
            self.lbl_num1, self.lbl_num2 = places["Form1/lblNum1"], places["Form1/lblNum2"]
            # lblCorrect, lblWrong and lblLeft, one below the other, read together: tesseract reads a
            # lone digit less surely than a column of numbers.
            self.score = union(places["Form1/lblCorrect"], places["Form1/lblWrong"], places["Form1/lblLeft"])
        except KeyError as missing:
            raise RuntimeError(f"{MEASURE_WINDOWS} measured no {missing}; it printed {sorted(places)}") from None


def union(*boxes):
    left, top = min(box[0] for box in boxes), min(box[1] for box in boxes)
    right, bottom = max(box[0] + box[2] for box in boxes), max(box[1] + box[3] for box in boxes)
    return (left, top, right - left, bottom - top)


# Measured once, before the tests.
measured = None


def wait_for(condition, timeout=10.0, what="a condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.1)


def wine(*arguments, timeout=300):
    """Runs a Windows program and waits until every Windows program it started has ended too."""
    result = subprocess.run([WINE, *arguments], timeout=timeout, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)
    subprocess.run([WINESERVER, "-w"], timeout=timeout)
    return result


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def screenshot(name):
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def visible_windows(name="Vivaruv"):
    """The visible X windows with this title, as (id, x, y, width, height)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], capture_output=True,
                           text=True).stdout.split()
    windows = []
    for xid in found:
        info = subprocess.run(["xwininfo", "-id", xid], capture_output=True, text=True).stdout
        numbers = {field: int(re.search(rf"{field}:\s+(-?\d+)", info).group(1))
                   for field in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        windows.append((int(xid), *numbers.values()))
    return windows


def window_of_size(size, frame=(0, 0)):
    """The visible program window of about this client size (fonts may round a pixel or two). Wine
    draws the frame and caption of a tool window itself, inside its X window: frame says how much
    larger than its client area such a window may be."""
    for window in visible_windows():
        if (-3 * SCALE <= window[3] - size[0] <= frame[0] + 3 * SCALE
                and -3 * SCALE <= window[4] - size[1] <= frame[1] + 3 * SCALE):
            return window
    return None


def title_window():
    return window_of_size(measured.title_size, TOOL_FRAME)


def read_text(window):
    """The words that the window shows, read from the screen with tesseract."""
    with tempfile.TemporaryDirectory() as folder:
        screen, picture = os.path.join(folder, "screen.png"), os.path.join(folder, "window.png")
        subprocess.run(["import", "-window", "root", screen], check=True)
        subprocess.run(["convert", screen, "-crop", f"{window[3]}x{window[4]}+{window[1]}+{window[2]}", "+repage",
                        "-colorspace", "Gray", picture], check=True)
        return subprocess.run(["tesseract", picture, "stdout", "-l", "eng"], capture_output=True,
                              text=True).stdout


def read_numbers(window, places, layout, size="100%"):
    """The numbers that parts of the window show, read from one screenshot with tesseract; layout is
    its page segmentation mode: 6 a block of lines, 10 one character (which reads "10" as well). Size scales the parts first, for
    tesseract reads digits best at about 30 pixels."""
    numbers = []
    with tempfile.TemporaryDirectory() as folder:
        screen, picture = os.path.join(folder, "screen.png"), os.path.join(folder, "part.png")
        subprocess.run(["import", "-window", "root", screen], check=True)
        for left, top, width, height in places:
            subprocess.run(["convert", screen, "-crop", f"{width}x{height}+{window[1] + left}+{window[2] + top}",
                            "+repage", "-colorspace", "Gray", "-resize", size, "-bordercolor", "white", "-border",
                            "30", picture],
                           check=True)
            text = subprocess.run(["tesseract", picture, "stdout", "--psm", str(layout), "-c",
                                   "tessedit_char_whitelist=0123456789"], capture_output=True, text=True).stdout
            numbers.append([int(number) for number in re.findall(r"\d+", text)])
    return numbers


def problem(window):
    """The two numbers of the problem shown, or None where they cannot be read."""
    first, second = read_numbers(window, [measured.lbl_num1, measured.lbl_num2], 10, "50%")
    return (first[0], second[0]) if len(first) == 1 and len(second) == 1 else None


def score(window):
    """The drill window's counters: correct, wrong and left."""
    return read_numbers(window, [measured.score], 6)[0]


def wait_for_score(window, expected):
    """Reads the counters until they show what is expected, since tesseract now and then misreads
    a digit; fails with the last reading."""
    readings = []
    try:
        wait_for(lambda: readings.append(score(window)) or readings[-1] == expected, 20, f"the score {expected}")
    except AssertionError:
        raise AssertionError(f"the drill window shows {readings[-1]} (correct, wrong, left), not {expected}")


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(path, name), folder)
                  for path, _, names in os.walk(folder) for name in names)


class Installer(unittest.TestCase):
    """One pass through the installer's life, in order: each step needs the one before."""

    @classmethod
    def setUpClass(cls):
        global measured
        measured = Layout()
        read_end, write_end = os.pipe()
        processes.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1200x24", "-dpi", "96",
                         "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            os.environ["DISPLAY"] = ":" + pipe.readline().strip()
        processes.spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    @classmethod
    def tearDownClass(cls):
        subprocess.run([WINESERVER, "-k"])
        processes.stop_all()

    def test_1_installs_silently(self):
        result = wine(SETUP, "/S")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(files_under(INSTALLED), sorted(files_under(STAGE) + ["uninstall.exe"]))
        self.assertTrue(os.path.isfile(os.path.join(START_MENU, "Vivaruv.lnk")), "no Start menu entry for all users")
        # The settings window's entry, in the installer's language, which Wine's English locale chooses.
        settings_entry = os.path.join(START_MENU, "Vivaruv - Settings for teachers and parents.lnk")
        self.assertTrue(os.path.isfile(settings_entry), f"no settings entry: {os.listdir(START_MENU)}")
        with open(settings_entry, "rb") as link:
            self.assertIn("--settings".encode("utf-16-le"), link.read(), "the settings entry does not open the settings")
        entry = wine("reg", "query", UNINSTALL_KEY, "/v", "UninstallString", timeout=60).stdout
        self.assertIn(r"C:\Program Files\Vivaruv\uninstall.exe", entry)

    def start_program(self, **environment):
        """Starts the installed program at twice the size and waits for its title window. Wine
        passes QT_ variables on to Windows programs only as WINEQT_ ones."""
        program = processes.spawn([WINE, os.path.join(INSTALLED, "vivaruv.exe")],
                                  env=dict(os.environ, WINEQT_SCALE_FACTOR=str(SCALE), **environment),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(processes.stop, program)
        title = wait_for(title_window, 60, "the title window")
        time.sleep(1)
        # A Wine window openbox has never seen clicked may miss its first key: an empty spot of the
        # title window's client area, below the caption Wine draws, is clicked first.
        caption = title[4] - measured.title_size[1]
        subprocess.run(["xdotool", "mousemove", str(title[1] + 12 * SCALE), str(title[2] + caption + 12 * SCALE),
                        "click", "1"], check=True)
        time.sleep(0.5)
        return program, title

    def open_drill_window(self):
        key("Return")
        drill = wait_for(lambda: window_of_size(measured.drill_size), 20, "the drill window after Return")
        self.assertIsNone(title_window(), "the title window stayed open")
        time.sleep(0.5)
        return drill

    def test_2_program_runs_a_drill(self):
        program, _ = self.start_program()
        screenshot("title-window")
        drill = self.open_drill_window()
        # Addition and Two Minutes, chosen from the lists with the keyboard; Alt+S starts.
        key("alt+Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        time.sleep(0.5)
        key("alt+s")
        time.sleep(1)
        screenshot("drill-window-started")
        wait_for_score(drill, [0, 0, 100])

        answered, right = 0, 0
        for _ in range(4):
            numbers = problem(drill)
            # A problem not read is answered wrong on purpose: no sum of two numbers from 1 to 10
            # is 0.
            if numbers is None:
                type_text("0")
            else:
                type_text(str(sum(numbers)))
                right += 1
            key("Return")
            answered += 1
            time.sleep(0.7)
        for _ in range(2):
            type_text("0")
            key("Return")
            answered += 1
            time.sleep(0.7)
        screenshot("drill-window-during-run")
        self.assertGreater(right, 0, "no problem could be read from the screen")
        wait_for_score(drill, [right, answered - right, 100 - answered])

        # Stop ends the run and keeps its score; Exit ends the program.
        key("alt+p")
        time.sleep(1)
        screenshot("drill-window-after-run")
        wait_for_score(drill, [right, answered - right, 100 - answered])
        key("alt+x")
        wait_for(lambda: program.poll() is not None, 20, "the program to end on Alt+X")

    def test_3_program_speaks_the_display_language(self):
        # Wine takes Windows' display language from the locale it is started in.
        german = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
        program, title = self.start_program(**german)
        screenshot("title-window-german")
        self.assertIn("Programmiert von", read_text(title))
        drill = self.open_drill_window()
        screenshot("drill-window-german")
        text = read_text(drill)
        for caption in ("Richtig", "Noch", "Start", "Ende"):
            self.assertIn(caption, text)
        key("alt+e")
        wait_for(lambda: program.poll() is not None, 20, "the program to end on Alt+E")

    def test_4_uninstaller_removes_everything(self):
        result = wine(os.path.join(INSTALLED, "uninstall.exe"), "/S")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertFalse(os.path.exists(INSTALLED), f"left behind: {files_under(INSTALLED)}")
        self.assertEqual([name for name in os.listdir(START_MENU) if name.startswith("Vivaruv")], [],
                         "a Start menu entry stayed")
        self.assertNotEqual(wine("reg", "query", UNINSTALL_KEY, timeout=60).returncode, 0,
                            "the program is still listed as installed")


if __name__ == "__main__":
    if not (SETUP and STAGE and SHOTS and MEASURE_WINDOWS and PREFIX):
        sys.exit(__doc__)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped from outside"))
    unittest.main(argv=sys.argv[:1], verbosity=2, failfast=True)
