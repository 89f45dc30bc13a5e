#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the Orca screen reader says while the program is used: the result
after "=", that the history was cleared, the tab and the page that open,
a converter's other row after a key, and the key that Tab reaches. Orca runs against the real program on a
private display and buses, its speech going to its debug log
(orca_session.py).

usage: orca_speech_test.py QUANTORA [Class.test_name]

Exits with 77 (skipped) when Orca or Speech Dispatcher is not installed.
With NUMBRIX_ORCA_TRANSCRIPT=FILE, every "SPEECH OUTPUT" line of the run is
written to FILE.
"""
import importlib.util
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from orca_session import OrcaSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")
SKIPPED = 77


def orca_missing():
    if shutil.which("speech-dispatcher") is None:
        return "speech-dispatcher"
    # Only looked up: importing Orca connects it to the accessibility bus.
    if importlib.util.find_spec("orca") is None:
        return "orca"
    return None


class OrcaSpeech(unittest.TestCase):
    def test_results_pages_and_the_other_row_are_spoken(self):
        with OrcaSession(QUANTORA) as session:
            try:
                self.speak_through_the_program(session)
            finally:
                transcript = os.environ.get("NUMBRIX_ORCA_TRANSCRIPT")
                if transcript:
                    with open(transcript, "w", encoding="utf-8") as out:
                        out.writelines(line + "\n" for line in session._log_lines()
                                       if "SPEECH OUTPUT" in line)

    def speak_through_the_program(self, session):
        # Typed keys; "+" as a key's action (Orca keeps the keypad's plus
        # for itself).
        session.mark()
        session.type_keys("2")
        session.press("push button", "plus")
        session.type_keys("2", "Return")
        said = session.wait_until_said("equals 4.")
        self.assertNotIn("layered pane.", said, "the result is spoken, not the focus")

        session.mark()
        session.press("push button", "clear")  # C keeps the history, the second clears it
        session.press("push button", "all clear")
        session.wait_until_said("history cleared.")

        session.mark()
        session.press("page tab", "Menu")
        session.wait_until_said("Menu.")
        session.mark()
        session.press("push button", "Length")
        page = session.find("panel", "Length")
        session.wait_until_said("Length.")

        # The other row as the page shows it: its value and its unit's name.
        session.mark()
        session.type_keys("5")
        texts = session.wait_for(
            lambda: (lambda t: t if len(t) >= 4 and t[0] == "5" else None)(session.labels(page)),
            "the first row to read 5")
        other_row = texts[2] + " " + texts[3] + "."
        said = session.wait_until_said(other_row)
        self.assertEqual(said.count(other_row), 1, "one utterance per key: %s" % said)

    def test_tab_walks_to_a_named_key_and_space_presses_it(self):
        with OrcaSession(QUANTORA) as session:
            session.find("push button", "seven")
            # Tab until Orca names the key: it speaks what the focus reaches.
            session.mark()
            for _ in range(40):
                session.type_keys("Tab")
                if any(line.startswith("seven") for line in session.settle(0.3)):
                    break
            said = session.said()
            self.assertIn("seven push button.", said, "Orca names the key Tab reaches")
            session.mark()
            session.type_keys("space")
            session.wait_for(lambda: "7" in session.labels(), "the display to read 7")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    missing = orca_missing()
    if missing:
        print(f"skipped: {missing} is not installed", file=sys.stderr)
        sys.exit(SKIPPED)
    atspi_session.main()
