#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tool pages as a screen reader and a careful eye meet them, over AT-SPI:

- the BMI result's six categories all lie inside the dialog (or a scroll bar
  says the line goes on);
- the number-system keypad names its hex digit "C" as a letter, and its
  dimmed keys are reported disabled;
- the discount page reads its final price once.

usage: tool_details_test.py QUANTORA [Class.test_name]
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")
CATEGORIES = ["Underweight", "Normal", "Overweight", "Obese I", "Obese II", "Obese III"]


def inside(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


class ToolDetails(unittest.TestCase):
    @staticmethod
    def open_tool(session, title):
        """The tool's page once it has slid in (it covers the window)."""
        session.press("page tab", "Menu")
        session.press("push button", title)
        window = session.window_box()
        return session.wait_for(
            lambda: next((panel for panel in session.all("panel", title)
                          if session.all("push button", "Back", panel)
                          and session.box_of(panel) == window), None),
            f"the {title} page")

    @staticmethod
    def close_tool(session, title):
        session.press("push button", "Back")
        session.wait_for(lambda: not any(session.all("push button", "Back", panel)
                                         for panel in session.all("panel", title)),
                         f"the {title} page to close")

    def test_bmi_categories_fit_the_dialog(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(560, 760)  # the narrowest dialog the window allows
            # 127 kg at 170 cm: Obese III, the last category, is the current one.
            for weight, height in (("70", "175"), ("127", "170")):
                page = self.open_tool(session, "BMI")
                session.type_keys("Delete")
                session.press("push button", "0 Kilograms", page)
                session.type_keys(*weight)
                session.press("push button", "0 Centimeters", page)
                session.type_keys(*height, "Return")
                dialog = session.find("dialog", "BMI result")

                def cut():
                    """The labels the dialog cuts off (it grows as it opens)."""
                    box = session.box_of(dialog)
                    return {name: session.box_of(session.find("label", name, dialog))
                            for name in CATEGORIES
                            if not inside(session.box_of(session.find("label", name, dialog)),
                                          box)}
                session.wait_for(lambda: not cut() or session.all("scroll bar", None, dialog),
                                 f"every category inside the dialog {session.box_of(dialog)}, "
                                 f"or a scroll bar; cut: {cut()}", 3)
                session.type_keys("Escape")
                session.wait_for(lambda: not session.all("dialog", "BMI result"),
                                 "the dialog to close")
                self.close_tool(session, "BMI")

    def test_number_keys_and_discount_read_as_meant(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            page = self.open_tool(session, "Number System")
            names = [node.name for node in session.all("push button", None, page)]
            self.assertIn("C", names, "the hex digit C")
            self.assertNotIn("clear", names)
            enabled = session.pyatspi.STATE_ENABLED
            sensitive = session.pyatspi.STATE_SENSITIVE
            states = {name: (session.find("push button", name, page).getState().contains(enabled),
                             session.find("push button", name, page).getState().contains(sensitive))
                      for name in ("seven", "eight", "nine", "C", "F", "all clear")}
            # The first row is octal: 8, 9 and the letters are no digits of it.
            self.assertEqual(states, {"seven": (True, True), "eight": (False, False),
                                      "nine": (False, False), "C": (False, False),
                                      "F": (False, False), "all clear": (True, True)})
            self.close_tool(session, "Number System")

            page = self.open_tool(session, "Discount")

            def read():
                return [node.name for role in ("label", "heading", "push button")
                        for node in session.all(role, None, page) if "Final Price" in node.name]
            session.find("label", "You save: 0", page)
            self.assertEqual(read(), ["Final Price 0"])


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
