#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The calculator and the tabs, operated and read the way a screen reader
does: AT-SPI actions in, accessible names out.

usage: calculator_test.py QUANTORA [Class.test_name]
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")


class CalculatorOverAtSpi(unittest.TestCase):
    def test_pressing_keys_calculates_and_the_display_reads_back(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.name_changes()  # start-up's own announcements
            for key in ("seven", "plus", "two"):
                session.press("push button", key)
            session.find("label", "7+2")
            session.find("label", "= 9")  # the live preview
            session.find("push button", "clear")  # "AC" turned "C"

            session.press("push button", "equals")
            # The finished calculation as one item, then the result, once:
            # the expression line (now "9" as well) is hidden.
            entry = "7 plus 2 equals 9"
            def display():
                return [text for text in session.labels() if text in (entry, "7+2", "= 9", "9")]
            session.wait_for(lambda: display() == [entry, "9"],
                             "the history and the result, got %s" % session.labels())
            # The result's changes reach a screen reader as name changes.
            changes = session.name_changes()
            self.assertIn("= 9", changes)
            self.assertIn("9", changes)

            # The entry's Press action takes its value back.
            session.press("push button", "plus")
            session.press("label", entry)
            session.find("label", "9+9")
            session.find("label", "= 18")

            # Its second action puts its expression back as the current one,
            # with its preview; Press stays first, the default.
            item = session.find("label", entry)
            actions = item.queryAction()
            names = [actions.getName(index) for index in range(actions.nActions)]
            self.assertEqual(names, ["Press", "Use expression"])
            actions.doAction(names.index("Use expression"))
            session.wait_for(lambda: "7+2" in session.labels() and "9+9" not in session.labels(),
                             "the expression back, got %s" % session.labels())
            session.find("label", "= 9")
            self.assertEqual(session.labels().count(entry), 1, "the history is unchanged")

            # Cleared, the history leaves the tree (the view keeps its item
            # for reuse, unseen).
            session.press("push button", "clear")
            session.press("push button", "all clear")
            session.wait_for(lambda: display() == [],
                             "no history once cleared, got %s" % session.labels())

    def test_pressing_a_tab_selects_it_in_both_layouts(self):
        with AtspiSession(QUANTORA) as session:
            for width in (980, 560):
                session.resize(width, 760)
                currency = session.press("page tab", "Currency")
                session.wait_for(lambda: session.is_selected(currency),
                                 f"Currency selected at width {width}")
                calculator = session.press("page tab", "Calculator")
                session.wait_for(lambda: session.is_selected(calculator),
                                 f"Calculator selected at width {width}")
                # The calculator's keys are shown and operable again.
                session.press("push button", "five")
                session.find("label", "5")
                session.press("push button", "clear")
                session.find("push button", "all clear")

    def test_copy_and_paste_through_the_desktop_clipboard(self):
        with AtspiSession(QUANTORA) as session:
            for key in ("six", "multiply", "seven"):
                session.press("push button", key)
            session.find("label", "= 42")
            session.type_keys("ctrl+c")
            session.wait_for(lambda: clipboard() == "42", "42 on the clipboard, got %r" % clipboard())

            session.press("push button", "clear")
            put_on_clipboard("Total: 1,000 \u00f7 8")
            session.type_keys("ctrl+v")
            session.find("label", "1000÷8")
            session.find("label", "= 125")
            session.type_keys("shift+Insert")  # pasted once more
            session.find("label", "1000÷81000÷8")


def clipboard():
    """The desktop clipboard's text, as another program reads it."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=10).stdout


def put_on_clipboard(text):
    """Puts text on the desktop clipboard, as another program does (xclip
    stays in the background to serve it)."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True,
                   timeout=10, check=True)


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
