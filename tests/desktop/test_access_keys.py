# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every access key of the title, information and drill windows pressed as a learner presses it: Alt
with the key of its letter, under a US keyboard layout and under the language's own layout (with the
US layout second, as such keyboards are set up), in the languages whose schools write another
alphabet, letters that a US layout lacks, or Latin letters on other keys (French, German). Each key
is read from the button as a screen reader finds it; each press must do its button's work.
VIVARUV_KEY_LANGUAGES names other languages to try, as "es ja".
"""
import os
import re
import subprocess

import pyatspi

from desktop import DesktopTestCase, descendants, fresh, is_focused, key, settle, wait_for

# Each language's own layout, as xkb names it.
LAYOUTS = {"ar": "ara", "he": "il", "hi": "in", "ja": "jp", "zh_CN": "cn", "ru": "ru", "uk": "ua", "de": "de",
           "fr": "fr", "es": "es", "it": "it", "nl": "nl", "pt_BR": "br", "pl": "pl", "sv": "se", "nb": "no",
           "nn": "no", "tr": "tr", "id": "us"}
LOCALES = {"ar": "ar_EG", "he": "he_IL", "hi": "hi_IN", "ja": "ja_JP", "zh_CN": "zh_CN", "ru": "ru_RU", "uk": "uk_UA",
           "de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT", "nl": "nl_NL", "pt_BR": "pt_BR", "pl": "pl_PL",
           "sv": "sv_SE", "nb": "nb_NO", "nn": "nn_NO", "tr": "tr_TR", "id": "id_ID"}
LANGUAGES = os.environ.get("VIVARUV_KEY_LANGUAGES", "ar he hi ru uk tr fr de").split()


def keycodes():
    """The keymap now: each keycode with its keysyms, the first group's first."""
    table = {}
    for line in subprocess.run(["xmodmap", "-pke"], check=True, capture_output=True, text=True).stdout.splitlines():
        match = re.match(r"keycode\s+(\d+) = (.*)", line)
        if match:
            table[int(match.group(1))] = match.group(2).split()
    return table


def set_layout(layouts):
    subprocess.run(["setxkbmap", "-layout", layouts], check=True)
    settle(0.3)


class AccessKeysWithRealKeys(DesktopTestCase):

    def physical(self, letter, us, now):
        """The key a learner presses for the letter. A layout that writes the letter has it where the
        keyboard shows it (the A of a French keyboard is where a US one has Q); in one without Latin
        letters, Qt takes the letter of the US layout beside it, so it is the key of a US keyboard."""
        letter = letter.lower()
        if any(symbols and symbols[0] == letter for symbols in now.values()):
            return letter
        code = next((code for code, symbols in us.items() if symbols and symbols[0] == letter), None)
        if code is None:
            raise AssertionError(f"the access key {letter!r} is not a key of a US keyboard")
        return now[code][0]

    def binding(self, button):
        """The letter Alt presses the button with, as a screen reader is told."""
        action = fresh(button).queryAction()
        for index in range(action.nActions):
            match = re.search(r"<Alt>(.)|Alt\+(.)", action.getKeyBinding(index))
            if match:
                return (match.group(1) or match.group(2)).lower()
        raise AssertionError(f"{button.name!r} tells no access key")

    def press(self, button, us, now):
        key("alt+" + self.physical(self.binding(button), us, now))

    def buttons(self, window):
        return {button.name: button for button in descendants(window) if button.getRole() == pyatspi.ROLE_PUSH_BUTTON}

    def try_keys(self, language, layouts):
        set_layout("us")
        us = keycodes()
        set_layout(layouts)
        now = keycodes()
        self.addCleanup(set_layout, "us")
        program = self.start_program(env={"LANG": LOCALES[language] + ".UTF-8"})
        windows = lambda: [w for w in program.windows() if fresh(w).getState().contains(pyatspi.STATE_SHOWING)]
        title = wait_for(lambda: next(iter(windows()), None), what="the title window")
        # About (the second button of the title window) opens the information window; its only button,
        # Back, brings a new title window.
        about = [b for b in descendants(title) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON][1]
        self.press(about, us, now)
        information = wait_for(lambda: next((w for w in windows() if w.getRole() != pyatspi.ROLE_DIALOG), None),
                               what="the information window after the About key")
        (back,) = [b for b in descendants(information) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.press(back, us, now)
        title = wait_for(lambda: next((w for w in windows() if w.getRole() == pyatspi.ROLE_DIALOG), None),
                         what="the title window after the Back key")
        settle(0.5)
        key("Return")
        drill = wait_for(lambda: next((w for w in windows() if any(
            c.getRole() == pyatspi.ROLE_COMBO_BOX for c in fresh(w))), None), what="the drill window")
        settle(0.5)
        # Both lists chosen with the keyboard; then Start, Check with no answer, Stop and Exit by their keys.
        key("Down", "Tab", "Down")
        buttons = [b for b in descendants(drill) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        stop, check, exit_, start = buttons
        answer = next(t for t in descendants(drill) if t.getRole() == pyatspi.ROLE_TEXT)
        self.press(start, us, now)
        wait_for(lambda: is_focused(answer), what=f"the run to start with the Start key in {language} ({layouts})")
        self.press(check, us, now)
        settle(0.3)
        self.assertTrue(is_focused(answer), "the Check key with no answer moved the focus")
        self.press(stop, us, now)
        wait_for(lambda: is_focused(start), what=f"the run to stop with the Stop key in {language} ({layouts})")
        self.press(exit_, us, now)
        wait_for(program.ended, what=f"the program to end with the Exit key in {language} ({layouts})")

    def test_every_access_key_under_both_layouts(self):
        for language in LANGUAGES:
            for layouts in ("us", LAYOUTS[language] + ",us"):
                with self.subTest(language=language, layouts=layouts):
                    try:
                        self.try_keys(language, layouts)
                    finally:
                        if self.program is not None:
                            self.program.close()
                            self.program = None
