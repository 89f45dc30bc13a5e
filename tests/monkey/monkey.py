#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A seeded random user for the real program, with a memory curve.

Starts quantora on a private X display with a D-Bus session and the
accessibility bus (atspi_session.py), then, until the time is up, picks
actions at random: switching tabs, pressing any shown control (tool pages,
pickers, sheets, dialogs, settings and information pages, FAQ items),
going back, resizing across the layouts' breakpoints, typing real keys,
copying and pasting through the clipboard, the display's Copy/Paste menu,
clicks, swipes and the narrow layout's drawer, wheel scrolls. Every few
seconds it samples the program's private memory and writes a CSV line:

    seconds,actions,rss_anon_kib,private_dirty_kib,private_kib,heap_kib,web_engine

rss_anon is RssAnon of /proc/PID/status (what the benchmarks compare),
private_dirty and private are Private_Dirty and Private_Clean +
Private_Dirty of /proc/PID/smaps_rollup (clean pages of the program's files
come and go with the machine's page cache, so private jumps by tens of MiB
when other programs need memory); heap is the heap in use as the program
last opened a page (it logs it, numbrix.pages.memory): memory the program
holds, without the free memory the allocator keeps (with this figure
logged, the program collects its script engine's garbage as each page opens,
so that figures compare). A leak raises heap and
rss_anon alike; rss_anon rising over a flat heap is the allocator's free
lists. web_engine is 1 once the web engine is loaded. At the end it prints
the figures at the start, after the warm-up and at the end, and their
slopes after the warm-up (least squares) in MiB per minute.

The legal pages start the web engine, whose own processes and caches would
swamp the figure: unless --legal is given they are left out, and the
program is told of a web engine helper that is not there, so that it finds
no web engine to start (hovering a legal page's entry, or focusing it and
pressing Return, would start it too; those pages then show their failure
state). Addresses the
program would hand to a browser go to a stand-in xdg-open that only logs.

usage: monkey.py QUANTORA [--minutes M] [--seed S] [--csv FILE] [--log FILE]
                 [--warm-up-minutes W] [--sample-seconds T] [--legal]
                 [--env NAME=VALUE ...] [--wrap COMMAND] [--kill-at-end]

A heap profile of a long run: --wrap "heaptrack -o FILE" --kill-at-end
(what is still allocated when the run ends is what grew), then
heaptrack_print -f FILE.zst --print-leaks 1.

Exit code 0 when the program lived through the run and ended cleanly on
SIGTERM, 1 when it died or failed (its stderr is printed: a sanitizer's
report, say), 2 for a bad command line.
"""
import argparse
import os
import random
import re
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_session import AtspiSession  # noqa: E402

# The window sizes the layouts change at: the rail from 650 wide, the menu's
# columns at 360, 640 and 980, compact tiles below 420.
SIZES = [(980, 760), (560, 760), (420, 760), (359, 760), (360, 640), (649, 700), (650, 700),
         (640, 760), (1280, 900), (300, 480)]
KEYS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "period", "comma", "plus", "minus",
        "asterisk", "slash", "percent", "parenleft", "parenright", "asciicircum", "exclam",
        "Return", "KP_Enter", "equal", "BackSpace", "Delete", "Escape", "Tab", "space", "a", "c",
        "e", "g", "l", "n", "p", "s", "t", "x", "KP_1", "KP_Add", "KP_Decimal", "Left", "Right",
        "Up", "Down", "Home", "End", "F1", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z",
        "shift+Tab", "alt+Left"]
CLIPBOARD_TEXTS = ["12", "3.5", "-7", "1e5", "2+3*4", "1/0", "(((1)))", "abc", "", " 42 ",
                   "9" * 60, "١٢٣", "0x1F", "1,234.5", "sin(30)", "√4", "\u0000", "12\n34",
                   "π", "%%%%", "1" * 400]
ROLES = ("push button", "page tab", "menu item", "check box", "list item", "radio button",
         "toggle button", "text", "entry")
HEAP_LINE = re.compile(rb"with heap in use: (\d+) KiB")
# Controls that start the web engine (left out unless --legal).
LEGAL = {"Privacy Policy", "Terms and Conditions"}


def read_memory(pid):
    """(RssAnon, Private_Dirty, Private_Clean + Private_Dirty) in KiB, or None
    once gone."""
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            anon = next(int(line.split()[1]) for line in status if line.startswith("RssAnon:"))
        fields = {}
        with open(f"/proc/{pid}/smaps_rollup", encoding="ascii") as rollup:
            for line in rollup:
                name, _, value = line.partition(":")
                if name in ("Private_Clean", "Private_Dirty"):
                    fields[name] = int(value.split()[0])
        return anon, fields["Private_Dirty"], fields["Private_Dirty"] + fields["Private_Clean"]
    except (OSError, StopIteration, KeyError):
        return None


def web_engine_loaded(pid):
    try:
        with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
            return "libQt6WebEngineCore" in maps.read()
    except OSError:
        return False


def slope_per_minute(points):
    """Least-squares slope of (seconds, KiB) points, in MiB per minute."""
    if len(points) < 2:
        return 0.0
    n = len(points)
    mean_t = sum(t for t, _ in points) / n
    mean_v = sum(v for _, v in points) / n
    var = sum((t - mean_t) ** 2 for t, _ in points)
    if var == 0:
        return 0.0
    cov = sum((t - mean_t) * (v - mean_v) for t, v in points)
    return cov / var * 60 / 1024


class Sampler(threading.Thread):
    """Samples the program's memory every `period` seconds into a CSV file."""

    def __init__(self, pid, period, path, monkey, stderr_path):
        super().__init__(daemon=True)
        self.pid, self.period, self.monkey = pid, period, monkey
        self.samples = []  # (seconds, actions, rss_anon, private_dirty, private, heap, web)
        self.stderr = open(stderr_path, "rb")
        self.heap = 0
        self.pending = b""
        self.start_time = time.monotonic()
        self.out = open(path, "w", encoding="ascii") if path else None
        if self.out:
            self.out.write("seconds,actions,rss_anon_kib,private_dirty_kib,private_kib,heap_kib,"
                           "web_engine\n")
        self.stopping = threading.Event()

    def latest_heap(self):
        """The heap in use the program logged last, in KiB (0 before any)."""
        lines = (self.pending + self.stderr.read()).split(b"\n")
        self.pending = lines.pop()
        for line in lines:
            found = HEAP_LINE.search(line)
            if found:
                self.heap = int(found.group(1))
        return self.heap

    def sample(self):
        memory = read_memory(self.pid)
        if memory is None:
            return
        row = ((round(time.monotonic() - self.start_time, 1), self.monkey.actions) + memory
               + (self.latest_heap(), int(web_engine_loaded(self.pid))))
        self.samples.append(row)
        if self.out:
            self.out.write("%s,%d,%d,%d,%d,%d,%d\n" % row)
            self.out.flush()

    def run(self):
        while not self.stopping.wait(self.period):
            self.sample()

    def stop(self):
        self.stopping.set()
        self.join()
        self.sample()

    def close(self):
        self.stderr.close()
        if self.out:
            self.out.close()


class Monkey:
    def __init__(self, session, pid, rng, legal, log):
        self.session, self.pid, self.rng, self.legal, self.log = session, pid, rng, legal, log
        self.actions = 0
        self.counts = {}
        self.failures = 0
        self.size = (980, 760)
        self.window = None
        self.web_engine_after = None  # the action after which it was loaded

    # -- helpers ------------------------------------------------------------
    def note(self, kind, detail=""):
        self.actions += 1
        self.counts[kind] = self.counts.get(kind, 0) + 1
        if self.log:
            self.log.write(f"{self.actions}\t{kind}\t{detail}\n")

    def window_id(self):
        if self.window is None:
            self.window = subprocess.run(
                ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.pid)],
                capture_output=True, text=True,
                timeout=20, check=True).stdout.split()[0]
        return self.window

    def geometry(self):
        """(x, y, width, height) of the window on the screen."""
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window_id()],
                             capture_output=True, text=True, timeout=10, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                int(values["HEIGHT"]))

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], timeout=20, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def controls(self):
        """Every shown control a person could press, as (role, name, node)."""
        found = []
        self.avoid = []
        session = self.session
        for node in session._walk(session.app):
            try:
                role = node.getRoleName()
                if role not in ROLES:
                    continue
                if not node.getState().contains(session.pyatspi.STATE_SHOWING):
                    continue
                name = node.name
            except Exception:  # gone meanwhile
                continue
            if name in LEGAL and not self.legal:
                self.avoid.append(node)
                continue
            found.append((role, name, node))
        return found

    def avoided(self, x, y):
        """Whether screen point (x, y) falls on a control left out of the run."""
        self.controls()
        for node in self.avoid:
            try:
                box = node.queryComponent().getExtents(self.session.pyatspi.DESKTOP_COORDS)
            except Exception:
                continue
            if box.x <= x < box.x + box.width and box.y <= y < box.y + box.height:
                return True
        return False

    def do_action(self, node):
        actions = node.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        for wanted in ("Press", "Toggle", "SetFocus"):
            if wanted in names:
                actions.doAction(names.index(wanted))
                return wanted
        if names:
            actions.doAction(0)
            return names[0]
        return None

    # -- actions ------------------------------------------------------------
    def press_any(self):
        controls = self.controls()
        if not controls:
            return self.keys()
        role, name, node = self.rng.choice(controls)
        done = self.do_action(node)
        self.note("press", f"{role} {name!r} {done}")

    def switch_tab(self):
        tabs = [c for c in self.controls() if c[0] == "page tab"]
        if not tabs:
            return self.back()
        role, name, node = self.rng.choice(tabs)
        self.do_action(node)
        self.note("tab", name)

    def back(self):
        backs = [c for c in self.controls() if c[1] in ("Back", "Close")]
        if backs and self.rng.random() < 0.7:
            self.do_action(self.rng.choice(backs)[2])
            self.note("back", "control")
        else:
            self.xdotool("key", "Escape")
            self.note("back", "Escape")

    def resize(self):
        self.size = self.rng.choice(SIZES)
        self.xdotool("windowsize", self.window_id(), str(self.size[0]), str(self.size[1]))
        self.note("resize", "%dx%d" % self.size)

    def keys(self):
        keys = [self.rng.choice(KEYS) for _ in range(self.rng.randint(1, 8))]
        self.xdotool("key", "--delay", "30", *keys)
        self.note("keys", " ".join(keys))

    def clipboard(self):
        if self.rng.random() < 0.5:
            text = self.rng.choice(CLIPBOARD_TEXTS)
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                           timeout=10, check=True)
            self.xdotool("key", "ctrl+v")
            self.note("paste", repr(text[:20]))
        else:
            self.xdotool("key", "ctrl+c")
            try:
                copied = subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                        capture_output=True, timeout=5).stdout
            except subprocess.TimeoutExpired:
                copied = b"?"
            self.note("copy", repr(copied[:20]))

    def context_menu(self):
        displays = [c for c in self.controls() if c[1] == "Display"]
        if not displays:
            return self.click()
        x, y = self.session.centre_of(displays[0][2])
        self.xdotool("mousemove", str(x), str(y), "click", "3")
        self.session.pump(0.3)
        items = [c for c in self.controls() if c[0] == "menu item"]
        if items and self.rng.random() < 0.8:
            self.do_action(self.rng.choice(items)[2])
            self.note("context menu", "item")
        else:
            self.xdotool("key", "Escape")
            self.note("context menu", "Escape")

    def click(self):
        x, y, width, height = self.geometry()
        px, py = x + self.rng.randrange(width), y + self.rng.randrange(height)
        if self.avoided(px, py):
            self.note("click", "skipped: on a legal page's entry")
            return
        self.xdotool("mousemove", str(px), str(py), "click", "1")
        self.note("click", f"{px - x},{py - y}")

    def swipe(self):
        x, y, width, height = self.geometry()
        if self.rng.random() < 0.4:
            # From the left edge: the narrow layout's settings drawer.
            start, end = 2, self.rng.randrange(width // 2, width)
        else:
            start = self.rng.randrange(width)
            end = max(0, min(width - 1, start + self.rng.choice((-1, 1)) * width // 2))
        row = y + self.rng.randrange(height // 4, height * 3 // 4)
        # A drag that starts and ends on one control is a tap on it.
        if self.avoided(x + start, row) or self.avoided(x + end, row):
            self.note("swipe", "skipped: on a legal page's entry")
            return
        self.xdotool("mousemove", str(x + start), str(row), "mousedown", "1")
        steps = 8
        for step in range(1, steps + 1):
            self.xdotool("mousemove", str(x + start + (end - start) * step // steps), str(row))
            time.sleep(0.015)
        self.xdotool("mouseup", "1")
        self.note("swipe", f"{start}->{end}")

    def scroll(self):
        x, y, width, height = self.geometry()
        self.xdotool("mousemove", str(x + width // 2), str(y + height // 2),
                     "click", "--repeat", str(self.rng.randint(1, 6)), self.rng.choice(("4", "5")))
        self.note("scroll")

    def settle(self):
        """Closes sheets, menus and pages until the shell alone is shown."""
        for _ in range(20):
            if not [c for c in self.controls() if c[1] == "Back" or c[0] == "menu item"
                    or c[1] == "Close"] and not self.session.all("dialog"):
                break
            self.xdotool("key", "Escape")
            self.session.pump(0.6)
            backs = [c for c in self.controls() if c[1] == "Back"]
            if backs:
                self.do_action(backs[0][2])
                self.session.pump(0.8)
        self.session.pump(3)

    def step(self):
        actions = [(self.press_any, 34), (self.switch_tab, 10), (self.back, 12),
                   (self.resize, 4), (self.keys, 16), (self.clipboard, 6),
                   (self.context_menu, 3), (self.click, 8), (self.swipe, 4), (self.scroll, 3)]
        action = self.rng.choices([a for a, _ in actions], [w for _, w in actions])[0]
        try:
            action()
        except subprocess.SubprocessError:
            self.failures += 1
        except Exception:  # a control that went away while used
            self.failures += 1
        self.session.pump(self.rng.choice((0.05, 0.1, 0.2, 0.4)))
        if self.web_engine_after is None and web_engine_loaded(self.pid):
            self.web_engine_after = self.actions
            if self.log:
                self.log.write(f"{self.actions}\tweb engine loaded\n")


def fake_browser(folder):
    """A folder with an xdg-open that only logs, for the program's links."""
    bin_dir = os.path.join(folder, "bin")
    os.makedirs(bin_dir, exist_ok=True)
    opener = os.path.join(bin_dir, "xdg-open")
    with open(opener, "w", encoding="ascii") as script:
        script.write('#!/bin/sh\necho "xdg-open $*" >> "%s/opened.log"\n' % folder)
    os.chmod(opener, stat.S_IRWXU)
    return bin_dir


def wrapped(folder, wrapper, quantora):
    """A script that runs quantora under `wrapper` (heaptrack -o FILE, say)."""
    script = os.path.join(folder, "wrapped-quantora")
    with open(script, "w", encoding="utf-8") as out:
        out.write("#!/bin/sh\nexec %s %s \"$@\"\n" % (wrapper, shlex.quote(quantora)))
    os.chmod(script, stat.S_IRWXU)
    return script


def program_pid(started, quantora):
    """The process running `quantora`: `started` or one of its descendants."""
    target = os.path.realpath(quantora)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        parents = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as st:
                        parents[int(entry)] = int(st.read().rsplit(")", 1)[1].split()[1])
                except OSError:
                    continue
        for pid in parents:
            up = pid
            while up > 1 and up != started:
                up = parents.get(up, 0)
            if up != started:
                continue
            try:
                if os.path.realpath(f"/proc/{pid}/exe") == target:
                    return pid
            except OSError:
                continue
        time.sleep(0.2)
    raise RuntimeError("cannot find the program's process")


def main():
    # Stopped early, the run still ends its program, display and buses.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("quantora")
    parser.add_argument("--minutes", type=float, default=15)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--csv", help="the memory curve")
    parser.add_argument("--log", help="every action, one a line")
    parser.add_argument("--warm-up-minutes", type=float, default=3)
    parser.add_argument("--sample-seconds", type=float, default=5)
    parser.add_argument("--legal", action="store_true", help="also open the legal web pages")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="for the program (ASAN_OPTIONS=..., say)")
    parser.add_argument("--stderr", metavar="FILE", help="keep what the program wrote")
    parser.add_argument("--wrap", metavar="COMMAND",
                        help='run the program under COMMAND ("heaptrack -o FILE", say)')
    parser.add_argument("--before-end", metavar="COMMAND",
                        help="run COMMAND ({pid} is the program's process) before the program "
                             "is ended, and sample the memory once more after it")
    parser.add_argument("--kill-at-end", action="store_true",
                        help="end the program with SIGKILL, so a heap profiler records what "
                             "is still allocated instead of the program's orderly exit")
    args = parser.parse_args()
    if not os.path.isfile(args.quantora):
        parser.error("no program at " + args.quantora)

    rng = random.Random(args.seed)
    extra = dict(item.split("=", 1) for item in args.env)
    extra["QT_LOGGING_RULES"] = ";".join(
        rule for rule in (extra.get("QT_LOGGING_RULES"), "numbrix.pages.memory.debug=true") if rule)
    helpers = os.path.join("/tmp", "numbrix-monkey-%d" % os.getpid())
    extra["PATH"] = fake_browser(helpers) + os.pathsep + os.environ.get("PATH", "")
    if not args.legal:
        extra.setdefault("QTWEBENGINEPROCESS_PATH", os.path.join(helpers, "no-web-engine"))
    if os.geteuid() == 0:
        # Chromium refuses to start as root with its sandbox (test machines).
        extra.setdefault("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox")
    log = open(args.log, "w", encoding="utf-8", buffering=1) if args.log else None
    code = 0
    program = wrapped(helpers, args.wrap, args.quantora) if args.wrap else args.quantora
    with AtspiSession(program, extra) as session:
        session.find("push button", "seven", timeout=120)
        pid = program_pid(session.app_process.pid, args.quantora)
        print(f"quantora runs as process {pid}", flush=True)
        monkey = Monkey(session, pid, rng, args.legal, log)
        sampler = Sampler(pid, args.sample_seconds, args.csv, monkey, session.stderr_path)
        sampler.sample()
        sampler.start()
        end = time.monotonic() + args.minutes * 60
        while time.monotonic() < end and session.app_process.poll() is None:
            monkey.step()
        if session.app_process.poll() is None:
            monkey.settle()
        sampler.stop()
        curve = list(sampler.samples)
        if args.before_end:
            subprocess.run(args.before_end.format(pid=pid), shell=True, timeout=300)
            sampler.sample()
        sampler.close()
        alive = session.app_process.poll() is None
        if args.kill_at_end and alive:
            os.kill(pid, signal.SIGKILL)
            session.app_process.wait(600)  # the profiler writes its record
            session.close_program()
            alive, exit_code = True, 0
        else:
            exit_code = session.close_program()
        stderr = session.stderr_text()
        if args.stderr:
            with open(args.stderr, "w", encoding="utf-8") as out:
                out.write(stderr)
        if not alive or exit_code != 0:
            code = 1
            print(f"the program {'died' if not alive else 'ended'} with code {exit_code} "
                  f"after {monkey.actions} actions; it wrote (last 6000 characters):",
                  file=sys.stderr)
            print(stderr[-6000:], file=sys.stderr)
        elif "ERROR: AddressSanitizer" in stderr or "runtime error:" in stderr:
            code = 1
            print("a sanitizer reported:", file=sys.stderr)
            print(stderr[-6000:], file=sys.stderr)
    if log:
        log.close()
    shutil.rmtree(helpers, ignore_errors=True)

    samples = curve
    print(f"{monkey.actions} actions in {args.minutes:g} minutes (seed {args.seed}), "
          f"{monkey.failures} not carried out (control gone meanwhile)")
    print("  " + ", ".join(f"{kind} {count}" for kind, count in sorted(monkey.counts.items())))
    if monkey.web_engine_after is not None:
        print(f"  the web engine was loaded after action {monkey.web_engine_after}")
    if samples:
        warm = [s for s in samples if s[0] >= args.warm_up_minutes * 60] or samples[-1:]
        for label, index in (("rss_anon", 2), ("private_dirty", 3), ("private", 4),
                             ("heap in use", 5)):
            print(f"  {label}: start {samples[0][index] / 1024:.1f} MiB, after warm-up "
                  f"{warm[0][index] / 1024:.1f} MiB, end {samples[-1][index] / 1024:.1f} MiB, "
                  f"slope after warm-up "
                  f"{slope_per_minute([(s[0], s[index]) for s in warm]):+.3f} MiB/min")
    if args.before_end and len(sampler.samples) > len(curve):
        print(f"  after {args.before_end}: rss_anon {sampler.samples[-1][2] / 1024:.1f} MiB")
    return code


if __name__ == "__main__":
    sys.exit(main())
