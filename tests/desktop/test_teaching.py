# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's options on a real desktop, with real keys: the settings window used with the keyboard
alone; the learners' window before the title window; a run without a clock whose answers are kept, the
right answer after a wrong one and the window that ends the run with the misses and the learner's grid;
and what Orca itself says of them, in English and in German. Screenshots of the windows in a light and a
dark theme, in English and in Arabic, land beside the others."""
import csv
import glob
import os
import pathlib
import re
import shutil
import tempfile
import unittest

import pyatspi

from desktop import (DesktopTestCase, descendants, fresh, is_focused, key, message, screenshot, settle,
                     type_text, wait_for)
from orca import Orca

QT6CT = pathlib.Path("/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so")
DARK = ("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n"
        "style=Fusion\n")


class TeachersHome:
    """A home, settings and data folder of the test's own."""

    def setUp(self):
        super().setUp()
        self.home = tempfile.mkdtemp(prefix="vivaruv-teaching-")
        self.addCleanup(shutil.rmtree, self.home, True)
        self.config = os.path.join(self.home, "config")
        self.data = os.path.join(self.home, "data")
        os.makedirs(os.path.join(self.config, "vivaruv"))

    def settings(self, text):
        with open(os.path.join(self.config, "vivaruv", "vivaruv.conf"), "w") as file:
            file.write(text)

    def env(self, **more):
        return dict(HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data,
                    XDG_CONFIG_DIRS=os.path.join(self.home, "etc"), **more)

    def answers(self):
        """The kept answers, as the export writes them."""
        exported = os.path.join(self.home, "answers.csv")
        self.assertEqual(os.system(f"env HOME={self.home} XDG_CONFIG_HOME={self.config} XDG_DATA_HOME={self.data} "
                                   f"'{os.environ['VIVARUV_PROGRAM']}' --export {exported} >/dev/null"), 0)
        with open(exported, encoding="utf-8-sig", newline="") as file:
            return list(csv.DictReader(file))

    def focus(self, role, name, tabs=40):
        """Tabs until the control of the role and name has the focus, as a keyboard user does."""
        for _ in range(tabs):
            focused = self.program.focused()
            if focused is not None and focused.getRole() == role and name in (focused.name, ""):
                if focused.name == name:
                    return focused
            key("Tab")
            settle(0.15)
        raise AssertionError(f"Tab never reached {name!r}; the focus is on {self.program.focused()}")


class Teaching(TeachersHome, DesktopTestCase):

    def test_settings_window_with_the_keyboard_alone(self):
        self.start_program("--settings", env=self.env())
        self.program.window("Vivaruv: settings for teachers and parents")
        screenshot("teaching-settings")
        self.focus(pyatspi.ROLE_CHECK_BOX, "Multiplication")
        key("space")
        self.focus(pyatspi.ROLE_TEXT, "Multiplication: First numbers")
        key("ctrl+a")
        type_text("7")
        self.focus(pyatspi.ROLE_RADIO_BUTTON, "Up to 100 problems against the clock, in the time the learner chooses")
        key("Down")
        self.focus(pyatspi.ROLE_SPIN_BUTTON, "Number of problems")
        self.focus(pyatspi.ROLE_CHECK_BOX, "Show the right answer after a wrong one")
        key("space")
        # A bad value is refused with a message, and nothing is written.
        self.focus(pyatspi.ROLE_TEXT, "Multiplication: Second numbers")
        key("ctrl+a")
        type_text("1-13")
        key("Return")
        caption, text = message(self.program, roles=(pyatspi.ROLE_ALERT,))
        self.assertIn("13 is not a number from 0 to 12", text)
        screenshot("teaching-settings-refused")
        key("Return")
        settle(0.5)
        self.assertFalse(os.path.exists(os.path.join(self.config, "vivaruv", "vivaruv.conf.lock")))
        key("ctrl+a")
        type_text("1-10")
        key("Return")
        wait_for(self.program.ended, 5, "the settings window to close")
        with open(os.path.join(self.config, "vivaruv", "vivaruv.conf")) as file:
            written = file.read()
        self.assertIn("Multiplication=7 1-10", written)
        self.assertIn("Problems=20", written)
        self.assertIn("ShowRightAnswer=true", written)

    def test_learner_picks_their_name_and_their_answers_are_kept(self):
        self.settings("[Facts]\nMultiplication=7 8\nBothOrders=false\n[Run]\nProblems=2\nShowRightAnswer=true\n"
                      "ReviewMisses=true\n[Records]\nKeep=true\nLearners=Ada,Ben,Chloé\n")
        self.start_program(env=self.env())
        learners = self.program.window("Vivaruv")
        names = [item.name for item in descendants(learners) if item.getRole() == pyatspi.ROLE_LIST_ITEM]
        self.assertEqual(names, ["Ada", "Ben", "Chloé"])
        screenshot("teaching-learners")
        key("Down")
        key("Return")
        # The title window, then the drill window by Return as ever.
        wait_for(lambda: any(button.name == "OK" for window in self.program.windows()
                             for button in descendants(window) if button.getRole() == pyatspi.ROLE_PUSH_BUTTON), 5,
                 "the title window")
        key("Return")
        settle(1)
        key("m")
        key("alt+s")
        settle(0.5)
        type_text("54")
        key("Return")
        settle(0.3)
        screenshot("teaching-right-answer")
        key("Return")  # takes the right answer away
        type_text("56")
        key("Return")
        self.assertIn("Good Job! You finished all 2 Problems", message(self.program)[1])
        key("Return")
        review = wait_for(lambda: next((window for window in self.program.windows()
                                        if any(table.getRole() == pyatspi.ROLE_TABLE for table in descendants(window))),
                                       None), 5, "the window that ends the run")
        screenshot("teaching-review")
        missed = [item.name for item in descendants(review) if item.getRole() == pyatspi.ROLE_LIST_ITEM]
        # Each item is named as a screen reader says it.
        self.assertEqual(missed, ["7 times 8 is 56"])
        grid = next(table for table in descendants(review) if table.getRole() == pyatspi.ROLE_TABLE)
        cells = [cell.name for cell in descendants(grid) if cell.getRole() == pyatspi.ROLE_TABLE_CELL]
        self.assertTrue(any(name.startswith("7 times 8: right, not yet quick; right once, wrong once") for name in cells),
                        cells[60:80])
        key("Escape")
        settle(0.5)
        rows = self.answers()
        self.assertEqual([(row["learner"], row["problem_type"], row["time_limit"], row["number1"], row["number2"],
                           row["expected"], row["answer"], row["correct"]) for row in rows],
                         [("Ben", "multiplication", "2p", "7", "8", "56", "54", "0"),
                          ("Ben", "multiplication", "2p", "7", "8", "56", "56", "1")])
        self.assertEqual(len({row["run_started"] for row in rows}), 1)
        self.assertTrue(all(re.fullmatch(r"\d+\.\d", row["seconds"]) for row in rows))

    def test_without_settings_nothing_is_written(self):
        self.start_program(env=self.env())
        key("Return")
        settle(1)
        key("m", "Tab", "Down", "alt+s")
        settle(0.5)
        type_text("1")
        key("Return")
        key("alt+p")
        settle(0.5)
        self.program.close()
        self.program = None
        left = [path for path in glob.glob(os.path.join(self.home, "**"), recursive=True, include_hidden=True)
                if os.path.isfile(path)]
        self.assertEqual(left, [])

    def progress_screenshots(self, language, theme):
        """The settings window's progress tab and the learner's end of run, as a teacher and a learner see
        them."""
        folder = os.path.join(self.home, "class")
        build = pathlib.Path(os.environ["VIVARUV_PROGRAM"]).parent
        classfolder = build / "benchmarks" / "classfolder"
        if not classfolder.exists():
            self.skipTest("the classfolder tool is not built")
        self.assertEqual(os.system(f"'{classfolder}' {folder} 6 40 30"), 0)
        self.settings(f"[Records]\nKeep=true\nFolder={folder}\n")
        env = self.env(LANG=language)
        if theme == "dark":
            qt6ct = os.path.join(self.home, "qt6ct")
            os.makedirs(os.path.join(qt6ct, "qt6ct"), exist_ok=True)
            with open(os.path.join(qt6ct, "qt6ct", "qt6ct.conf"), "w") as file:
                file.write(DARK)
            env.update(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=qt6ct)
            shutil.copytree(os.path.join(self.config, "vivaruv"), os.path.join(qt6ct, "vivaruv"), dirs_exist_ok=True)
        self.start_program("--settings", env=env)
        settle(2)
        key("ctrl+Tab", "ctrl+Tab")
        settle(1)
        key("shift+Tab", "Down")
        settle(1)
        screenshot(f"teaching-progress-{language.split('_')[0]}-{theme}")

    @unittest.skipUnless(QT6CT.exists(), "needs Debian's qt6ct")
    def test_progress_looked_at_in_light_and_dark_english_and_arabic(self):
        for language in ("C.UTF-8", "ar_EG.UTF-8"):
            for theme in ("light", "dark"):
                with self.subTest(language=language, theme=theme):
                    self.progress_screenshots(language, theme)
                    self.program.close()
                    self.program = None


# What Orca says of the right answer after a wrong one, of the window that ends the run and of the
# learner's grid, in English and German.
ORCA_WORDS = {
    "en": dict(env={"LANG": "C.UTF-8"}, wrong=r"Wrong\. 7 times 8 is 56\.", review=r"Practise these again",
               missed=r"7 times 8 is 56", practise="Practise them", problem=r"7 times 8",
               not_quite=r"Not quite: 7 times 8 is 56", cell=r"7 times 8: right, not yet quick"),
    "de": dict(env={"LANG": "de_DE.UTF-8"}, wrong=r"Falsch\. 7 mal 8 ist 56\.", review=r".",
               missed=r"7 mal 8 ist 56", practise=None, problem=r"7 mal 8",
               not_quite=r"7 mal 8 ist 56", cell=r"7 mal 8: richtig"),
}


class OrcaHearsTheTeaching(TeachersHome, DesktopTestCase):

    def setUp(self):
        super().setUp()
        self.orca = Orca()
        self.addCleanup(self.orca.close)

    def session(self, language):
        words = ORCA_WORDS[language]
        self.settings("[Facts]\nMultiplication=7 8\nBothOrders=false\n[Run]\nProblems=2\nShowRightAnswer=true\n"
                      "ReviewMisses=true\n[Records]\nKeep=true\n")
        self.start_program(env=self.env(**words["env"]))
        settle(1)
        key("Return")
        settle(1)
        key("Down")
        settle(0.3)
        # The first item of the problem list is addition, the third multiplication, in every language.
        key("Down", "Down")
        key("alt+s")
        settle(1)
        self.orca.mark()
        type_text("54")
        key("Return")
        self.orca.wait_for(words["wrong"])
        key("Return")  # takes the right answer away
        type_text("56")
        key("Return")
        settle(1)
        self.orca.mark()
        key("Return")  # the finish message
        said = self.orca.wait_for(words["missed"], 10)
        screenshot(f"teaching-orca-review-{language}")
        # The window that ends the run is heard with its list; practice goes on with the problem.
        self.assertTrue(any(re.search(words["review"], line) for line in said), said)
        self.orca.mark()
        key("Return")
        self.orca.wait_for(words["problem"])
        type_text("1")
        key("Return")
        self.orca.wait_for(words["not_quite"])
        type_text("56")
        key("Return")
        settle(1)
        # The learner's grid, read as a table cell by cell.
        self.orca.mark()
        key("shift+Tab")
        settle(0.5)
        # From 1 x 1 to 7 x 8.
        for _ in range(6):
            key("Down")
        for _ in range(7):
            key("Right")
        self.orca.wait_for(words["cell"], 15)

    def test_right_answer_and_review_in_english(self):
        self.session("en")

    def test_right_answer_and_review_in_german(self):
        self.session("de")
