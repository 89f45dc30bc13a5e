#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Settings tab end to end, over AT-SPI.

- The privacy policy with its address pointed at a local page: the web engine
  is not loaded until the page opens, the page is drawn in the web view, and
  the back control returns to the settings. Run as root (as these machines
  run), with nothing in the environment about Chromium's sandbox: the program
  starts the engine without it itself, instead of being ended by it.
- A web engine whose page process cannot start, or ends under a shown page:
  the page offers the browser, the program lives on, and the next opening
  gets a new view.
- The terms page at an address that does not load: the overlay goes.
- The FAQ: items 3 and 7 opened one after the other are both open.

usage: settings_pages_test.py QUANTORA [Class.test_name]
"""
import os
import shutil
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")
WEB_ENGINE = "libQt6WebEngineCore"
PAGE_COLOUR = "#3366cc"
TERMS_COLOUR = "#33aa55"
FAQ = [
    "How do I use the GST calculator?",
    "What units are included in the Number System converter?",
    "Is my personal data safe with this app?",
    "Does this app require an internet connection to work?",
    "Does the app track my BMI data over time?",
    "Will using this app consume a lot of storage or battery?",
    "How do I switch between different measurement units?",
    "Are there any hidden charges or subscription fees?",
    "How can I report a bug or suggest a new feature?",
]
ANSWER_3 = ("Yes, your privacy is our priority. The app runs locally on your device and does "
            "not collect, store, or share any of your personal data or calculation history.")
# What the tests must not inherit: they show what the program does itself.
SANDBOX_SETTINGS = {"QTWEBENGINE_CHROMIUM_FLAGS": None, "QTWEBENGINE_DISABLE_SANDBOX": None}
ANSWER_7 = ("Open the Menu module, select your desired category, and use the dropdown menus "
            "to choose the units you want to convert from and to.")


def page_processes(program_pid):
    """The web engine's page processes (renderers) among the program's
    descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", encoding="utf-8") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except (OSError, ValueError, IndexError):
                continue
    found, stack = [], [program_pid]
    while stack:
        for child in children.get(stack.pop(), []):
            stack.append(child)
            try:
                with open(f"/proc/{child}/cmdline", "rb") as cmdline:
                    if b"--type=renderer" in cmdline.read():
                        found.append(child)
            except OSError:
                continue
    return found


class SettingsPages(unittest.TestCase):
    def test_privacy_policy_draws_a_local_page(self):
        folder = tempfile.mkdtemp(prefix="numbrix-legal-")
        self.addCleanup(shutil.rmtree, folder, True)
        page = os.path.join(folder, "privacy.html")
        with open(page, "w", encoding="utf-8") as html:
            html.write(f'<html><body style="margin:0;background:{PAGE_COLOUR}"></body></html>')
        terms = os.path.join(folder, "terms.html")
        with open(terms, "w", encoding="utf-8") as html:
            html.write(f'<html><body style="margin:0;background:{TERMS_COLOUR}"></body></html>')
        env = dict(SANDBOX_SETTINGS, NUMBRIX_PRIVACY_URL="file://" + page,
                   NUMBRIX_TERMS_URL="file://" + terms)
        with AtspiSession(QUANTORA, env) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            session.find("push button", "Terms and Conditions")
            self.assertNotIn(WEB_ENGINE, session.program_maps(),
                             "the web engine must not load before a legal page opens")

            session.press("push button", "Privacy Policy")
            legal = session.find("panel", "Privacy Policy")
            session.find("push button", "Back", legal)
            x, y = session.centre_of(legal)
            session.wait_for(lambda: session.screen_pixel(x, y) == PAGE_COLOUR,
                             "the local page drawn in the web view", 60)
            self.assertIn(WEB_ENGINE, session.program_maps())

            session.press("push button", "Back", legal)
            session.wait_for(lambda: not session.all("panel", "Privacy Policy"),
                             "the page to close")
            session.find("push button", "Privacy Policy")
            # Opened again: drawn again, in the web view kept from the first.
            session.press("push button", "Privacy Policy")
            legal = session.find("panel", "Privacy Policy")
            session.wait_for(lambda: session.screen_pixel(x, y) == PAGE_COLOUR,
                             "the local page drawn again", 30)
            session.press("push button", "Back", legal)
            # The terms, another page: the kept view loads it.
            session.press("push button", "Terms and Conditions")
            legal = session.find("panel", "Terms and Conditions")
            session.wait_for(lambda: session.screen_pixel(x, y) == TERMS_COLOUR,
                             "the terms drawn in the kept view", 30)
            session.press("push button", "Back", legal)
            session.find("push button", "Privacy Policy")
            self.assertEqual(session.close_program(), 0, session.stderr_text())
            self.assertNotIn("Windows WebView error", session.stderr_text())
            self.assertNotIn("Running as root without --no-sandbox", session.stderr_text())

    def test_page_process_that_ends_is_replaced_at_the_next_opening(self):
        # The engine's page process ends under a shown page (a crash, the
        # system ending it): the page offers the browser; opened again, the
        # page gets a new view, which draws it.
        folder = tempfile.mkdtemp(prefix="numbrix-legal-")
        self.addCleanup(shutil.rmtree, folder, True)
        page = os.path.join(folder, "privacy.html")
        with open(page, "w", encoding="utf-8") as html:
            html.write(f'<html><body style="margin:0;background:{PAGE_COLOUR}"></body></html>')
        env = dict(SANDBOX_SETTINGS, NUMBRIX_PRIVACY_URL="file://" + page)
        with AtspiSession(QUANTORA, env) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            session.press("push button", "Privacy Policy")
            legal = session.find("panel", "Privacy Policy")
            x, y = session.centre_of(legal)
            session.wait_for(lambda: session.screen_pixel(x, y) == PAGE_COLOUR,
                             "the local page drawn", 60)
            renderers = page_processes(session.app_process.pid)
            self.assertTrue(renderers, "a page process of the program's")
            for pid in renderers:
                os.kill(pid, signal.SIGKILL)
            session.find("push button", "Open in Browser", legal, 20)
            session.press("push button", "Back", legal)
            session.press("push button", "Privacy Policy")
            legal = session.find("panel", "Privacy Policy")
            session.wait_for(lambda: session.screen_pixel(x, y) == PAGE_COLOUR,
                             "the page drawn in a new view", 60)
            self.assertFalse(session.all("push button", "Open in Browser", legal))
            self.assertEqual(session.close_program(), 0, session.stderr_text())

    def test_page_process_that_cannot_start_offers_the_browser(self):
        # The engine's helper runs, but ends at once: the page must not show
        # an empty view or wait, and the program must live on.
        env = dict(SANDBOX_SETTINGS, NUMBRIX_PRIVACY_URL="https://www.example.com/numbrix/privacy",
                   QTWEBENGINEPROCESS_PATH="/bin/false")
        with AtspiSession(QUANTORA, env) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            session.press("push button", "Privacy Policy")
            legal = session.find("panel", "Privacy Policy")
            session.find("label", "This page cannot be shown here.", legal, 30)
            session.find("push button", "Open in Browser", legal)
            self.assertFalse(session.all("progress bar", "Loading", legal))
            session.press("push button", "Back", legal)
            session.find("push button", "Privacy Policy")
            self.assertEqual(session.close_program(), 0, session.stderr_text())
            self.assertIn("Windows WebView error: the web engine's page process ended",
                          session.stderr_text())

    def test_page_that_fails_to_load_ends_the_wait(self):
        # The web view shows its own error page; the overlay must not wait
        # for ever, and there is no error message of ours.
        env = dict(SANDBOX_SETTINGS, NUMBRIX_TERMS_URL="file:///nonexistent/numbrix/terms.html")
        with AtspiSession(QUANTORA, env) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            session.press("push button", "Terms and Conditions")
            legal = session.find("panel", "Terms and Conditions")
            # The overlay may be gone before it can be seen (a missing file
            # fails at once); the QML tests see it from the first frame.
            session.wait_for(lambda: not session.all("progress bar", "Loading", legal),
                             "the loading overlay to go", 60)
            self.assertFalse(session.all("push button", "Open in Browser", legal),
                             "the web view shows its own error page")
            self.assertFalse(session.all("heading", "", legal), "no empty heading")
            session.press("push button", "Back", legal)
            session.find("push button", "Terms and Conditions")
            self.assertEqual(session.close_program(), 0, session.stderr_text())
            self.assertNotIn("Windows WebView error", session.stderr_text())

    def test_faq_items_three_and_seven_stay_open(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            session.press("push button", "FAQ")
            faq = session.find("panel", "FAQ")
            questions = [session.find("push button", q, faq) for q in FAQ]
            checked = session.pyatspi.STATE_CHECKED
            self.assertFalse(any(q.getState().contains(checked) for q in questions),
                             "all closed at first")

            session.press("push button", FAQ[2], faq)
            session.find("label", ANSWER_3, faq)
            session.press("push button", FAQ[6], faq)
            session.find("label", ANSWER_7, faq)

            states = [(q.getState().contains(checked), q.description) for q in questions]
            self.assertEqual(states, [(True, "expanded") if i in (2, 6) else (False, "collapsed")
                                      for i in range(9)])
            self.assertTrue(session.all("label", ANSWER_3, faq), "item 3 still open")
            self.assertEqual(session.close_program(), 0, session.stderr_text())


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
