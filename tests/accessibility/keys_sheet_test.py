#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""F1 and Ctrl+? list the keyboard's keys of the screen in view, from the
key tables the key handling reads, and a key's tooltip names the keyboard
key that types it there; real X key events and pointer moves (xdotool),
read back over AT-SPI.

usage: keys_sheet_test.py QUANTORA [Class.test_name]
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402
from focus_follow import page_of  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")


class KeysSheet(unittest.TestCase):
    """F1 lists the keys of the screen in view, from the key tables; a key's
    tooltip names the keyboard key that types it there."""

    def sheet_rows(self, session, key):
        session.type_keys(key)
        sheet = session.find("dialog", "Keyboard Keys")
        session.pump(0.3)
        rows = set(session.labels(sheet))
        session.type_keys("End")  # the rows below, scrolled into view
        session.pump(0.3)
        rows |= set(session.labels(sheet))  # as a screen reader names them
        session.type_keys("Escape")
        session.wait_for(lambda: not session.all("dialog", "Keyboard Keys"), "the sheet to close")
        return rows

    def tooltip_of(self, session, role, name):
        x, y = session.centre_of(session.find(role, name))
        window_x, window_y, _, _ = session.window_box()
        subprocess.run(["xdotool", "mousemove", "--sync", str(window_x + 300),
                        str(window_y + 100)], check=True)
        session.pump(0.2)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
        tip = session.find("tool tip", None, timeout=3)
        return tip.name

    def test_calculator_and_converter_sheets_list_their_own_keys(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(980, 760)
            session.type_keys("7")
            calculator = self.sheet_rows(session, "F1")
            for row in ["multiply: *, Num *", "divide: /, Num /",
                        "equals: =, Enter, Num Enter, Num =", "clear: Esc", "all clear: Delete",
                        "Next control: Tab", "Press the control: Space"]:
                self.assertIn(row, calculator)
            # The sheet took no key from the calculator, and gave them back.
            session.type_keys("plus", "2", "Return")
            session.wait_for(lambda: "7 plus 2 equals 9" in session.labels(),
                             "7+2 to give 9 after the sheet")
            self.assertIn("multiply: *, Num *", self.sheet_rows(session, "ctrl+shift+slash"))

            session.press("page tab", "Menu")
            session.press("push button", "BMI")
            page_of(session, "BMI")
            session.pump(0.5)
            bmi = self.sheet_rows(session, "F1")
            self.assertIn("all clear: Delete, Esc", bmi)
            self.assertIn("GO: Enter, Num Enter", bmi)
            self.assertFalse([row for row in bmi if row.startswith("multiply")],
                             "no calculator operators on a converter")
            # Enter is the screen's own here, so the sheet offers Space alone.
            self.assertIn("Press the control: Space", bmi)

    def test_a_key_tooltip_names_its_keyboard_key(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(980, 760)
            self.assertEqual(self.tooltip_of(session, "push button", "multiply"),
                             "Keyboard: *")
            session.type_keys("Escape")
            session.wait_for(lambda: not session.all("tool tip"), "a key press to hide the tip")
            # Escape presses the clear key whatever it shows ("AC" or "C").
            self.assertEqual(self.tooltip_of(session, "push button", "all clear"),
                             "Keyboard: Esc")
            self.assertEqual(self.tooltip_of(session, "push button", "equals"),
                             "Keyboard: =, Enter")
            # A converter's keypad names what its own listener takes.
            session.press("page tab", "Menu")
            session.press("push button", "Length")
            page_of(session, "Length")
            session.pump(0.5)
            self.assertEqual(self.tooltip_of(session, "push button", "all clear"),
                             "Keyboard: Delete, Esc")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
