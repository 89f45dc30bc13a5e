# SPDX-License-Identifier: MIT
"""Follows the keyboard focus of the program over AT-SPI, for the tests that
move it with real keys: which control has it (the program's focus reports,
or the focused state in the tree), Tab and Shift+Tab one step, a whole
round of Tab, and the focus ring on the screen."""
import subprocess
import time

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
