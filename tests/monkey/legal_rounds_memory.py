#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Privacy Policy opened and closed again and again in the real program on
X11, with the memory of the program and of the web engine's processes read
after each batch: shows whether what the web engine holds levels off after a
few openings or grows with each one.

The page is a small local file (no network needed). With --resize, the window
alternates between the wide and the narrow layout at each opening, as the
web view's drawing makes images by its size.

usage: legal_rounds_memory.py QUANTORA [--batches 10,30,60] [--resize]
           [--pause SECONDS] [--hidden-wait SECONDS]
Prints one line per batch: openings so far, RssAnon of the program, the heap
in use it logged as the last page opened, the sum of RssAnon of its
QtWebEngineProcess children (KiB), how many of them, and the program's
threads; then what the web engine's processes held while the last page was
shown.
"""
import argparse
import os
import re
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "accessibility"))
sys.path.insert(0, HERE)
from atspi_session import AtspiSession  # noqa: E402
from page_rounds_memory_test import PageRounds, rss_anon_kib  # noqa: E402

PAGE = """<!doctype html><html><head><title>Privacy</title></head><body>
<h1>Privacy Policy</h1><p>Your unit choices stay on this computer.</p>
<p style="height:3000px;background:linear-gradient(#fff,#ccd)">More text.</p>
</body></html>"""


HEAP_LINE = re.compile(r"opening \w+ with heap in use: (\d+) KiB")


def threads(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("Threads:"):
                return int(line.split()[1])
    return 0


def descendants(pid):
    """Every process below `pid`, from /proc."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", encoding="ascii") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                parents[int(entry)] = int(fields[1])
            except OSError:
                continue
    found, todo = [], [pid]
    while todo:
        parent = todo.pop()
        for child, its_parent in parents.items():
            if its_parent == parent:
                found.append(child)
                todo.append(child)
    return found


def web_engine_rss_kib(pid):
    total, count = 0, 0
    for child in descendants(pid):
        try:
            # By its command line: a page process renames itself.
            with open(f"/proc/{child}/cmdline", "rb") as cmdline:
                program = cmdline.read().split(b"\0")[0].split(b" ")[0]
            if program.endswith(b"QtWebEngineProcess"):
                total += rss_anon_kib(child)
                count += 1
        except (OSError, AssertionError) as error:
            print("process %d: %s" % (child, error), file=sys.stderr)
            continue
    return total, count


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("quantora")
    parser.add_argument("--batches", default="10,30,60")
    parser.add_argument("--resize", action="store_true")
    parser.add_argument("--pause", type=float, default=1.0,
                        help="seconds the page stays open")
    parser.add_argument("--hidden-wait", type=float, default=0.3,
                        help="seconds between closing and the next opening")
    args = parser.parse_args()
    batches = [int(n) for n in args.batches.split(",")]
    with tempfile.TemporaryDirectory() as folder:
        page = os.path.join(folder, "privacy.html")
        with open(page, "w", encoding="utf-8") as out:
            out.write(PAGE)
        env = {"NUMBRIX_PRIVACY_URL": "file://" + page,
               "QT_LOGGING_RULES": "numbrix.pages.memory.debug=true"}
        with AtspiSession(args.quantora, env) as session:
            session.find("push button", "seven", timeout=30)
            rounds = PageRounds(session)
            opened = 0
            started = time.monotonic()
            print("openings  RssAnon_KiB  heap_in_use_KiB  webengine_RssAnon_KiB  processes"
                  "  threads  seconds  (web engine while the page was shown: KiB, processes)",
                  flush=True)
            for until in batches:
                while opened < until:
                    if args.resize:
                        rounds.resize(*((560, 760) if opened % 2 else (980, 760)))
                    settings = rounds.tab("Settings")
                    rounds.press(rounds.button(settings, "Privacy Policy"))
                    page_node = rounds.page("Privacy Policy")
                    session.pump(args.pause)
                    shown = web_engine_rss_kib(rounds.pid)
                    rounds.close(page_node)
                    rounds.wait(lambda: not rounds.pages(), "the page to close")
                    session.pump(args.hidden_wait)
                    opened += 1
                session.pump(1.0)
                engine, count = web_engine_rss_kib(rounds.pid)
                heap = HEAP_LINE.findall(session.stderr_text())
                print("%8d  %11d  %15s  %21d  %9d  %7d  %7.0f  (%d, %d)"
                      % (opened, rss_anon_kib(rounds.pid), heap[-1] if heap else "?", engine,
                         count, threads(rounds.pid), time.monotonic() - started, *shown),
                      flush=True)
            session.close_program()


if __name__ == "__main__":
    main()
