# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears: the program's events on the accessibility bus, listened to while real
keys drive a run, and the windows' trees as a screen reader walks them."""
import os
import re

import pyatspi
from gi.repository import GLib

from desktop import (SHOTS, DesktopTestCase, Drill, called, correct_answer, descendants, describe, fresh,
                     is_focused, key, labelled_by, message, settle, states, type_text, wait_for)

def spoken(problem):
    a, operation, b = problem
    return f"{a} {operation} {b}"


# The time left after Start, as the answer box's description says it with the first problem.
STARTED = r"\. (2 minutes|1 minute \d+ seconds?) left\.$"


class Listener:
    """Hears the program as Orca does. A focus change says the focused object with its description. A
    change of the focused object's description or name is spoken from the text the event carries; an
    event that carries none (Qt's bridge before 6.5 sends the object instead) says nothing. A
    notification is spoken when it shows, whichever object has the focus. Changes of other objects
    are not spoken."""

    EVENTS = ("object:state-changed:focused", "object:property-change:accessible-description",
              "object:property-change:accessible-name", "object:state-changed:showing")

    def __init__(self, program):
        self.program = program
        self.heard = []      # the news a screen reader speaks: problems and results
        self.transcript = []
        for event in self.EVENTS:
            pyatspi.Registry.registerEventListener(self._on_event, event)

    def close(self):
        for event in self.EVENTS:
            pyatspi.Registry.deregisterEventListener(self._on_event, event)

    def _hear(self, text, how):
        self.heard.append(text)
        self.transcript.append(f"{how}: {text}")

    def _on_event(self, event):
        try:
            if not event.host_application or event.host_application.name != self.program.app_name:
                return
            source = event.source
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.transcript.append(f"focus: {describe(source)}")
                    if source.description:
                        self._hear(source.description, "  with its description")
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self._hear(source.name, "notification")
            elif is_focused(source) and isinstance(event.any_data, str) and event.any_data:
                self._hear(event.any_data, "spoken")
        except GLib.GError:
            pass  # an object that has gone already

    def wait_for_heard(self, count, what):
        wait_for(lambda: len(self.heard) >= count, 5, what)
        settle(0.3)
        return list(self.heard)


class ScreenReader(DesktopTestCase):

    def open_drill(self):
        program = self.start_program()
        program.window("Vivaruv")
        key("Return")
        drill = Drill(program)
        wait_for(lambda: describe(drill.focused_control()) == 'combo box "Problems"',
                 what="the focus in the problem list")
        return drill

    def start(self, drill, listener):
        """Multiplication and Two Minutes, chosen with the keyboard; then Alt+S."""
        key("alt+Down", "Down", "Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        settle(0.3)
        listener.heard.clear()
        listener.transcript.clear()
        key("alt+s")
        wait_for(lambda: is_focused(drill.answer_box()), what="the focus in the answer box")
        return listener.wait_for_heard(1, "the first problem to be heard")

    def answer(self, drill, listener, text):
        listener.heard.clear()
        type_text(text)
        key("Return")
        return listener.wait_for_heard(1, f"the result of the answer {text!r} to be heard")

    def test_each_new_problem_is_heard_whole_with_the_result(self):
        drill = self.open_drill()
        listener = Listener(self.program)
        self.addCleanup(listener.close)
        heard = self.start(drill, listener)
        self.assertEqual(len(heard), 1, heard)
        self.assertRegex(heard[0], "^" + spoken(drill.problem()) + STARTED,
                         "after Start the first problem is heard once, whole, with the time left")
        repeats = 0
        for turn in range(12):
            before = drill.problem()
            right = turn % 3 != 1
            answer = correct_answer(before) + (0 if right else 1)
            heard = self.answer(drill, listener, str(answer))
            now = drill.problem()
            repeats += now == before
            result = "Correct." if right else "Wrong."
            self.assertEqual(heard, [f"{result} {spoken(now)}"],
                             f"after the answer {answer} to {spoken(before)}")
            self.assertTrue(is_focused(drill.answer_box()), "the focus left the answer box")
        # An empty answer judges nothing and keeps the problem: it is said again with what to do, each
        # time, though the second time nothing in the program's tree has changed.
        for _ in range(2):
            listener.heard.clear()
            key("Return")
            self.assertEqual(listener.wait_for_heard(1, "the problem again after an empty answer"),
                             [f"Type an answer first. {spoken(drill.problem())}"])
        print(f"\n({repeats} of 12 problems were equal to the one before)")

    def test_a_short_drill_as_heard(self):
        """Start, three answers (one wrong) and Stop; the transcript lands beside the screenshots."""
        drill = self.open_drill()
        listener = Listener(self.program)
        self.addCleanup(listener.close)
        heard = self.start(drill, listener)
        for right in (True, False, True):
            answer = correct_answer(drill.problem()) + (0 if right else 1)
            heard += self.answer(drill, listener, str(answer))
        key("alt+p")
        wait_for(lambda: describe(drill.focused_control()) == 'push button "Start"', what="Start after Stop")
        settle(0.3)
        transcript = "\n".join(listener.transcript)
        print("\n" + transcript)
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            with open(os.path.join(SHOTS, "screen-reader-transcript.txt"), "w") as file:
                file.write(transcript + "\n")
        self.assertEqual(len(heard), 4, transcript)
        for news, pattern in zip(heard, (r"\d+ times \d+" + STARTED, r"Correct\. \d+ times \d+$",
                                         r"Wrong\. \d+ times \d+$", r"Correct\. \d+ times \d+$")):
            self.assertRegex(news, f"^{pattern}", transcript)
        # Stop: the focus on Start, and the score.
        self.assertEqual(listener.transcript[-2:], ['focus: push button "Start"',
                                                    "notification: Stopped. Correct: 2. Wrong: 1. Percent correct: 67."],
                         transcript)

    def test_lists_tell_their_chosen_items(self):
        drill = self.open_drill()
        problems = self.program.control(drill.window, pyatspi.ROLE_COMBO_BOX, "Problems")
        times = self.program.control(drill.window, pyatspi.ROLE_COMBO_BOX, "Time")
        for combo in (problems, times):
            self.assertTrue(called(combo), "a blank list is nameless")
        key("alt+Down", "Down", "Down", "Return", "Tab", "F4", "Down", "Down", "Return")
        settle(0.3)
        for combo, caption, item in ((problems, "Problems", "Division"), (times, "Time", "Three Minutes")):
            self.assertEqual(labelled_by(combo), caption)
            self.assertEqual(fresh(combo).name, item, f"the list {caption} does not tell its chosen item")
            chosen = [child.name for child in fresh(combo[0]) if states(child).contains(pyatspi.STATE_SELECTED)]
            self.assertEqual(chosen, [item], f"the items of the list {caption} chosen")

    def assert_tree_reads_once(self, window):
        """Every object on screen has a name or a label, and no two say the same."""
        seen = {}
        for accessible in descendants(window):
            if not states(accessible).contains(pyatspi.STATE_SHOWING):
                continue
            if accessible.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
                continue  # a closed list's items
            what = (accessible.getRoleName(), labelled_by(accessible), accessible.name.strip())
            self.assertTrue(called(accessible).strip(), f"a nameless {what[0]} in \"{window.name}\"")
            self.assertNotIn(what, seen, f"{describe(accessible)} twice in \"{window.name}\"")
            self.assertNotIn(accessible.name.strip(), (":", "%"), "a piece of a reading on its own")
            seen[what] = accessible
        return seen

    def test_no_nameless_or_doubled_objects(self):
        drill = self.open_drill()
        listener = Listener(self.program)
        self.addCleanup(listener.close)
        for moment in ("before a run", "during a run"):
            if moment == "during a run":
                self.start(drill, listener)
            self.assert_tree_reads_once(drill.window)
            # The clock may tick while the tree is walked: it reads as before the walk or as after it.
            clock_before = drill.clock()
            names = [fresh(accessible).name for accessible in descendants(drill.window)]
            clock_after = drill.clock()
            problem = next(name for name in names if Drill.PROBLEM.fullmatch(name) or name == "00 plus 00")
            self.assertEqual(names.count(problem), 1, f"the problem {moment}")
            # The clock in words, once; never as a time such as "1:54".
            self.assertIn([name for name in names if name.endswith(" left")], ([clock_before], [clock_after]),
                          f"the clock {moment}")
            self.assertFalse([name for name in names if re.fullmatch(r"\d+:\d+", name)], f"a time of day {moment}")

    def test_window_roles(self):
        program = self.start_program()
        title = program.window("Vivaruv")
        self.assertEqual(title.getRoleName(), "dialog")
        self.assert_tree_reads_once(title)
        key("alt+a")
        # Named for screen readers; the title bar keeps its caption, which test_windows reads.
        information = program.window("About Vivaruv")
        self.assertEqual(information.getRoleName(), "frame")
        self.assert_tree_reads_once(information)
        key("Return")
        title = program.window("Vivaruv")
        self.assertEqual(title.getRoleName(), "dialog")
        key("Return")
        drill = Drill(program)
        self.assertEqual(drill.window.getRoleName(), "frame")
        # The messages stay alerts.
        key("Tab", "Tab", "space")
        message(program)
        alerts = [window for window in program.windows() if window.getRole() == pyatspi.ROLE_ALERT]
        self.assertEqual(len(alerts), 1, [describe(window) for window in program.windows()])
        key("Return", "Return")
