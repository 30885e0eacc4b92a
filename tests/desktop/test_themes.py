# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A theme changed while the program runs, on a real desktop: Qt's qt6ct platform theme switched
between its light and its dark palette, as qt6ct does when its settings change, and what the screen
then shows of the title window's name and the drill window's multiplication sign."""
import collections
import os
import pathlib
import shutil
import tempfile
import unittest

import pyatspi

from desktop import DesktopTestCase, Drill, is_focused, key, screenshot, settle, wait_for
from xwindows import geometry, screen_pixels, windows_of

QT6CT = pathlib.Path("/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so")
LIGHT = "[Appearance]\ncustom_palette=false\nstyle=Fusion\n"
DARK = ("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n"
        "style=Fusion\n")
# Client-area boxes at 96 dpi (15 twips to a pixel): the title window's name, the drill window's signs.
TITLE_TEXT = (64, 8, 195, 37)
SIGN = (72, 32, 32, 32)
# The multiplication sign's strokes, 5 pixels across each row from corner to corner of rows and
# columns 1 to 29 of its square.
TIMES_PIXELS = sum(1 for r in range(1, 30) for c in range(1, 30) if abs(r - c) <= 2 or abs(r + c - 30) <= 2)


def luminance(colour):
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(value) for value in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def colours_in(xid, box):
    """The background of the box on screen (its commonest colour), the colour that stands out most
    from it, and how many pixels have each colour."""
    x, y, _, _ = geometry(xid)
    left, top, width, height = box
    counts = collections.Counter(pixel for row in screen_pixels(x + left, y + top, width, height) for pixel in row)
    background = counts.most_common(1)[0][0]
    strongest = max(counts, key=lambda colour: contrast(colour, background))
    return background, strongest, counts


@unittest.skipUnless(QT6CT.exists(), "needs Debian's qt6ct")
class ThemeSwitchedWhileRunning(DesktopTestCase):

    def setUp(self):
        super().setUp()
        self.config = tempfile.mkdtemp(prefix="vivaruv-qt6ct-")
        os.mkdir(os.path.join(self.config, "qt6ct"))

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.config, ignore_errors=True)

    def set_palette(self, settings):
        """qt6ct rereads its settings a few seconds after a file is put into its folder."""
        folder = os.path.join(self.config, "qt6ct")
        with open(os.path.join(folder, "next.conf"), "w") as file:
            file.write(settings)
        os.replace(os.path.join(folder, "next.conf"), os.path.join(folder, "qt6ct.conf"))

    def window(self):
        (xid,) = wait_for(lambda: windows_of(self.program.process.pid), what="the program's one window")
        return xid

    def assert_reads(self, xid, box, minimum, dark, what):
        """Waits until the box shows a dark or a light background, then measures what stands on it."""
        def shown():
            background, strongest, counts = colours_in(xid, box)
            return (background, strongest, counts) if (contrast((0, 0, 0), background) < 4.5) == dark else None
        background, strongest, counts = wait_for(shown, 10, f"a {'dark' if dark else 'light'} background")
        self.assertGreaterEqual(contrast(strongest, background), minimum, what)
        if not dark:
            self.assertEqual(strongest, (0, 0, 0), what + " is black on a light background")
        return strongest, counts

    def test_title_and_sign_follow_the_palette(self):
        self.set_palette(LIGHT)
        program = self.start_program(env={"XDG_CONFIG_HOME": self.config, "QT_QPA_PLATFORMTHEME": "qt6ct"})
        title = program.window("Vivaruv")
        wait_for(lambda: is_focused(program.button(title, "OK")), what="the focus on OK in the title window")
        title_window = self.window()
        self.assert_reads(title_window, TITLE_TEXT, 4.5, False, "the program's name")

        self.set_palette(DARK)
        self.assert_reads(title_window, TITLE_TEXT, 4.5, True, "the program's name")
        screenshot("theme-title-dark")

        key("Return")
        drill = Drill(program)
        problems = program.control(drill.window, pyatspi.ROLE_COMBO_BOX, "Problems")
        wait_for(lambda: is_focused(problems), what="the focus in the problem list of the drill window")
        key("alt+Down", "Down", "Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        settle(0.2)
        key("alt+s")
        wait_for(lambda: drill.problem()[1] == "times", what="a multiplication problem")
        drill_window = self.window()
        stroke, counts = self.assert_reads(drill_window, SIGN, 3, True, "the multiplication sign")
        # The whole sign, not its shadow alone: every pixel of both strokes in the text colour.
        self.assertEqual(counts[stroke], TIMES_PIXELS)
        screenshot("theme-drill-dark")

        self.set_palette(LIGHT)
        stroke, counts = self.assert_reads(drill_window, SIGN, 3, False, "the multiplication sign")
        self.assertEqual(counts[stroke], TIMES_PIXELS)
        self.assertGreater(counts[(128, 128, 128)], 0, "the grey shadow")
        screenshot("theme-drill-light")
