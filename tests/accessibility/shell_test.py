#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The navigation shell end to end, with real keys, pointer drags and window
resizes on X11, read back over AT-SPI and from the screen's pixels:

- the keys reach the calculator again whenever an overlay over the shell
  closes (the narrow layout's drawer, a page, the display's menu);
- the selected tab's page stays exactly in place through any resize, also
  one made while a page slides in;
- the offline notice covers no control and hides what lies under it, in
  both layouts and on a page;
- the calculator's display keeps to its own box: below the floating tab bar,
  and inside the screen's margin.

usage: shell_test.py QUANTORA [Class.test_name]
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
BACKGROUND = "#f6f7f9"
NOTICE_CARD = "#d7d8d9"
NM_NAME = "org.freedesktop.NetworkManager"
NM_PATH = "/org/freedesktop/NetworkManager"


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class FakeNetworkManager:
    """NetworkManager's State and primary connection type on the session bus,
    which the program takes for its system bus; going offline is one
    PropertiesChanged signal, as when a cable is pulled."""

    INTROSPECTION = f"""<node><interface name="{NM_NAME}">
        <property name="State" type="u" access="read"/>
        <property name="PrimaryConnectionType" type="s" access="read"/>
    </interface></node>"""

    def __init__(self):
        self.asked = False
        self.connection = None

    def start(self, _address):
        from gi.repository import Gio, GLib
        self.GLib = GLib
        self.connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        info = Gio.DBusNodeInfo.new_for_xml(self.INTROSPECTION).interfaces[0]
        self.connection.register_object(NM_PATH, info, None, self._property, None)
        self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "RequestName",
                                  GLib.Variant("(su)", (NM_NAME, 4)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)

    def _property(self, _connection, _sender, _path, _interface, name):
        self.asked = True
        if name == "State":
            return self.GLib.Variant("u", 70)  # connected
        return self.GLib.Variant("s", "802-3-ethernet")

    def _state(self, state):
        GLib = self.GLib
        self.connection.emit_signal(None, NM_PATH, "org.freedesktop.DBus.Properties",
                                    "PropertiesChanged",
                                    GLib.Variant("(sa{sv}as)", (NM_NAME, {
                                        "State": GLib.Variant("u", state)}, [])))

    def go_offline(self):
        """Connected again for a moment, then offline: one notice."""
        self._state(70)
        self._state(20)


class Shell(unittest.TestCase):
    def window(self, session):
        return session.window_box()

    def keys_reach_the_calculator(self, session, digits, after):
        session.press("page tab", "Calculator")
        session.type_keys("Delete", *digits)
        session.wait_for(lambda: session.all("label", "".join(digits)),
                         f'"{"".join(digits)}" typed after {after}, got {session.labels()}')

    def open_drawer(self, session):
        x, y, width, height = self.window(session)
        session.drag((x + 2, y + height // 2), (x + 320, y + height // 2))
        session.find("push button", "Privacy Policy")

    def drawer_closed(self, session):
        session.wait_for(lambda: not session.all("push button", "Privacy Policy"),
                         "the drawer to close")

    def test_keys_reach_the_calculator_after_each_overlay_closes(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(560, 760)
            self.keys_reach_the_calculator(session, "12", "start-up")

            self.open_drawer(session)
            session.type_keys("Escape")
            self.drawer_closed(session)
            self.keys_reach_the_calculator(session, "23", "the drawer closed with Escape")

            self.open_drawer(session)
            x, y, width, height = self.window(session)
            session.click(x + width - 30, y + height // 2)  # beside the drawer
            self.drawer_closed(session)
            self.keys_reach_the_calculator(session, "34", "the drawer closed by a tap beside it")

            self.open_drawer(session)
            session.press("push button", "FAQ")
            session.find("panel", "FAQ")
            session.press("push button", "Back")
            session.wait_for(lambda: not session.all("panel", "FAQ"), "the FAQ to close")
            self.keys_reach_the_calculator(session, "45", "a page opened from the drawer")

            session.press("page tab", "Menu")
            session.press("push button", "Length")
            session.find("panel", "Length")
            session.type_keys("Escape")  # the page's own clear key, not a way out
            session.press("push button", "Back")
            session.wait_for(lambda: not session.all("panel", "Length"), "the page to close")
            self.keys_reach_the_calculator(session, "56", "a tool page")

            display = session.find("panel", "Display")
            cx, cy = session.centre_of(display)
            subprocess.run(["xdotool", "mousemove", "--sync", str(cx), str(cy), "click", "3"],
                           check=True)
            session.find("menu item", "Copy")
            session.type_keys("Escape")
            session.wait_for(lambda: not session.all("menu item", "Copy"), "the menu to close")
            self.keys_reach_the_calculator(session, "67", "the display's menu")

            session.resize(980, 760)
            self.keys_reach_the_calculator(session, "78", "widening the window")

    def page_in_place(self, session, tab):
        """The tab's page covers the window exactly; its panel when so."""
        window = self.window(session)

        def placed():
            panels = [panel for panel in session.all("panel", tab)
                      if session.box_of(panel) == window]
            return panels[0] if panels else None
        return session.wait_for(placed, f"the {tab} page at {window}, got "
                                f"{[session.box_of(p) for p in session.all('panel', tab)]}", 3)

    def test_the_selected_page_stays_in_place_through_resizes(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.press("page tab", "Currency")
            session.find("heading", "Currency Tools")
            for width in (420, 359, 500):
                session.resize(width, 760)
                self.page_in_place(session, "Currency")

            # A real tap on a tab, then a resize while its page slides in.
            session.click(*session.centre_of(session.find("page tab", "Menu")))
            self.page_in_place(session, "Menu")
            session.click(*session.centre_of(session.find("page tab", "Settings")))
            session.resize(600, 760, settle=0)
            self.page_in_place(session, "Settings")
            session.click(*session.centre_of(session.find("page tab", "Currency")))
            time.sleep(0.1)
            session.resize(540, 760, settle=0)
            self.page_in_place(session, "Currency")
            # And a swipe back to the menu.
            x, y, width, height = self.window(session)
            session.drag((x + width // 5, y + height - 40), (x + width - 20, y + height - 40))
            self.page_in_place(session, "Menu")
            self.assertTrue(session.is_selected(session.find("page tab", "Menu")))

    def notice_box(self, session):
        title = session.find("label", "No Internet")
        message = session.find("label", "Please check your connection")
        boxes = [session.box_of(title), session.box_of(message)]
        left = min(box[0] for box in boxes)
        top = min(box[1] for box in boxes)
        right = max(box[0] + box[2] for box in boxes)
        bottom = max(box[1] + box[3] for box in boxes)
        return left, top, right - left, bottom - top

    def notice_gone(self, session):
        session.wait_for(lambda: not session.all("label", "No Internet"),
                         "the notice to go", 5)

    def assert_notice_covers_nothing(self, session, where):
        session.wait_for(lambda: session.all("label", "No Internet"), f"{where}: the notice")
        notice = self.notice_box(session)
        window = self.window(session)
        self.assertTrue(window[0] <= notice[0] and notice[0] + notice[2] <= window[0] + window[2]
                        and window[1] <= notice[1]
                        and notice[1] + notice[3] <= window[1] + window[3],
                        f"{where}: the notice {notice} lies in the window {window}")
        covered = [(role, node.name, session.box_of(node))
                   for role in ("push button", "page tab")
                   for node in session.all(role) if overlaps(session.box_of(node), notice)]
        self.assertEqual(covered, [], f"{where}: the notice at {notice} covers these")
        # Readable: its card is opaque, whatever lies under it (the texts sit
        # 14 pixels inside the card).
        at = notice[0] - 7, notice[1] + notice[3] // 2
        session.wait_for(lambda: session.screen_pixel(*at) == NOTICE_CARD,
                         f"{where}: the notice's opaque card at {at}, got "
                         f"{session.screen_pixel(*at)}", 2)

    def test_the_offline_notice_covers_no_control(self):
        network = FakeNetworkManager()
        with AtspiSession(QUANTORA, on_bus=network.start, system_bus=True) as session:
            session.find("push button", "seven")
            session.resize(560, 760)
            session.wait_for(lambda: network.asked, "the program to ask NetworkManager", 10)
            network.go_offline()
            self.assert_notice_covers_nothing(session, "narrow, on the calculator")

            session.press("page tab", "Menu")
            session.find("heading", "Converters")
            self.page_in_place(session, "Menu")
            self.assert_notice_covers_nothing(session, "narrow, on the menu")

            session.press("push button", "Length")
            session.find("panel", "Length")
            self.notice_gone(session)
            network.go_offline()
            self.assert_notice_covers_nothing(session, "narrow, on a page")
            session.press("push button", "Back")
            session.wait_for(lambda: not session.all("panel", "Length"), "the page to close")

            session.resize(660, 760)
            session.press("page tab", "Calculator")
            self.notice_gone(session)
            network.go_offline()
            self.assert_notice_covers_nothing(session, "wide, beside the rail")

    def test_the_display_keeps_to_its_box(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(560, 760)
            for _ in range(12):
                session.type_keys("1", "2", "KP_Add", "3", "Return")
            session.find("label", "15")
            bar_bottom = max(y + height for x, y, width, height in
                             (session.box_of(tab) for tab in session.all("page tab")))
            display = session.box_of(session.find("panel", "Display"))
            self.assertGreaterEqual(display[1], bar_bottom,
                                    "the display starts below the floating tab bar")

            session.resize(980, 760)
            session.find("label", "15")
            window = self.window(session)
            display = session.box_of(session.find("panel", "Display"))
            self.assertEqual(display[1], window[1] + 15)
            screen = session.screen()
            band = {screen.pixel(x, y) for x in range(display[0], display[0] + display[2], 2)
                    for y in range(window[1], display[1])}
            self.assertEqual(band, {BACKGROUND}, "nothing drawn in the margin above the display")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
