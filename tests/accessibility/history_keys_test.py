#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The calculator's history lines from the keyboard, with real X key events
(xdotool): Tab reaches the lines in sight after the tabs and before the
keys, Space or Enter on a line takes it back as a click does, the keys
still reach the calculator afterwards, and a long history costs no more
Tab stops than the lines on screen. What has the focus is read over
AT-SPI (focus_follow.py), as a screen reader follows it.

usage: history_keys_test.py QUANTORA [Class.test_name]
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402
from focus_follow import FocusEvents, assert_ring_on, press_tab, tab_to, walk  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")


class HistoryKeys(unittest.TestCase):
    def test_history_lines_take_their_line_back_on_space_and_enter(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.focus_events = FocusEvents(session)
            session.resize(980, 760)
            session.type_keys("7", "KP_Add", "2", "Return")
            session.wait_for(lambda: "7 plus 2 equals 9" in session.labels(),
                             f"7+2 Enter to give 9, shown: {session.labels()}")
            session.type_keys("3", "KP_Multiply")
            # The display's lines come after the tabs and before the keys.
            line = tab_to(session, "push button", "equals 9")
            assert_ring_on(self, session, line, "the result line")
            self.assertEqual(press_tab(session).name, "clear",
                             "the keys come after the history")
            press_tab(session, backwards=True)
            session.type_keys("space")
            session.wait_for(lambda: "3×9" in session.labels(),
                             f"Space to take 9 back after 3×, shown: {session.labels()}")
            # Enter on the expression line is the line's, not "=".
            self.assertEqual(press_tab(session, backwards=True).name, "7 plus 2")
            session.type_keys("Return")
            session.wait_for(lambda: "7+2" in session.labels(),
                             f"Enter to put 7+2 back, shown: {session.labels()}")
            self.assertNotIn("3 times 9 equals 27", session.labels())
            session.type_keys("1")
            session.wait_for(lambda: "7+21" in session.labels(),
                             f"a digit typed after it, shown: {session.labels()}")

    def test_a_long_history_costs_only_the_lines_in_sight(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.focus_events = FocusEvents(session)
            session.resize(560, 760)
            without_history = len(walk(session))
            calculations = 15
            for _ in range(calculations - 1):
                session.type_keys("1", "KP_Add", "1", "Return")
            # The keys are taken in order: the last one shown, all are.
            session.type_keys("2", "KP_Add", "2", "Return")
            session.wait_for(lambda: "2 plus 2 equals 4" in session.labels(),
                             f"{calculations} calculations in the history")
            session.pump(0.3)
            lines_visited = len(walk(session)) - without_history
            self.assertGreaterEqual(lines_visited, 2, "the newest lines are Tab stops")
            self.assertLess(lines_visited, calculations,
                            "Tab stops at the lines in sight, not at every line of the history")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
