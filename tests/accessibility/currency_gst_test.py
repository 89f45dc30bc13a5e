#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Currency tab end to end, over AT-SPI: open the currency converter,
type on the keyboard, read the three rows, pick EUR for the first row in the
picker, read again; reopen for the defaults; then the GST calculator with
1000 at 18 %.

usage: currency_gst_test.py QUANTORA
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = None

DEFAULTS = [("AUD", "$ 1 Australian Dollar"), ("BDT", "৳ 65.2695 Bangladeshi Taka"),
            ("BRL", "R$ 2.9641 Brazilian Real")]
TYPED_100 = [("AUD", "$ 100 Australian Dollar"), ("BDT", "৳ 6526.9461 Bangladeshi Taka"),
             ("BRL", "R$ 296.4072 Brazilian Real")]
EUR_100 = [("EUR", "€ 100 Euro"), ("BDT", "৳ 12674.4186 Bangladeshi Taka"),
           ("BRL", "R$ 575.5814 Brazilian Real")]


class CurrencyTab(unittest.TestCase):
    @staticmethod
    def page(session, title):
        """The shown page of that title: a panel with a back control (the
        menu is a panel named "Currency" too). Looked up afresh each time, as
        the page's parts appear while it is built."""
        return next((panel for panel in session.all("panel", title)
                     if session.all("push button", "Back", panel)), None)

    def rows(self, session):
        """(currency button, row) for each row: a row reads sign, amount and
        currency name, and its currency button ("Choose currency") follows it."""
        try:
            page = self.page(session, "Currency")
            if page is None:
                return None
            buttons = session.all("push button", None, page)
            return [(buttons[i + 1].name, buttons[i].name) for i in range(len(buttons) - 1)
                    if buttons[i + 1].description == "Choose currency"]
        except Exception:  # a part of the page went away meanwhile
            return None

    def wait_for_rows(self, session, expected, what):
        session.wait_for(lambda: self.rows(session) == expected,
                         "%s, got %s" % (what, self.rows(session)))

    def open_tool(self, session, tile):
        menu = session.find("panel", "Currency")
        session.find("heading", "Currency Tools", menu)
        session.press("push button", tile, menu)
        return session.wait_for(lambda: self.page(session, tile), "the %s page" % tile)

    @staticmethod
    def go_back(session):
        session.press("push button", "Back")
        session.find("heading", "Currency Tools")
        session.wait_for(lambda: not session.all("push button", "Back"), "the page to close")

    def test_currency_and_gst(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.press("page tab", "Currency")

            self.open_tool(session, "Currency")
            self.wait_for_rows(session, DEFAULTS, "the defaults")
            session.type_keys("1", "0", "0")
            self.wait_for_rows(session, TYPED_100, "the rows after typing 100")

            session.press("push button", "AUD", self.page(session, "Currency"))
            picker = session.find("dialog", "Select currency")
            field = session.find("text", "Search currency", picker)
            session.wait_for(lambda: field.getState().contains(session.pyatspi.STATE_FOCUSED),
                             "the search field to take the keys")
            session.type_keys("e", "u", "r")  # into the search field
            session.wait_for(lambda: not session.all("push button", "Australian Dollar AUD", picker),
                             "the list to narrow")
            session.press("push button", "Euro EUR", picker)
            session.wait_for(lambda: not session.all("dialog", "Select currency"),
                             "the picker to close")
            self.wait_for_rows(session, EUR_100, "the rows after choosing EUR")

            self.go_back(session)
            self.open_tool(session, "Currency")
            self.wait_for_rows(session, DEFAULTS, "the defaults of a new opening")
            self.go_back(session)

            self.open_tool(session, "GST")
            session.find("label", "CGST/SGST: 0")
            session.type_keys("1", "0", "0", "0")
            session.find("label", "1000")
            chip = session.press("push button", "18%")
            session.find("label", "1,180")
            session.find("label", "CGST/SGST: 90")
            checked = session.pyatspi.STATE_CHECKED
            session.wait_for(lambda: chip.getState().contains(checked), "18% to be checked")
            self.assertFalse(session.find("push button", "5%").getState().contains(checked))

            self.assertEqual(session.close_program(), 0, session.stderr_text())


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    unittest.main()
