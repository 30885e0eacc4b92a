# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows at home on an X desktop: what the window manager and a real taskbar make of them,
their icons, the class that ties them to the launcher, and message boxes wide enough for their
caption."""
import configparser
import pathlib
import subprocess
import unittest

import pyatspi

from desktop import DesktopTestCase, is_focused, key, message, no_message, screenshot, settle, wait_for
from xwindows import (Taskbar, atoms, caption_width, dialog_of, icon_sizes, map_state, strings, transient_for,
                      windows_of)

DESKTOP_FILE = pathlib.Path(__file__).resolve().parents[2] / "desktop" / "org.vivaruv.Vivaruv.desktop"
ICON_SIZES = [(size, size) for size in (16, 32, 48, 64, 128, 256)]
SKIP_STATES = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}
NO_TIME = "How long do you want to have to do 100 problems"
NO_TYPE = "Please select the type of problem you would like!!"

taskbar = None


def setUpModule():
    global taskbar
    taskbar = Taskbar()


def tearDownModule():
    taskbar.close()


def launcher_class():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_FILE)
    return entry["Desktop Entry"].get("StartupWMClass")


class Windows(DesktopTestCase):

    def x_window(self, name):
        """The program's one X window whose accessible counterpart is now showing, found by being the
        only window of the process the window manager manages besides those already seen."""
        program = self.program
        program.window(name)
        return wait_for(lambda: self._single_window(), 5, f"the X window of \"{name}\"")

    def _single_window(self):
        windows = windows_of(self.program.process.pid)
        return windows[0] if len(windows) == 1 else None

    def title_window(self):
        """The title window, once OK has the focus."""
        program = self.program
        title = program.window("Vivaruv")
        ok = program.button(title, "OK")
        wait_for(lambda: is_focused(ok), what="the focus on OK in the title window")
        return self.x_window("Vivaruv")

    def information_window(self):
        program = self.program
        # Screen readers know it by its name; its title bar says "Form2".
        back = program.button(program.window("About Vivaruv"), "Back")
        wait_for(lambda: is_focused(back), what="the focus on Back in the information window")
        window = self.x_window("About Vivaruv")
        self.assertEqual(strings(window, "_NET_WM_NAME"), ["Form2"])
        return window

    def drill_window(self):
        program = self.program
        drill = program.window("Vivaruv")
        problems = program.control(drill, pyatspi.ROLE_COMBO_BOX, "Problems")
        wait_for(lambda: is_focused(problems), what="the focus in the problem list of the drill window")
        return self.x_window("Vivaruv")

    def message_window(self):
        return wait_for(lambda: dialog_of(self.program.process.pid), 5, "the message's X window")

    def entries(self, expected):
        """How many entries the taskbar lists, once it has had time to follow the windows."""
        try:
            wait_for(lambda: taskbar.entries() == expected, 5, "the taskbar")
        except AssertionError:
            pass
        return taskbar.entries()

    def assert_icon_and_class(self, xid, window):
        with self.subTest(window=window):
            # The title window takes its larger pictures just after it is first painted.
            try:
                wait_for(lambda: icon_sizes(xid) == ICON_SIZES, 5, f"every icon size on the {window} window")
            except AssertionError:
                pass
            self.assertEqual(icon_sizes(xid), ICON_SIZES)
            # Docks tie a window to its launcher by the class, the second string of WM_CLASS.
            self.assertEqual(strings(xid, "WM_CLASS")[1], launcher_class())

    def test_only_the_drill_and_information_windows_are_on_the_taskbar(self):
        self.start_program()
        title = self.title_window()
        self.assertTrue(SKIP_STATES <= set(atoms(title, "_NET_WM_STATE")),
                        f"the title window's states are {atoms(title, '_NET_WM_STATE')}")
        settle(0.5)
        self.assertEqual(taskbar.entries(), 0, "the taskbar lists the title window")
        screenshot("taskbar-title-window")

        key("alt+a")
        information = self.information_window()
        self.assertEqual(self.entries(1), 1)
        self.assertFalse(SKIP_STATES & set(atoms(information, "_NET_WM_STATE")))
        screenshot("taskbar-information-window")

        key("Return")
        title = self.title_window()
        self.assertTrue(SKIP_STATES <= set(atoms(title, "_NET_WM_STATE")),
                        "a title window shown again by Back is on the taskbar")
        self.assertEqual(self.entries(0), 0)

        key("Return")
        drill = self.drill_window()
        self.assertEqual(self.entries(1), 1)
        self.assertFalse(SKIP_STATES & set(atoms(drill, "_NET_WM_STATE")))
        screenshot("taskbar-drill-window")

    def test_title_window_cannot_be_minimised_out_of_reach(self):
        """openbox draws a minimise button on the title window, which has no taskbar entry to bring it
        back from; minimised, it shows itself again."""
        self.start_program()
        title = self.title_window()
        subprocess.run(["xdotool", "windowminimize", str(title)], check=True)
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in atoms(title, "_NET_WM_STATE")
                 and map_state(title) == "IsViewable", 5, "the title window to show itself again")
        ok = self.program.button(self.program.window("Vivaruv"), "OK")
        wait_for(lambda: is_focused(ok), what="the focus back on OK")
        key("Return")
        self.drill_window()

    def test_every_window_carries_every_icon_size_and_the_launchers_class(self):
        self.assertEqual(launcher_class(), "vivaruv", "the desktop file's StartupWMClass")
        self.start_program()
        self.assert_icon_and_class(self.title_window(), "title")
        key("alt+a")
        self.assert_icon_and_class(self.information_window(), "information")
        key("Return")
        self.title_window()
        key("Return")
        drill = self.drill_window()
        self.assert_icon_and_class(drill, "drill")
        key("Tab", "Tab", "space")
        message(self.program)
        self.assert_icon_and_class(self.message_window(), "message")
        key("Return")

    def test_messages_show_their_whole_caption(self):
        self.start_program()
        self.title_window()
        key("Return")
        drill = self.drill_window()
        # The drill window is wide enough for its caption; it has the focus, as the message will.
        whole = caption_width(drill)
        self.assertGreater(whole, 20, "no caption found in the drill window's title bar")
        key("Tab", "Tab", "space")
        for text, name in ((NO_TIME, "no-time"), (NO_TYPE, "no-type")):
            with self.subTest(message=text):
                self.assertEqual(message(self.program), ("Vivaruv", text))
                box = self.message_window()
                settle(0.3)
                screenshot("message-" + name)
                self.assertEqual(transient_for(box), drill, "the message is no transient of the drill window")
                self.assertEqual(caption_width(box), whole, "the message's caption is shortened")
                key("Return")
        wait_for(lambda: no_message(self.program), what="the messages to close")


if __name__ == "__main__":
    unittest.main()
