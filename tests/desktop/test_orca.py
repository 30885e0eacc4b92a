# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader itself says through a whole session, in English and in German: the
information window, both lists chosen with the keyboard, a run with right, wrong and empty answers,
Where Am I, Stop, and a run to time-up. Orca's transcript of each session lands beside the screenshots.
"""
import os
import re

import pyatspi

from desktop import SHOTS, DesktopTestCase, descendants, fresh, key, long_running, settle, type_text, wait_for
from orca import Orca

# What the learner hears, per language: the program's own words, as the translations have them.
LANGUAGES = {
    "en": dict(
        env={"LANG": "C.UTF-8"}, about_key="alt+a", stop_key="alt+p",
        title="Vivaruv", information="About Vivaruv", thanks="Thanks for downloading this program",
        # The problem list in its language's order, as heard: its first item, and the third, which the run takes.
        problems="Problems", times="Time", first_item="Addition", third_item="Multiplication", two="Two Minutes", three="Three Minutes",
        operations={"plus": int.__add__, "minus": int.__sub__, "times": int.__mul__,
                    "divided by": int.__floordiv__},
        correct="Correct.", wrong="Wrong.", empty="Type an answer first.",
        left=r"^\d+ (times|plus|minus|divided by) \d+\. (2 minutes|1 minute \d+ seconds) left\.$", score=r"Correct: 1\. Wrong: 1\. Percent correct: 50\.",
        stopped=r"Stopped\. Correct: 1\. Wrong: 1\. Percent correct: 50\.",
        one_minute="1 minute left", thirty="30 seconds left", ten="10 seconds left",
        time_up_message="Time is Up!!", time_up=r"Time is up\. Correct: 0\. Wrong: 0\. Percent correct: 100\."),
    "de": dict(
        env={"LANG": "de_DE.UTF-8"}, about_key="alt+i", stop_key="alt+o",
        title="Vivaruv", information="Über Vivaruv", thanks="Danke fürs Herunterladen!",
        problems="Aufgaben", times="Zeit", first_item="Plus-Aufgaben", third_item="Mal-Aufgaben", two="Zwei Minuten", three="Drei Minuten",
        operations={"plus": int.__add__, "minus": int.__sub__, "mal": int.__mul__,
                    "geteilt durch": int.__floordiv__},
        correct="Richtig.", wrong="Falsch.", empty="Schreib zuerst eine Antwort.",
        left=r"^\d+ (mal|plus|minus|geteilt durch) \d+\. Noch (2 Minuten|eine Minute und \d+ Sekunden)\.$", score=r"Richtig: 1\. Falsch: 1\. Prozent richtig: 50\.",
        stopped=r"Angehalten\. Richtig: 1\. Falsch: 1\. Prozent richtig: 50\.",
        one_minute="Noch eine Minute.", thirty="Noch 30 Sekunden.", ten="Noch 10 Sekunden.",
        time_up_message="Die Zeit ist um!", time_up=r"Die Zeit ist um\. Richtig: 0\. Falsch: 0\. Prozent richtig: 100\."),
}


# A session waits out a whole run's two minutes, and needs Orca.
@long_running
class OrcaSession(DesktopTestCase):

    def setUp(self):
        super().setUp()
        self.orca = Orca()
        self.transcript = []
        self.language = None
        self.addCleanup(self.close_orca)

    def close_orca(self):
        log = None
        if SHOTS and self.language:
            os.makedirs(SHOTS, exist_ok=True)
            log = os.path.join(SHOTS, f"orca-debug-{self.language}.out")
        self.orca.close(log)

    def hear(self, what, pattern, timeout=10.0):
        """Waits for Orca to say the pattern; keeps all it said for the transcript."""
        self.transcript.append(f"## {what}")
        try:
            said = self.orca.wait_for(pattern, timeout)
        except AssertionError:
            self.transcript += self.orca.said(0)
            raise
        self.orca.mark(at_end=False)
        self.transcript += said
        return said

    def right_answer(self, drill, words):
        """The answer to the problem on display, read in the language."""
        operations = "|".join(map(re.escape, words["operations"]))
        pattern = re.compile(rf"(\d+) ({operations}) (\d+)")
        for accessible in descendants(drill):
            if accessible.getRole() == pyatspi.ROLE_LABEL:
                match = pattern.fullmatch(fresh(accessible).name)
                if match:
                    a, operation, b = match.groups()
                    return words["operations"][operation](int(a), int(b))
        raise AssertionError("no problem on display")

    def session(self, language):
        self.language = language
        words = LANGUAGES[language]
        program = self.start_program(env=words["env"])
        program.window(words["title"])
        settle(1)
        self.orca.mark()

        # The information window: its name and its text as it opens, then Back.
        key(words["about_key"])
        said = self.hear("information window", re.escape(words["thanks"]))
        self.assertTrue(any(line.startswith(words["information"]) for line in said), said)
        self.assertFalse(any("Form2" in line for line in said), said)
        key("Return")
        program.window(words["title"])
        settle(1)
        self.orca.mark()
        key("Return")
        drill = wait_for(lambda: next((window for window in program.windows() if any(
            child is not None and child.getRole() == pyatspi.ROLE_COMBO_BOX for child in fresh(window))), None), 5,
            "the drill window")
        self.hear("drill window", rf"^{words['problems']} combo box")

        # The problem list opened: each item as it becomes current, from the first Down on; the chosen
        # item with the list once it is closed.
        key("alt+Down")
        settle(0.5)
        key("Down")
        self.hear("first Down in the opened list", rf"^{words['first_item']}")
        key("Down", "Down")
        self.hear("two more Downs", rf"^{words['third_item']}")
        key("Return")
        self.hear("the list closed", re.escape(words["third_item"]))
        # Tab to the blank time list; its arrow keys say each item chosen.
        key("Tab")
        self.hear("time list", rf"^{words['times']} combo box")
        key("Down")
        self.hear("Down on the closed list", re.escape(words["two"]))
        key("Down")
        self.hear("Down again", re.escape(words["three"]))
        key("Up")
        self.hear("Up", re.escape(words["two"]))
        # A letter chooses the next item that begins with it.
        key(words["three"][0].lower())
        said = self.hear("a letter", re.escape(words["three"]))
        self.assertNotIn("List with 7 items", " ".join(said))
        key("Up")
        self.hear("Up", re.escape(words["two"]))
        key("shift+Tab")
        said = self.hear("back to the problem list", rf"^{words['problems']} combo box")
        self.assertTrue(any(words["third_item"] in line for line in said), said)

        # A run: the first problem with the focus in the answer box, then right, wrong and empty answers.
        key("alt+s")
        self.hear("Start", words["left"])
        first = self.right_answer(drill, words)
        type_text(str(first))
        key("Return")
        said = self.hear("a right answer", re.escape(words["correct"]) + r" \d+ ")
        self.assertEqual(sum(words["correct"] in line for line in said), 1, said)
        type_text(str(self.right_answer(drill, words) + 1))
        key("Return")
        said = self.hear("a wrong answer", re.escape(words["wrong"]) + r" \d+ ")
        self.assertEqual(sum(words["wrong"] in line for line in said), 1, said)
        key("Return")
        self.hear("an empty answer", re.escape(words["empty"]))
        # Where Am I in the answer box: the time left and the score, without leaving it.
        key("KP_Enter")
        self.hear("Where Am I", words["score"])
        key(words["stop_key"])
        self.hear("Stop", words["stopped"])

        # A run to time-up: the clock at its moments, the message, then the score.
        key("alt+s")
        self.hear("Start again", words["left"])
        self.hear("a minute left", re.escape(words["one_minute"]), timeout=70)
        self.hear("thirty seconds left", re.escape(words["thirty"]), timeout=35)
        self.hear("ten seconds left", re.escape(words["ten"]), timeout=25)
        self.hear("time-up message", re.escape(words["time_up_message"]), timeout=15)
        key("Return")
        self.hear("message closed", words["time_up"])

    def save_transcript(self, language):
        text = "\n".join(self.transcript) + "\n"
        print(f"\nOrca's transcript ({language}):\n" + text)
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            with open(os.path.join(SHOTS, f"orca-transcript-{language}.txt"), "w") as file:
                file.write(text)

    def test_whole_session_in_english(self):
        try:
            self.session("en")
        finally:
            self.save_transcript("en")

    def test_whole_session_in_german(self):
        try:
            self.session("de")
        finally:
            self.save_transcript("de")

