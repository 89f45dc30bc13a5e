#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Title bars and page grounds as drawn, read from the screen's pixels of the
real program: every page with a title has a flat bar on #F6F7F9 with its
title centred in black; the legal pages' bar without a title is the same
bar; the bodies are #F6F7F9 except the linear converters' and the finance
menu's, which are white.

usage: page_look_test.py QUANTORA [Class.test_name]
"""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")
GREY = "#f6f7f9"
WHITE = "#ffffff"

# (tab, entry pressed there, the page's name, its body)
PAGES = [
    ("Settings", "FAQ", "FAQ", GREY),
    ("Settings", "Support", "Support", GREY),
    ("Settings", "About Us", "About Us", GREY),
    ("Menu", "Length", "Length", WHITE),
    ("Menu", "Temperature", "Temperature", GREY),
    ("Menu", "BMI", "BMI", GREY),
    ("Menu", "Discount", "Discount", GREY),
    ("Currency", "Currency", "Currency", GREY),
    ("Currency", "GST", "GST", GREY),
]


class PageLook(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.faults = []

    def check(self, condition, message):
        if not condition:
            self.faults.append(message)

    def check_title(self, session, panel, title, where):
        """The title's ink is black and centred on the panel, on the bar's
        #F6F7F9."""
        heading = session.find("heading", title, panel)
        px, py, pw, ph = session.box_of(panel)
        hx, hy, hw, hh = session.box_of(heading)
        screen = session.screen()
        ink = [(x, y) for y in range(hy, hy + hh) for x in range(hx, hx + hw)
               if sum(screen.rgb(x, y)) < 240]
        if not ink:
            self.faults.append(f"{where}: no title drawn in {(hx, hy, hw, hh)}")
            return
        left = min(x for x, _ in ink)
        right = max(x for x, _ in ink)
        centre, wanted = (left + right + 1) / 2, px + pw / 2
        self.check(abs(centre - wanted) <= 2,
                   f"{where}: the title's ink spans {left}..{right}, centred at {centre}, "
                   f"not on the bar's centre {wanted}")
        darkest = min(max(screen.rgb(x, y)) for x, y in ink)
        self.check(darkest <= 16, f"{where}: the title is not black (darkest {darkest})")
        height = max(y for _, y in ink) - min(y for _, y in ink) + 1
        self.check(16 <= height <= 30, f"{where}: the title's ink is {height} high")
        self.check_bar(screen, (px, py, pw, ph), hy + hh // 2, where)

    def check_bar(self, screen, box, middle, where):
        px, py, pw, ph = box
        for x in (px + 2, px + pw - 3):
            self.check(screen.pixel(x, middle) == GREY,
                       f"{where}: the bar is {screen.pixel(x, middle)} at ({x}, {middle})")

    def check_body(self, session, panel, colour, where):
        px, py, pw, ph = session.box_of(panel)
        found = session.screen().pixel(px + 4, py + ph - 4)
        self.check(found == colour, f"{where}: the body is {found}, not {colour}")

    def page(self, session, name):
        """The page once it has slid in: it covers the window."""
        window = session.window_box()
        return session.wait_for(
            lambda: next((panel for panel in session.all("panel", name)
                          if session.all("push button", "Back", panel)
                          and session.box_of(panel) == window), None),
            f"the {name} page")

    def close_page(self, session, name):
        session.press("push button", "Back")
        session.wait_for(lambda: not any(session.all("push button", "Back", panel)
                                         for panel in session.all("panel", name)),
                         f"the {name} page to close")

    def test_title_bars_and_grounds(self):
        env = {"NUMBRIX_PRIVACY_URL": "file:///nonexistent/numbrix/privacy.html"}
        if os.geteuid() == 0:
            env["QTWEBENGINE_CHROMIUM_FLAGS"] = "--no-sandbox"
        with AtspiSession(QUANTORA, env) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            settings = session.find("panel", "Settings")
            self.check_title(session, settings, "Settings", "the Settings tab")
            self.check_body(session, settings, GREY, "the Settings tab")

            session.press("page tab", "Currency")
            menu = session.find("panel", "Currency")
            session.find("heading", "Currency Tools", menu)
            self.check_body(session, menu, WHITE, "the finance menu")

            for tab, entry, name, body in PAGES:
                session.press("page tab", tab)
                session.press("push button", entry)
                page = self.page(session, name)
                self.check_title(session, page, name, f"the {name} page")
                self.check_body(session, page, body, f"the {name} page")
                self.close_page(session, name)

            session.press("page tab", "Settings")
            session.press("push button", "Privacy Policy")
            legal = self.page(session, "Privacy Policy")
            back = session.box_of(session.find("push button", "Back", legal))
            self.check_bar(session.screen(), session.box_of(legal), back[1] + back[3] // 2,
                           "the privacy policy")
            self.close_page(session, "Privacy Policy")

            session.resize(560, 760)
            self.check_title(session, session.find("panel", "Settings"), "Settings",
                             "the narrow Settings tab")
            session.press("push button", "FAQ")
            self.check_title(session, self.page(session, "FAQ"), "FAQ", "the narrow FAQ page")
            self.close_page(session, "FAQ")
            session.press("page tab", "Calculator")
            window = session.window_box()
            session.wait_for(lambda: any(session.box_of(panel) == window
                                         for panel in session.all("panel", "Calculator")),
                             "the calculator's page in view")
            x, y, width, height = window
            session.drag((x + 2, y + height // 2), (x + 320, y + height // 2))
            session.find("push button", "Privacy Policy")
            time.sleep(0.4)
            drawer = [panel for panel in session.all("panel", "Settings")
                      if session.box_of(panel)[2] < width]
            self.assertEqual(len(drawer), 1, "the drawer's settings")
            self.check_title(session, drawer[0], "Settings", "the settings drawer")

        self.assertEqual(self.faults, [])


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
