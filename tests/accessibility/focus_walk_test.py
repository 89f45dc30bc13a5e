#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The keyboard's way through the screens, with real X key events (xdotool):
Tab visits every control a screen shows, each once, and comes back to where
it started, Shift+Tab walks the same way back, Space presses the focused
control, Escape closes the sheet on top and gives the focus back, and the
calculators still take their keys afterwards. What has the focus is read
over AT-SPI (the focused state), as a screen reader follows it.

usage: focus_walk_test.py QUANTORA [Class.test_name]
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")

ORANGE = (0xFF, 0x98, 0x00)


def identity(session, node):
    """A control as a person tells it apart: its role, name and place."""
    return (node.getRoleName(), node.name, session.box_of(node))


def pressable(session, within):
    """Every shown control below `within` that a person can press."""
    found = []
    for node in session._walk(within):
        try:
            state = node.getState()
            if not state.contains(session.pyatspi.STATE_SHOWING):
                continue
            actions = node.queryAction()
            names = [actions.getName(index) for index in range(actions.nActions)]
        except Exception:  # no actions, or gone meanwhile
            continue
        if "Press" in names:
            found.append(identity(session, node))
    return found


def focused(session):
    """The control with the keyboard focus: the innermost focused object (the
    focus scopes around it count as focused too)."""
    found = None
    for node in session._walk(session.app):
        try:
            if node.getState().contains(session.pyatspi.STATE_FOCUSED):
                found = node
        except Exception:
            continue
    return found


class FocusEvents:
    """The controls the program reports as newly focused, as a screen reader
    hears of them."""

    def __init__(self, session):
        from gi.repository import Atspi
        self.session = session
        self.focused = []
        self._listener = Atspi.EventListener.new(self._event)
        self._listener.register("object:state-changed:focused")

    def _event(self, event):
        try:
            if (event.detail1 == 1 and
                    event.source.get_process_id() == self.session.app_process.pid):
                self.focused.append(event.source)
        except Exception:  # gone meanwhile
            pass


def press_tab(session, backwards=False):
    """One Tab (or Shift+Tab) and the control the focus moved to, as the
    program reports it; read from the tree when no report came (the focus
    stayed where it was)."""
    events = session.focus_events
    session.pump(0.01)
    events.focused.clear()
    subprocess.run(["xdotool", "key", "shift+Tab" if backwards else "Tab"], check=True)
    deadline = time.monotonic() + 1.5
    while not events.focused and time.monotonic() < deadline:
        session.pump(0.01)
    return events.focused[-1] if events.focused else focused(session)


def walk(session, limit=80, backwards=False):
    """Tabs until the focus is back on the first control Tab reached; the
    controls visited, in order."""
    first = identity(session, press_tab(session, backwards))
    visited = [first]
    for _ in range(limit):
        now = identity(session, press_tab(session, backwards))
        if now == first:
            return visited
        visited.append(now)
    raise AssertionError(f"Tab did not come back to {first} in {limit} steps: {visited}")


def tab_to(session, role, name, limit=80):
    for _ in range(limit):
        node = press_tab(session)
        if node.getRoleName() == role and node.name == name:
            return node
    raise AssertionError(f'Tab never reached {role} "{name}"')


def page_of(session, title):
    """The open page titled `title` (the panel with a Back button)."""
    return session.wait_for(
        lambda: next((panel for panel in session.all("panel", title)
                      if session.all("push button", "Back", panel)), None),
        f"the {title} page")


def orange_across(session, node):
    """How many pixels of the theme's orange a line across the middle of the
    control shows (a little beyond its edges, where a key's ring may run)."""
    x, y, width, height = session.box_of(node)
    grab = session.screen()
    middle = y + height // 2
    return sum(1 for column in range(max(0, x - 6), min(grab.width, x + width + 6))
               if grab.rgb(column, middle) == ORANGE)


def assert_ring_on(test, session, node, what):
    """The ring shows on the focused control: its orange goes once the
    focus moves on (and comes back with it)."""
    with_ring = orange_across(session, node)
    press_tab(session)
    session.pump(0.2)
    without = orange_across(session, node)
    test.assertGreater(with_ring, without, f"the focus ring on {what}")
    press_tab(session, backwards=True)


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
            session.wait_for(lambda: "= 9" in session.labels(),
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
        rows |= set(session.labels(sheet))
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
            for row in ["×: *, Num *", "÷: /, Num /", "=: =, Enter, Num Enter, Num =",
                        "C: Esc", "AC: Delete", "Next control: Tab", "Press the control: Space"]:
                self.assertIn(row, calculator)
            # The sheet took no key from the calculator, and gave them back.
            session.type_keys("plus", "2", "Return")
            session.wait_for(lambda: "= 9" in session.labels(), "7+2 to give 9 after the sheet")
            self.assertIn("×: *, Num *", self.sheet_rows(session, "ctrl+shift+slash"))

            session.press("page tab", "Menu")
            session.press("push button", "BMI")
            page_of(session, "BMI")
            session.pump(0.5)
            bmi = self.sheet_rows(session, "F1")
            self.assertIn("AC: Delete, Esc", bmi)
            self.assertIn("GO: Enter, Num Enter", bmi)
            self.assertFalse([row for row in bmi if row.startswith("×")],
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


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
