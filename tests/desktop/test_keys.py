# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys and focus on a real desktop: the program driven with real X key presses from start-up, and
read back over the accessibility bus, as a learner at the keyboard and a screen reader meet it."""
import pyatspi

from desktop import (DesktopTestCase, Drill, correct_answer, describe, focus_path, is_focused, key, long_running,
                     message, no_message, screenshot, settle, type_text, wait_for)
from xwindows import caption_width, dialog_of, windows_of

GOOD_JOB = "Good Job! You finished all 100 Problems"
TIME_UP = "Time is Up!!"
NO_TIME = "How long do you want to have to do 100 problems"
NO_TYPE = "Please select the type of problem you would like!!"


class KeysAndFocus(DesktopTestCase):

    def open_drill(self):
        """Starts the program and goes on from the title window with Enter, as a learner may."""
        program = self.start_program()
        title = program.window("Vivaruv")
        ok = program.button(title, "OK")
        wait_for(lambda: is_focused(ok), what="the focus on OK in the title window")
        key("Return")
        drill = Drill(program)
        problems = program.control(drill.window, pyatspi.ROLE_COMBO_BOX, "Problems")
        wait_for(lambda: is_focused(problems), what="the focus in the problem list of the drill window")
        return drill

    def start_run(self, drill, problem_downs=3):
        """Chooses from both lists with the keyboard (Multiplication by default, Two Minutes) and
        presses Alt+S."""
        key("alt+Down", *["Down"] * problem_downs, "Return", "Tab", "F4", "Down", "Return")
        settle(0.2)
        key("alt+s")
        wait_for(lambda: is_focused(drill.answer_box()), what="the focus in the answer box after Alt+S")

    def answer(self, drill, text):
        before = drill.score()
        type_text(text)
        key("Return")
        return wait_for(lambda: drill.score() != before and drill.score(), 5,
                        f"the answer {text!r} to be judged (the score stayed {before})")

    def drill_caption_width(self):
        """How wide the active drill window's caption is drawn, for its messages to match."""
        (drill,) = windows_of(self.program.process.pid)
        return caption_width(drill)

    def assert_message_caption_whole(self, whole, name):
        """The open message shows its whole caption under the window manager, as the drill window does."""
        box = wait_for(lambda: dialog_of(self.program.process.pid), what="the message's X window")
        settle(0.3)
        screenshot("message-" + name)
        self.assertEqual(caption_width(box), whole, "the message's caption is shortened")

    def assert_keys_press_nothing(self, drill, score):
        """Enter and Space after the end of a run press no button: the score stays on screen."""
        for pressed in ("Return", "space", "KP_Enter"):
            key(pressed)
            settle()
            self.assertFalse(self.program.ended(), f"{pressed} after the run ended closed the program")
            self.assertTrue(no_message(self.program), f"{pressed} after the run ended opened a message")
            self.assertEqual(drill.score(), score, f"{pressed} after the run ended changed the score")
            self.assertIsNone(drill.focused_control(),
                              f"after {pressed} the focus is on {describe(drill.focused_control())}")

    def test_title_window_to_drill_window_by_escape(self):
        program = self.start_program()
        program.window("Vivaruv")
        key("Escape")
        drill = Drill(program)
        self.assertEqual(describe(drill.focused_control()), 'combo box "Problems"')

    def test_lists_chosen_with_keyboard_start_at_their_first_items(self):
        drill = self.open_drill()
        # Addition and Two Minutes are the first items: opened, one Down reaches them.
        self.start_run(drill, problem_downs=1)
        self.assertEqual(drill.problem()[1], "plus", "the first item of the problem list is Addition")
        self.assertEqual(drill.clock(), "2 minutes left", "the first item of the time list is Two Minutes")

    def test_whole_run_by_keyboard_keeps_its_score(self):
        drill = self.open_drill()
        self.start_run(drill)
        whole = self.drill_caption_width()
        self.assertEqual(drill.score(), "0/0/100 100%")
        for answered in range(1, 100):
            self.assertEqual(self.answer(drill, str(correct_answer(drill.problem()))),
                             f"{answered}/0/{100 - answered} 100%")
        # The hundredth answer: one wrong, sent with Enter.
        type_text(str(correct_answer(drill.problem()) + 1))
        key("Return")
        self.assertEqual(message(self.program), ("Vivaruv", GOOD_JOB))
        self.assert_message_caption_whole(whole, "good-job")
        key("Return")
        wait_for(lambda: no_message(self.program), what="the message to close on Enter")
        final = wait_for(lambda: drill.score() == "99/1/0 99%" and drill.score(), 5, "the final score")
        self.assertIsNone(drill.focused_control(),
                          f"after the finish the focus is on {describe(drill.focused_control())}")
        screenshot("after-finish")
        self.assert_keys_press_nothing(drill, final)
        key("Tab")
        wait_for(lambda: describe(drill.focused_control()) == 'combo box "Problems"',
                 what="Tab to enter the tab order at the problem list")
        self.assertEqual(drill.score(), final)

    @long_running
    def test_time_up_keeps_the_score(self):
        drill = self.open_drill()
        self.start_run(drill)
        whole = self.drill_caption_width()
        self.answer(drill, str(correct_answer(drill.problem())))
        self.answer(drill, "0")
        type_text("1")
        # The two minutes run out while the learner is typing.
        self.assertEqual(message(self.program, timeout=130), ("Vivaruv", TIME_UP))
        self.assert_message_caption_whole(whole, "time-up")
        key("space")
        wait_for(lambda: no_message(self.program), what="the message to close on Space")
        settle()
        self.assertEqual(drill.score(), "1/1/98 50%")
        self.assertEqual(drill.clock(), "0 seconds left")
        self.assertIsNone(drill.focused_control(),
                          f"after time-up the focus is on {describe(drill.focused_control())}")
        screenshot("after-time-up")
        self.assert_keys_press_nothing(drill, "1/1/98 50%")
        key("Tab")
        wait_for(lambda: describe(drill.focused_control()) == 'push button "Start"',
                 what="Tab to enter the tab order at Start (the lists stay disabled)")

    def test_alt_keys_type_nothing_into_the_answer_box(self):
        drill = self.open_drill()
        self.start_run(drill)
        type_text("5")
        for pressed in ("alt+s", "alt+q", "alt+1", "alt+shift+q", "alt+space"):
            key(pressed)
            settle(0.2)
            if pressed == "alt+space":
                # The window manager's menu may open on Alt+Space; Escape closes it.
                key("Escape")
                settle(0.2)
            self.assertEqual(drill.answer_text(), "5", f"{pressed} typed into the answer box")
        self.assertEqual(drill.score(), "0/0/100 100%")
        # The access key of an enabled button still presses it.
        key("alt+c")
        wait_for(lambda: drill.score() == "0/1/99 0%", what="Alt+C to check the answer 5")

    def test_focus_goes_straight_to_its_place(self):
        drill = self.open_drill()
        key("alt+Down", "Down", "Return", "Tab", "F4", "Down", "Return")
        settle(0.2)
        cases = [
            ("alt+s", ['push button "Start"', 'text "Answer"']),
            ("alt+p", ['push button "Stop"', 'push button "Start"']),
            ("Return", ['text "Answer"']),
            ("Tab", ['push button "Exit"']),
            ("Tab", ['push button "Check"']),
            ("Tab", ['push button "Stop"']),
            ("space", ['push button "Start"']),
        ]
        for pressed, path in cases:
            settle(0.2)
            before = describe(drill.focused_control())
            self.program.focus_events.clear()
            key(pressed)
            wait_for(lambda: self.program.focus_events[-1:] == path[-1:], 3,
                     f"the focus on {path[-1]} after {pressed}")
            settle(0.2)
            seen = focus_path(self.program.focus_events, before)
            self.assertEqual(seen, path, f"from {before} the focus went through {seen} on {pressed}")

    def test_messages_close_with_enter_escape_and_space(self):
        drill = self.open_drill()
        key("Tab", "Tab")
        wait_for(lambda: describe(drill.focused_control()) == 'push button "Start"', what="Start focused")
        for closing in ("Return", "Escape", "space"):
            key("space")
            self.assertEqual(message(self.program), ("Vivaruv", NO_TIME))
            wait_for(lambda: describe(self.program.focused()) == 'push button "OK"',
                     what="the focus on the message's OK button")
            key(closing)
            self.assertEqual(message(self.program), ("Vivaruv", NO_TYPE),
                             f"{closing} did not close the first message")
            key(closing)
            wait_for(lambda: no_message(self.program), what=f"{closing} to close the second message")
            wait_for(lambda: describe(drill.focused_control()) == 'push button "Start"',
                     what=f"the focus back on Start after {closing}")
