#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The unit and currency pickers and the currency rows end to end, over
AT-SPI with real keys, wheel turns and resizes:

- a picker opens with the row's unit or currency in view, however far down
  the list it is;
- a search that matches nothing says so in the list;
- a right-to-left sign reads from the right: the Omani rial's closing full
  stop is its leftmost mark;
- when the rows do not fit (a low window) a scroll bar shows that there are
  more;
- while a search narrows the list, a screen reader walking it meets only
  the entries the search keeps, never one that is going or gone.

usage: pickers_test.py QUANTORA [Class.test_name]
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


def inside(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


class Pickers(unittest.TestCase):
    @staticmethod
    def page(session, title):
        return session.wait_for(
            lambda: next((panel for panel in session.all("panel", title)
                          if session.all("push button", "Back", panel)), None),
            f"the {title} page")

    def assert_in_view(self, session, role, name, dialog, what):
        entry = session.find(role, name, dialog)
        # (The sheet may still be sliding up.)
        session.wait_for(lambda: inside(session.box_of(entry), session.box_of(dialog)),
                         f"{what}: {session.box_of(entry)} in the sheet {session.box_of(dialog)}",
                         2)

    def closed(self, session, dialog_name):
        session.wait_for(lambda: not session.all("dialog", dialog_name), "the sheet to close")

    def test_unit_picker_opens_at_the_row_unit(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.press("page tab", "Menu")
            session.press("push button", "Length")
            length = self.page(session, "Length")
            session.press("push button", "km", length)
            sheet = session.find("dialog", "Select Unit")
            # The last unit lies far below the sheet: wheel down to it.
            x, y = session.centre_of(sheet)
            subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
            # Wheel until it is there: on a loaded machine the sheet may still be sliding
            # up, or the list may take a while to make the rows it scrolls to.
            for _ in range(20):
                subprocess.run(["xdotool", "click", "--repeat", "5", "--delay", "30", "5"],
                               check=True)
                session.pump(0.2)
                if session.all("push button", "Lunar distance", sheet):
                    break
            session.press("push button", "Lunar distance", sheet)
            self.closed(session, "Select Unit")

            session.press("push button", "ld", length)
            sheet = session.find("dialog", "Select Unit")
            self.assert_in_view(session, "push button", "Lunar distance", sheet,
                                "the row's unit, on reopening")

    def test_currency_picker_and_rows(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.press("page tab", "Currency")
            menu = session.find("panel", "Currency")
            session.press("push button", "Currency", menu)
            page = self.page(session, "Currency")

            session.press("push button", "AUD", page)
            picker = session.find("dialog", "Select currency")
            session.type_keys("v", "i", "e", "t")
            session.press("push button", "Vietnamese Dong VND", picker)
            self.closed(session, "Select currency")

            session.press("push button", "VND", page)
            picker = session.find("dialog", "Select currency")
            self.assert_in_view(session, "push button", "Vietnamese Dong VND", picker,
                                "the row's currency, the last of the list")

            session.type_keys("x", "y", "z")
            session.wait_for(lambda: not session.all("push button", "Vietnamese Dong VND",
                                                     picker), "the list to empty")
            self.assert_in_view(session, "label", "No currency found", picker,
                                "the search without a match")
            session.type_keys("BackSpace", "BackSpace", "BackSpace", "o", "m", "a")
            session.wait_for(lambda: not session.all("label", "No currency found"),
                             "the note to go with a match")
            session.press("push button", "Omani Rial OMR", picker)
            self.closed(session, "Select currency")

            # The sign reads from the right: reh, full stop, ain, full stop.
            sign = session.find("label", "\u0631.\u0639.", page)
            x, y, width, height = session.box_of(sign)
            screen = session.screen()
            columns = [[row for row in range(y, y + height) if sum(screen.rgb(column, row)) < 600]
                       for column in range(x, x + width)]
            marks = []  # runs of columns with ink, left to right
            for column, ink in enumerate(columns):
                if ink and (not marks or marks[-1]["last"] != column - 1):
                    marks.append({"first": column, "last": column, "rows": set(ink)})
                elif ink:
                    marks[-1]["last"] = column
                    marks[-1]["rows"].update(ink)
            self.assertGreaterEqual(len(marks), 2, f"the sign's marks: {marks}")
            leftmost = marks[0]
            self.assertLessEqual(leftmost["last"] - leftmost["first"], 5,
                                 "the leftmost mark is the closing full stop")
            self.assertLessEqual(max(leftmost["rows"]) - min(leftmost["rows"]), 5)

            # A low window: the third row is out of sight, and a scroll bar says so.
            self.assertEqual(session.all("scroll bar", None, page), [])
            session.resize(980, 520)
            session.find("scroll bar", None, page)
            session.resize(980, 760)
            session.wait_for(lambda: not session.all("scroll bar", None, page),
                             "no scroll bar when the rows fit")

    def test_narrowing_search_lists_only_kept_entries(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.press("page tab", "Currency")
            menu = session.find("panel", "Currency")
            session.press("push button", "Currency", menu)
            page = self.page(session, "Currency")
            session.press("push button", "AUD", page)
            picker = session.find("dialog", "Select currency")
            session.type_keys("v", "i", "e", "t")
            session.press("push button", "Vietnamese Dong VND", picker)
            self.closed(session, "Select currency")

            # Opened at the last currency, the list's end is in view, so each
            # key of the search drops the entries on screen and makes others.
            # The tree is walked without pause while the keys arrive: a walk
            # that meets a key halfway must still find every entry it was
            # given alive, and each one it finds shown must be kept by the
            # search as it was when the walk began (the search only grows).
            stale = []
            for _ in range(3):
                session.press("push button", "VND", page)
                picker = session.find("dialog", "Select currency")
                search = session.find("text", "Search currency", picker)
                session.find("push button", "Vietnamese Dong VND", picker)
                session.pump(1.0)  # the sheet has slid up
                typing = subprocess.Popen(["xdotool", "type", "--delay", "150", "euro"])
                try:
                    end = time.monotonic() + 1.5
                    while time.monotonic() < end:
                        query = search.queryText().getText(0, -1).lower()
                        for entry in session.all("push button", None, picker):
                            try:
                                name = entry.name
                                entry.queryComponent()
                            except NotImplementedError:
                                stale.append((query, "an entry gone"))
                                continue
                            if query not in name.lower():
                                stale.append((query, name))
                        session.pump(0.01)
                finally:
                    typing.wait(timeout=20)
                session.wait_for(lambda: search.queryText().getText(0, -1) == "euro",
                                 "the search typed")
                session.find("push button", "Euro EUR", picker)
                session.type_keys("Escape")
                self.closed(session, "Select currency")
            self.assertEqual(stale, [], "entries listed that the screen does not show")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
