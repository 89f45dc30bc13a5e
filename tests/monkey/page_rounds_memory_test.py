#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every page opened and closed, round after round, in the real program on
X11: once the first rounds have built what every later one reuses, the
memory the program holds stays flat.

A round switches to the scientific calculator and back and calculates, opens
from the tools menu each of the eleven tools (typing into it and opening its
picker, BMI its result), the currency converter with its picker and the GST
calculator, the FAQ, Support and About pages, and in the narrow layout slides
out the settings drawer; each page is closed again with its back control.

Two figures after each round: the heap in use, which the program logs as a
page opens (numbrix.pages.memory; the Area converter's page is opened for
it), and RssAnon. The second also holds the
free memory the allocator keeps, which settles over a dozen rounds while the
first stays flat; a leak shows in both.

usage: page_rounds_memory_test.py QUANTORA [ROUNDS] [--part=K/N]

--part=K/N runs the K-th of N slices of a round's steps, each in a program of
its own, so that the rounds of every page are checked by N short runs (as
ctest does) instead of one long one.
"""
import os
import re
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "accessibility"))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = None
ROUNDS = 5
WARM_UP_ROUNDS = 2
TOOLS = ["Area", "BMI", "Data", "Discount", "Length", "Mass", "Number System", "Speed",
         "Temperature", "Time", "Volume"]
HEAP_LINE = re.compile(r"opening AreaConverterScreen with heap in use: (\d+) KiB")
PART = (1, 1)  # this part of the steps of a round, of how many
# What the measured rounds may add, in KiB, floor against floor: the least
# of the first two samples after the warm-up against the least of the last
# two. With its figure logged the program collects the script engine's
# garbage, so the figures no longer swing with its collections; what still
# grows in these rounds are caches still filling, 100 to 250 KiB over the
# span, levelling off after eight to ten rounds. A page kept open holds 260 to 870 KiB of heap, so a
# page left behind by each round adds twice that between the floors. Each
# round also adds two history lines (a line is bounded at 1 KiB elsewhere).
ALLOWED_HEAP_GROWTH_KIB = 384
# RssAnon also holds the allocator's free memory, which grew by up to
# 650 KiB across two rounds in runs of twenty while the heap in use stayed
# flat, and once stepped by 2.9 MiB on a loaded machine (a new arena, the
# heap flat): this catches only a gross leak; the heap in use is the measure.
ALLOWED_RSS_GROWTH_KIB = 4096


def rss_anon_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("RssAnon:"):
                return int(line.split()[1])
    raise AssertionError("no RssAnon for process %d" % pid)


def children(node):
    """`node`'s children; none once it is gone."""
    try:
        return [child for child in (node.getChildAtIndex(i) for i in range(node.childCount))
                if child is not None]
    except Exception:  # gone meanwhile
        return []


def named(nodes, role, name=None):
    found = []
    for node in nodes:
        try:
            if node.getRoleName() == role and (name is None or node.name == name):
                found.append(node)
        except Exception:  # gone meanwhile
            continue
    return found


class PageRounds:
    """Drives the rounds. Walking the accessible tree costs a D-Bus call per
    node, so the probes look where things are: pages are children of the
    window's content, sheets and dialogs further children of the window,
    and a page's controls are its own children."""

    def __init__(self, session):
        self.session = session
        self.pid = session.app_process.pid
        self.window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.pid)],
            capture_output=True, text=True, timeout=20, check=True).stdout.split()[0]

    # Looked up each time: the window's content is replaced once the page
    # stack takes the shell.
    @property
    def frame(self):
        return (children(self.session.app) or [None])[0]

    @property
    def content(self):
        return (children(self.frame) or [None])[0]

    def wait(self, probe, what, timeout=10):
        """`probe()` once it is true, polled often: most things it waits for
        take a frame or two."""
        deadline = time.monotonic() + timeout
        while True:
            found = probe()
            if found:
                return found
            if self.session.app_process.poll() is not None or time.monotonic() > deadline:
                return self.session.wait_for(probe, what, 0)  # reports why
            self.session.pump(0.02)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "15", *keys], timeout=20, check=True)

    def showing(self, node):
        try:
            return node.getState().contains(self.session.pyatspi.STATE_SHOWING)
        except Exception:  # gone meanwhile
            return False

    def pages(self):
        """The pages shown above the shell: panels of the content with a back
        control (the settings tab has one too, for the narrow layout's
        drawer)."""
        return [panel for panel in named(children(self.content), "panel")
                if panel.name != "Settings" and self.showing(panel)
                and named(children(panel), "push button", "Back")]

    def popups(self):
        return children(self.frame)[1:]

    def page(self, title):
        return self.wait(lambda: (named(self.pages(), "panel", title) or [None])[0],
                         "the page " + title)

    def press(self, node):
        actions = node.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        actions.doAction(names.index("Press"))

    def button(self, within, name):
        return self.wait(lambda: (self.session.all("push button", name, within) or [None])[0],
                         'push button "%s"' % name)

    def close(self, page):
        """Goes back from `page`; the next control pressed need not wait for
        its exit."""
        self.press(self.button(page, "Back"))

    def open_and_dismiss(self, control):
        """Opens a picker or a result with `control`, then closes it."""
        self.press(control)
        self.wait(self.popups, "a sheet or dialog")
        self.keys("Escape")
        self.wait(lambda: not self.popups(), "the sheet to close")

    def tool(self, within, tile, title, typed="5"):
        self.press(self.button(within, tile))
        page = self.page(title)
        self.keys(*typed)
        controls = self.session.all("push button", None, page)
        pickers = [node for node in controls if node.description.startswith("Choose")]
        for picker in pickers[:1]:
            self.open_and_dismiss(picker)
        for go in named(controls, "push button", "GO"):
            self.open_and_dismiss(go)
        self.close(page)

    def tab(self, name):
        session = self.session
        session.press("page tab", name)
        return self.wait(lambda: (named(children(self.content), "panel", name) or [None])[0],
                         "the tab " + name)

    def resize(self, width, height):
        subprocess.run(["xdotool", "windowsize", "--sync", self.window, str(width), str(height)],
                       timeout=20, check=True)
        self.session.pump(0.3)

    def drawer(self):
        """The narrow layout's drawer, slid out from the left edge and closed."""
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window],
                                  capture_output=True, text=True, timeout=10, check=True).stdout
        at = dict(line.split("=", 1) for line in geometry.split())
        x, y = int(at["X"]) + 2, int(at["Y"]) + int(at["HEIGHT"]) // 2
        moves = ["mousemove", str(x), str(y), "mousedown", "1"]
        for step in range(1, 11):
            moves += ["sleep", "0.02", "mousemove", str(x + 30 * step), str(y)]
        subprocess.run(["xdotool", *moves, "mouseup", "1"], timeout=20, check=True)
        self.wait(self.popups, "the drawer")
        self.keys("Escape")
        self.wait(lambda: not self.popups(), "the drawer to close")

    # -- the steps of a round, each ending where it started ------------------
    def calculator(self):
        calculator = self.tab("Calculator")
        self.press(self.button(calculator, "switch to scientific calculator"))
        self.press(self.button(calculator, "switch to standard calculator"))
        self.keys("1", "plus", "2", "Return")

    def menu_tool(self, tool):
        self.tool(self.tab("Menu"), tool, tool, "170" if tool == "BMI" else "5")

    def finance_tool(self, tool):
        self.tool(self.tab("Currency"), tool, tool)

    def settings_page(self, page):
        self.press(self.button(self.tab("Settings"), page))
        self.close(self.page(page))

    def narrow_drawer(self):
        self.tab("Calculator")
        self.resize(560, 760)
        self.drawer()
        self.resize(980, 760)

    def steps(self):
        """Every step of a round, in order, as (name, action)."""
        return ([("calculator", self.calculator)]
                + [(tool, lambda tool=tool: self.menu_tool(tool)) for tool in TOOLS]
                + [(tool, lambda tool=tool: self.finance_tool(tool)) for tool in ("Currency", "GST")]
                + [(page, lambda page=page: self.settings_page(page))
                   for page in ("FAQ", "Support", "About Us")]
                + [("drawer", self.narrow_drawer)])

    def round(self, steps):
        for _, step in steps:
            step()
        self.wait(lambda: not self.pages(), "the last page to close")
        # Closed pages are destroyed after their exit, the drawer slides in.
        self.session.pump(0.5)

    def heap_in_use_kib(self):
        """The heap in use as the program logs it when a page opens: the
        Area converter's page is opened and closed, and its figure read."""
        self.press(self.button(self.tab("Menu"), "Area"))
        self.close(self.page("Area"))
        self.wait(lambda: not self.pages(), "the Area page to close")
        return int(HEAP_LINE.findall(self.session.stderr_text())[-1])


def floor_growth(samples):
    """The least of the last two samples less the least of the first two."""
    return min(samples[-2:]) - min(samples[:2])


def part_of(steps, part):
    """The `part`[0]-th of `part`[1] nearly equal slices of `steps`."""
    index, count = part
    return steps[len(steps) * (index - 1) // count:len(steps) * index // count]


class PageRoundsMemory(unittest.TestCase):
    def test_memory_stays_flat_after_the_warm_up(self):
        # No web engine helper where it is looked for: the drawer sliding out
        # under the pointer may hover a legal page's entry, which would start
        # the web engine (tens of MiB of its own) in the middle of a round.
        env = {"QT_LOGGING_RULES": "numbrix.pages.memory.debug=true",
               "QTWEBENGINEPROCESS_PATH": "/nonexistent/QtWebEngineProcess"}
        with AtspiSession(QUANTORA, env) as session:
            session.find("push button", "seven", timeout=30)
            rounds = PageRounds(session)
            steps = part_of(rounds.steps(), PART)
            print("steps:", ", ".join(name for name, _ in steps), flush=True)
            rss, heap = [], []
            for done in range(ROUNDS):
                started = time.monotonic()
                rounds.round(steps)
                heap.append(rounds.heap_in_use_kib())
                rss.append(rss_anon_kib(rounds.pid))
                print("round %d: %.1f s, heap in use %d KiB, RssAnon %d KiB"
                      % (done + 1, time.monotonic() - started, heap[-1], rss[-1]), flush=True)
            self.assertEqual(session.close_program(), 0, session.stderr_text()[-3000:])

        heap_growth = floor_growth(heap[WARM_UP_ROUNDS - 1:])
        rss_growth = floor_growth(rss[WARM_UP_ROUNDS - 1:])
        print("after the warm-up: heap in use %+d KiB, RssAnon %+d KiB"
              % (heap_growth, rss_growth))
        self.assertLessEqual(heap_growth, ALLOWED_HEAP_GROWTH_KIB,
                             "heap in use after each round, KiB: %s" % heap)
        self.assertLessEqual(rss_growth, ALLOWED_RSS_GROWTH_KIB,
                             "RssAnon after each round, KiB: %s" % rss)


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    for argument in list(sys.argv[1:]):
        if argument.isdigit():
            ROUNDS = int(argument)
            sys.argv.remove(argument)
        elif re.fullmatch(r"--part=\d+/\d+", argument):
            PART = tuple(int(n) for n in argument.split("=")[1].split("/"))
            sys.argv.remove(argument)
    unittest.main()
