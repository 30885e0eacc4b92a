# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real desktop for the program: Xvfb with the openbox window manager, a session D-Bus with the
accessibility bus, real X input through xdotool, and what the program shows read back over AT-SPI,
the way a screen reader reads it.

The suite drives the program only from outside: keys go in as X events to whatever window has the
input focus, and everything it checks comes out of the accessibility tree or a screenshot.
"""
import atexit
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import processes

SCREEN = "1024x768x24"
PROGRAM = os.environ.get("VIVARUV_PROGRAM", "")
SHOTS = os.environ.get("VIVARUV_SCREENSHOTS", "")

# A quick run (VIVARUV_DESKTOP_QUICK=1, as the installed package's tests make) leaves out the cases
# that wait minutes for the program's clock; a whole run (run.py) gives each of them a desktop of its
# own, beside the rest, so that their waits overlap.
long_running = unittest.skipIf(os.environ.get("VIVARUV_DESKTOP_QUICK"), "waits minutes for the clock")

def stop_everything():
    processes.stop_all()


def _start_display():
    """Xvfb on a free display number, a session D-Bus and openbox."""
    read_end, write_end = os.pipe()
    processes.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-dpi", "96", "-nolisten", "tcp"],
           pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number

    runtime = tempfile.mkdtemp(prefix="vivaruv-desktop-")
    os.chmod(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    bus = processes.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                 stderr=subprocess.DEVNULL, text=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    # What Orca does when it starts: tell the toolkits that a screen reader listens.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:ScreenReaderEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL)
    processes.spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)


# A suite stopped from outside (CTest's timeout, Ctrl+C) still ends what it started. It is stopped as by
# Ctrl+C, since unittest lets KeyboardInterrupt through, where it takes SystemExit for the failure of
# the one test that is running and goes on with the next.
signal.signal(signal.SIGTERM, signal.default_int_handler)
atexit.register(stop_everything)
_start_display()

import pyatspi  # noqa: E402  (needs the session bus above)
from gi.repository import GLib  # noqa: E402


def wait_for(condition, timeout=5.0, what="a condition"):
    """Polls until condition() gives something true, pumping AT-SPI events; returns it."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


def pump(seconds=0.0):
    """Delivers pending AT-SPI events to the listeners, for at least the given time."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def settle(seconds=0.4):
    """Lets the program handle what was sent; for checks that something did *not* happen."""
    pump(seconds)


def key(*keys):
    """Real key presses, as from the keyboard: xdotool names such as Return, alt+s, space."""
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "15", text], check=True)


def screenshot(name):
    """Saves the whole screen as NAME.png in the screenshot folder, when one is given."""
    if not SHOTS:
        return None
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def fresh(accessible):
    accessible.clearCache()
    return accessible


def states(accessible):
    return fresh(accessible).getState()


def is_focused(accessible):
    return states(accessible).contains(pyatspi.STATE_FOCUSED)


def is_enabled(accessible):
    return states(accessible).contains(pyatspi.STATE_ENABLED)


def descendants(accessible):
    for child in fresh(accessible):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def focused_within(accessible):
    """The innermost object on screen under this one that has the keyboard focus, or None. Qt marks
    the current item of a list focused even while the list is closed, so what is not on screen, and
    all under it, is passed over."""
    focused = None
    for child in fresh(accessible):
        if child is None:
            continue
        state = states(child)
        if not state.contains(pyatspi.STATE_SHOWING):
            continue
        # Qt marks the current page tab focused also while the focus is on the page.
        if state.contains(pyatspi.STATE_FOCUSED) and (
                child.getRole() != pyatspi.ROLE_PAGE_TAB or is_focused(accessible)):
            focused = child
        focused = focused_within(child) or focused
    return focused


def labelled_by(accessible):
    """The text of the labels that label the object, as a screen reader says it with the object; "" when
    nothing labels it."""
    texts = []
    for relation in fresh(accessible).getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            texts += [relation.getTarget(i).name.strip() for i in range(relation.getNTargets())]
    return " ".join(texts)


def called(accessible):
    """What the object is called: the text of its labels, else its own name."""
    return labelled_by(accessible) or accessible.name


def describe(accessible):
    if accessible is None:
        return "nothing"
    return f"{accessible.getRoleName()} \"{called(accessible)}\""


def focus_path(events, before):
    """The controls that gained the focus, each once in a row. Qt reports a focus cleared from a
    control as a focus event on that control, which gives the control that had the focus before the
    key nothing new to say; it is left out at the start."""
    path = []
    for event in events:
        if not path or path[-1] != event:
            path.append(event)
    while path and path[0] == before:
        path.pop(0)
    return path


class Program:
    """The program started on the desktop, and its windows and controls as AT-SPI shows them."""

    def __init__(self, *arguments, env=None):
        if not PROGRAM:
            raise RuntimeError("VIVARUV_PROGRAM names no program")
        # English unless a test asks for a language.
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        environment.update(QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        environment.update(env or {})
        # What the program says on its error output is kept for a failing test to show.
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = processes.spawn([PROGRAM, *arguments], env=environment, stdout=subprocess.DEVNULL,
                              stderr=self.log)
        self.focus_events = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        self.app = wait_for(self._find_app, 10, "the program to appear on the accessibility bus")

    def _on_focus(self, event):
        try:
            if event.detail1 and event.host_application and event.host_application.name == self.app_name:
                self.focus_events.append(describe(event.source))
        except GLib.GError:
            pass  # an object that has gone already, such as a closed message's button

    @property
    def app_name(self):
        return os.path.basename(PROGRAM)

    def _find_app(self):
        for app in fresh(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.name == self.app_name and app.get_process_id() == self.process.pid:
                return app
        return None

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_focus, "object:state-changed:focused")
        processes.stop(self.process)

    def ended(self):
        return self.process.poll() is not None

    def error_output(self):
        self.log.seek(0)
        return self.log.read()

    # Windows and controls

    def windows(self):
        return [window for window in fresh(self.app) if window is not None]

    def window(self, title, timeout=5.0):
        def find():
            for window in self.windows():
                if window.name == title and states(window).contains(pyatspi.STATE_SHOWING):
                    return window
            return None
        return wait_for(find, timeout, f"a window titled \"{title}\"")

    def control(self, window, role, name):
        """The control of the role whose name or label is exactly the given text, or matches it as a
        pattern."""
        for accessible in descendants(window):
            if accessible.getRole() != role:
                continue
            for text in (accessible.name, labelled_by(accessible)):
                if text == name or (isinstance(name, re.Pattern) and name.fullmatch(text)):
                    return accessible
        raise AssertionError(f"no control named {name!r} in the window \"{window.name}\"")

    def button(self, window, caption):
        return self.control(window, pyatspi.ROLE_PUSH_BUTTON, caption)

    def focused(self):
        """The innermost object of the program that has the keyboard focus, or None."""
        for window in self.windows():
            focused = focused_within(window)
            if focused is not None:
                return focused
        return None


class DesktopTestCase(unittest.TestCase):
    """Each test starts the program afresh and ends it, whatever happens."""

    def setUp(self):
        self.program = None

    def tearDown(self):
        if self.program is not None:
            if self._outcome_failed():
                screenshot("failed-" + self.id().rsplit(".", 1)[-1])
            self.program.close()
            if self._outcome_failed() and self.program.error_output():
                print("\nThe program's error output:\n" + self.program.error_output(), file=sys.stderr)

    def _outcome_failed(self):
        outcome = getattr(self, "_outcome", None)
        result = getattr(outcome, "result", None)
        if result is None:
            return False
        return any(test is self for test, _ in result.failures + result.errors)

    def start_program(self, *arguments, env=None):
        self.program = Program(*arguments, env=env)
        return self.program


def _without(suite, leave_out):
    kept = unittest.TestSuite()
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            kept.addTest(_without(test, leave_out))
        elif test.id() not in leave_out:
            kept.addTest(test)
    return kept


def run(names, leave_out=()):
    """Runs the named tests but the cases left out (run elsewhere); 0 when all pass."""
    loader = unittest.TestLoader()
    suite = _without(unittest.TestSuite(loader.loadTestsFromName(name) for name in names), set(leave_out))
    try:
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    finally:
        stop_everything()
        shutil.rmtree(os.environ.get("XDG_RUNTIME_DIR", ""), ignore_errors=True)
    return 0 if result.wasSuccessful() else 1


MESSAGE_ROLES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)


class Drill:
    """What the drill window shows, read as a screen reader reads it."""

    PROBLEM = re.compile(r"(\d+) (plus|minus|times|divided by) (\d+)")
    COUNTERS = {"correct": "Correct:", "wrong": "Wrong:", "left": "Problems Left:", "percent": "Percent Correct:"}

    def __init__(self, program):
        self.program = program
        self.window = wait_for(self._find, 5, "the drill window")
        self._labels = [accessible for accessible in descendants(self.window)
                        if accessible.getRole() == pyatspi.ROLE_LABEL]

    def _find(self):
        for window in self.program.windows():
            if window.name == "Vivaruv" and window.getRole() not in MESSAGE_ROLES and any(
                    child.getRole() == pyatspi.ROLE_COMBO_BOX for child in fresh(window)):
                return window
        return None

    def labels(self):
        """The texts of the window's labels as they are now."""
        return [fresh(label).name for label in self._labels]

    def labelled(self, caption):
        """The text of the label that the caption labels."""
        for label in self._labels:
            if labelled_by(label) == caption:
                return fresh(label).name
        raise AssertionError(f"nothing labelled {caption!r} in the drill window")

    def score(self):
        """The counters as "correct/wrong/left percent%"."""
        values = {key: self.labelled(caption) for key, caption in self.COUNTERS.items()}
        return "{correct}/{wrong}/{left} {percent}%".format(**values)

    def problem(self):
        """The problem on display as (first number, operation, second number)."""
        for name in self.labels():
            match = self.PROBLEM.fullmatch(name)
            if match:
                return int(match.group(1)), match.group(2), int(match.group(3))
        raise AssertionError(f"no problem on display among {self.labels()}")

    def clock(self):
        return self.labelled("Time Left")

    def answer_box(self):
        return self.program.control(self.window, pyatspi.ROLE_TEXT, "Answer")

    def answer_text(self):
        box = fresh(self.answer_box()).queryText()
        return box.getText(0, -1)

    def button(self, caption):
        return self.program.button(self.window, caption)

    def focused_control(self):
        """The control of the drill window that has the focus, or None."""
        return focused_within(self.window)


def correct_answer(problem):
    a, operation, b = problem
    return {"plus": a + b, "minus": a - b, "times": a * b, "divided by": a // b}[operation]


def message(program, timeout=5.0, roles=MESSAGE_ROLES):
    """The open message box as (caption, text), waiting for it to open. Over a dialog, such as the
    settings window, a message is an alert."""
    def find():
        for window in program.windows():
            if window.getRole() in roles and states(window).contains(pyatspi.STATE_SHOWING):
                texts = [a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
                return window.name, " ".join(texts)
        return None
    return wait_for(find, timeout, "a message box")


def no_message(program):
    return not any(window.getRole() in MESSAGE_ROLES and states(window).contains(pyatspi.STATE_SHOWING)
                   for window in program.windows())
