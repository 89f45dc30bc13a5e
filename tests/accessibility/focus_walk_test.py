#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The keyboard's way through the screens, with real X key events (xdotool):
Tab visits every control a screen shows, each once, and comes back to where
it started, Shift+Tab walks the same way back, Space presses the focused
control, Escape closes the sheet on top and gives the focus back, and the
calculators still take their keys afterwards. What has the focus is read
over AT-SPI (focus_follow.py), as a screen reader follows it.

usage: focus_walk_test.py QUANTORA [Class.test_name]
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402
from focus_follow import (FocusEvents, assert_ring_on, identity, page_of,  # noqa: E402
                          press_tab, pressable, focused, tab_to, walk)

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")


class FocusWalk(unittest.TestCase):
    def assert_walks_every_control(self, session, within, what, both_ways=False):
        expected = pressable(session, within)
        visited = walk(session)
        self.assertEqual(len(visited), len(set(visited)),
                         f"{what}: a control visited twice in one round: {visited}")
        missing = [control for control in expected if control not in visited]
        self.assertEqual(missing, [], f"{what}: Tab never reached these")
        if not both_ways:
            return
        back = walk(session, backwards=True)
        self.assertEqual(sorted(back), sorted(visited), f"{what}: Shift+Tab visits the same")
        # The same round the other way: reversed, starting one step on.
        start = back.index(visited[0])
        self.assertEqual(list(reversed(back[start:] + back[:start])),
                         visited[1:] + visited[:1], f"{what}: Shift+Tab walks back")

    def test_calculator_every_key_and_tab_then_space_and_enter(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.focus_events = FocusEvents(session)
            session.resize(980, 760)
            self.assert_walks_every_control(session, session.app, "calculator",
                                            both_ways=True)
            seven = tab_to(session, "push button", "seven")
            assert_ring_on(self, session, seven, "seven")
            session.type_keys("space")
            tab_to(session, "push button", "plus")
            session.type_keys("space")
            # Typed digits and Enter keep their meaning with a key focused.
            session.type_keys("2", "Return")
            # The finished calculation, read as one history line.
            session.wait_for(lambda: "7 plus 2 equals 9" in session.labels(),
                             f"7+2 Enter to give 9, shown: {session.labels()}")
            # Space on a tab opens its screen.
            tab_to(session, "page tab", "Menu")
            session.type_keys("space")
            session.find("push button", "Length")

    def test_narrow_layout_keeps_to_the_page_in_view(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.focus_events = FocusEvents(session)
            session.resize(560, 760)
            # The menu's page stays built beside the calculator's.
            session.press("page tab", "Menu")
            session.find("push button", "Length")
            session.press("page tab", "Calculator")
            session.pump(0.6)
            self.assertEqual(press_tab(session).name, "Calculator",
                             "the floating tabs come first, as they are seen first")
            visited = walk(session)
            names = [name for _, name, _ in visited]
            self.assertNotIn("Length", names, "Tab left the page in view")
            self.assertEqual(len(visited), 4 + 20, f"the tabs and the keys: {names}")
            # The switch key pressed with Space: the other calculator's
            # switch key has the focus, and Tab goes on from there.
            tab_to(session, "push button", "switch to scientific calculator")
            session.type_keys("space")
            session.wait_for(lambda: (focused(session) is not None and
                                      focused(session).name == "switch to standard calculator"),
                             "the focus on the scientific calculator's switch key")
            self.assertEqual(press_tab(session).name, "e")

    def test_converter_sheet_closes_on_escape_and_gives_focus_back(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.focus_events = FocusEvents(session)
            session.resize(560, 760)
            session.press("page tab", "Menu")
            session.press("push button", "Length")
            page = page_of(session, "Length")
            session.pump(0.5)  # the page has slid in
            self.assert_walks_every_control(session, page, "length converter")
            unit = tab_to(session, "push button", "km")
            session.type_keys("space")
            sheet = session.find("dialog", "Select Unit")
            session.pump(0.4)
            inside = [identity(session, press_tab(session)) for _ in range(4)]
            sheet_controls = pressable(session, sheet)
            self.assertEqual([c for c in inside if c not in sheet_controls], [],
                             "Tab stays inside the sheet")
            session.type_keys("Escape")
            session.wait_for(lambda: not session.all("dialog", "Select Unit"),
                             "the sheet to close")
            session.wait_for(lambda: (lambda node: node is not None and identity(session, node)
                                      == identity(session, unit))(focused(session)),
                             "the focus back on the unit button")
            session.type_keys("5")
            session.wait_for(lambda: "5" in session.labels(page),
                             f"5 typed into the row, shown: {session.labels(page)}")
            # Enter chooses the focused entry of the sheet (outside the
            # calculator tab Enter presses, as Space does).
            session.type_keys("space")
            session.find("dialog", "Select Unit")
            session.pump(0.4)
            tab_to(session, "push button", "Meter")
            session.type_keys("Return")
            session.wait_for(lambda: not session.all("dialog", "Select Unit"),
                             "Enter to choose the entry and close the sheet")
            session.find("push button", "m", page)

    def test_settings_and_faq_walk_and_space_opens_an_answer(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.focus_events = FocusEvents(session)
            session.resize(980, 760)
            session.press("page tab", "Settings")
            session.find("push button", "FAQ")
            self.assert_walks_every_control(session, session.app, "settings")
            entry = tab_to(session, "push button", "FAQ")
            assert_ring_on(self, session, entry, "FAQ")
            session.type_keys("space")
            page = page_of(session, "FAQ")
            session.pump(0.5)
            self.assert_walks_every_control(session, page, "FAQ")
            labels = set(session.labels(page))
            question = tab_to(session, "push button", "Is my personal data safe with this app?")
            session.type_keys("space")
            session.wait_for(lambda: set(session.labels(page)) - labels,
                             f'"{question.name}" to show its answer')


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
