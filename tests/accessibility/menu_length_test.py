#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Length converter end to end, over AT-SPI: open it from the Menu tab,
type on the keyboard, pick a unit in the picker, read both rows, go back and
reopen, and find the unit in the settings file after the program closes.

usage: menu_length_test.py QUANTORA
"""
import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = None
REGISTRY_LOG = "numbrix.controllers.registry.debug=true"


class MenuLength(unittest.TestCase):
    def rows(self, session):
        """What the Length page's two rows read: (unit button, value, unit name)
        each, or None while the page is not shown."""
        pages = session.all("panel", "Length")
        if len(pages) != 1:
            return None
        page = pages[0]
        texts = session.labels(page)[0:4]
        buttons = [node.name for node in session.all("push button", None, page)]
        # The row buttons come first ("5 Mile"), each followed by its unit button.
        units = [buttons[i + 1] for i, name in enumerate(buttons[:-1])
                 if len(texts) == 4 and name in (texts[0] + " " + texts[1],
                                                 texts[2] + " " + texts[3])]
        if len(units) != 2:
            return None
        return [units[0], texts[0], texts[1]], [units[1], texts[2], texts[3]]

    def open_length(self, session):
        session.press("push button", "Length")
        page = session.find("panel", "Length")
        session.find("push button", "Back", page)
        return page

    def wait_for_rows(self, session, expected, what):
        session.wait_for(lambda: self.rows(session) == expected,
                         "%s, got %s" % (what, self.rows(session)))

    def test_length_from_the_menu(self):
        with AtspiSession(QUANTORA, {"QT_LOGGING_RULES": REGISTRY_LOG}) as session:
            session.find("push button", "seven")
            self.assertNotIn("LengthController", session.stderr_text(),
                             "no converter exists before the menu is shown")

            session.press("page tab", "Menu")
            session.find("heading", "Converters")
            session.wait_for(lambda: "registered numbrix::LengthController"
                             in session.stderr_text(), "the menu to register the converters")

            page = self.open_length(session)
            session.type_keys("5")
            session.find("label", "5", page)

            session.press("push button", "km", page)
            session.find("heading", "Select Unit")
            session.press("push button", "Mile")
            session.wait_for(lambda: not session.all("heading", "Select Unit"),
                             "the picker to close")

            expected = (["mi", "5", "Mile"], ["m", "8046.72", "Meter"])
            self.wait_for_rows(session, expected, "both rows after the unit change")
            session.find("push button", "5 Mile", page)

            session.press("push button", "Back", page)
            session.find("heading", "Converters")
            session.wait_for(lambda: not session.all("panel", "Length"), "the page to close")
            self.open_length(session)
            self.wait_for_rows(session, expected, "the same rows after reopening")

            self.assertEqual(session.close_program(), 0, session.stderr_text())
            with open(os.path.join(session.documents, "numbrix.gs"), encoding="utf-8") as data:
                settings = json.load(data)
            self.assertEqual(settings.get("fromUnit"), "mi")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    unittest.main()
