#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The deployed Windows program under Wine, worked as a user works it.

Usage: program_test.py DIST_DIR TOOLS_DIR OUT_DIR   (WINEPREFIX and DISPLAY set)

DIST_DIR holds quantora.exe as the installer ships it; TOOLS_DIR the test
helper setting_change_broadcast.exe. The Documents folder is moved (as a user
or an administrator can) to a folder whose name has a space and a non-ASCII
letter, so the settings file is found only through the known-folder lookup.

First start, from a console (a batch file run by cmd), with the dark app
theme: the console shows the program's output, the UI thread is a COM
single-threaded apartment, the arguments reach the application as given
(non-ASCII ones too, and options Qt itself knows), the title bar is made dark.
Keys typed into the window change the display as the on-screen keys do. A
converter unit picked is written to the settings file; a second one picked
just before Ctrl+C in the console is written too, and the program ends with
code 0. Second start, as from Explorer, with the light theme: the title bar is
made light, and dark once the theme changes while it runs; the converter
shows the unit of the first run; the privacy policy shows the page for
builds without a web engine; closing the window (WM_CLOSE) ends it with 0.

Wine's own limits worked around here, not in the program: its console does
not pass Ctrl+C on to a program that attached to it (neither from the
console's input nor from GenerateConsoleCtrlEvent), so Ctrl+C is sent as
SIGINT to the program's process, which Wine turns into the console's Ctrl+C
event (CTRL_C_EVENT) as it does for a terminal's Ctrl+C.

Prints one line per check, then "N passed, N failed"; exits 1 on any failure.
Screenshots of failed steps go to OUT_DIR."""
import json
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time

import screen

results = []
OUT = "."

# Window coordinates (the window is 980 by 760, the wide layout).
DISPLAY_LINES = (290, 110, 480, 178)  # history, expression and result, x y w h
KEYS = {"AC": (352, 334), "7": (352, 425), "8": (470, 425), "×": (706, 425), "2": (470, 609),
        "+": (706, 609), "=": (706, 701)}
TAB_MENU, TAB_SETTINGS = (40, 115), (40, 255)
LENGTH_TILE = (530, 320)
FIRST_ROW, SECOND_ROW = (15, 79, 950, 70), (15, 189, 950, 70)
# The first row's unit button alone: the rest of the row (its frame and the
# active value) may show the pointer's or the keyboard's state, which differ
# between two starts.
FIRST_ROW_UNIT = (25, 94, 100, 40)
FIRST_UNIT, SECOND_UNIT = (50, 114), (44, 224)
# The unit picker: its rows are 40 pixels apart and the current unit's is
# written in the accent colour; it opens scrolled to put that row in view.
PICKER_ROWS = (190, 300, 300, 460)  # the unit names' column, x y w h
PICKER_ROW_STEP = 40
KILOMETRE, METRE, MILE, FURLONG = 0, 1, 9, 10  # places in the length units' list
BACK = (28, 32)
KEYPAD = (15, 440, 950, 310)  # the converter's keypad, under the picker when it is open
PRIVACY_POLICY = (420, 111)
# The fallback page's "Open in Browser" button, an accent-coloured pill.
FALLBACK_BUTTON = (404, 446, 171, 44)
ACCENT = (0xFF, 0x98, 0x00)


def check(name, ok, detail=""):
    results.append(ok)
    print(("ok   " if ok else "FAIL ") + name + ("" if ok or not detail else ": " + str(detail)),
          flush=True)
    return ok


def wine_env():
    env = dict(os.environ)
    # Wine reads the command line of a program it starts in the locale's
    # character set: UTF-8, so that non-ASCII arguments arrive whole.
    env["LANG"] = env["LC_ALL"] = "C.UTF-8"
    return env


def wine(*args, timeout=120):
    return subprocess.run(["wine", *args], capture_output=True, text=True, errors="replace",
                          timeout=timeout, env=wine_env())


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


THEME_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
FOLDERS_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders"


def set_theme(light):
    wine("reg", "add", THEME_KEY, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d",
         "1" if light else "0", "/f")


class Window:
    """quantora's window on the X screen: where it is, and what it shows."""

    def __init__(self, display):
        self.display = display
        self.x = self.y = None

    def find(self, timeout_s=60):
        deadline = time.time() + timeout_s
        while time.time() < deadline:
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Numbrix$"],
                                 capture_output=True, text=True).stdout.split()
            for wid in ids:
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                                          capture_output=True, text=True).stdout
                values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
                if int(values.get("WIDTH", 0)) >= 900:
                    self.x, self.y = int(values["X"]), int(values["Y"])
                    return True
            time.sleep(0.5)
        return False

    def grab(self):
        return screen.grab(self.display)

    def region(self, box, shot=None):
        x, y, w, h = box
        return (shot or self.grab()).region(self.x + x, self.y + y, w, h)

    def settled(self, box, timeout_s=10):
        """The region once it stops changing (three looks 0.3 s apart agree)."""
        deadline = time.time() + timeout_s
        last = self.region(box)
        same = 0
        while time.time() < deadline:
            time.sleep(0.3)
            now = self.region(box)
            same = same + 1 if now == last else 0
            if same == 2:
                return now
            last = now
        return last

    def wait_for(self, box, predicate, timeout_s=15):
        deadline = time.time() + timeout_s
        while time.time() < deadline:
            now = self.settled(box, 5)
            if predicate(now):
                return True
            time.sleep(0.2)
        return False

    def drawn(self, timeout_s=90):
        """Waits for the first screen: the window's background and the keys' orange."""
        deadline = time.time() + timeout_s
        while time.time() < deadline:
            if self.x is not None or self.find(5):
                counts = self.grab().colours(self.x, self.y, 980, 760)
                background = counts.get(bytes((0xF6, 0xF7, 0xF9)), 0)
                orange = sum(n for c, n in counts.items()
                             if c[0] > 0xE0 and 0x80 < c[1] < 0xB0 and c[2] < 0x40)
                if background > 100000 and orange > 500:
                    return True
            time.sleep(0.5)
        return False

    def point(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(self.x + x), str(self.y + y)], check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(self.x + x), str(self.y + y), "click", "1"],
                       check=True)

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)

    def save(self, name):
        if self.x is not None:
            self.grab().save_png(os.path.join(OUT, name + ".png"), self.x, self.y, 980, 760)


class ConsoleRun:
    """quantora started from a console: a batch file run by cmd, in a
    terminal of its own (a pseudo-terminal), which reports its exit code."""

    def __init__(self, exe, arguments, folder):
        batch = os.path.join(folder, "run-quantora.cmd")
        with open(batch, "w", newline="\r\n") as f:
            f.write('@echo off\n"%s" %%*\necho quantora ended with %%ERRORLEVEL%%\n' % exe)
        master, slave = pty.openpty()
        import fcntl
        import struct
        import termios
        # Wide enough that no line of the program's wraps.
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 60, 500, 0, 0))
        env = wine_env()
        env["WINEQT_LOGGING_RULES"] = "numbrix.*.debug=true"
        self.master = master
        self.raw = b""
        self.lock = threading.Lock()
        self.process = subprocess.Popen(["wine", "cmd", "/c", windows_path(batch), *arguments],
                                        stdin=slave, stdout=slave, stderr=slave, env=env,
                                        close_fds=True)
        os.close(slave)
        # Read all the time: a terminal that is not read fills up, and the
        # program's next line of output would wait for it.
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            ready, _, _ = select.select([self.master], [], [], 0.5)
            if ready:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    return
                if not data:
                    return
                with self.lock:
                    self.raw += data
            elif self.process.poll() is not None:
                return

    def pump(self, seconds=0.0):
        time.sleep(seconds)

    def text(self):
        """What the console shows, without the terminal's control sequences."""
        with self.lock:
            text = self.raw.decode("utf-8", "replace")
        text = re.sub(r"\x1b\[K\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
        text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
        text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)
        return text.replace("\r", "")

    def line_with(self, part, timeout_s=0):
        deadline = time.time() + timeout_s
        while True:
            for line in self.text().splitlines():
                if part in line:
                    return line
            if time.time() >= deadline:
                return None
            self.pump(0.3)

    def wait(self, timeout_s=30):
        deadline = time.time() + timeout_s
        while self.process.poll() is None and time.time() < deadline:
            self.pump(0.3)
        self.pump(0.5)
        return self.process.poll()


def program_pids(exe_name):
    """Wine's processes running the program (their command line starts with it)."""
    out = subprocess.run(["ps", "-eo", "pid=,args="], capture_output=True, text=True).stdout
    pids = []
    for line in out.splitlines():
        pid, _, args = line.strip().partition(" ")
        if args.split(" ")[0].lower().endswith("\\" + exe_name):
            pids.append(int(pid))
    return pids


def settings_file(documents):
    try:
        with open(os.path.join(documents, "numbrix.gs"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def wait_settings(documents, key, value, timeout_s=15):
    deadline = time.time() + timeout_s
    while time.time() < deadline:
        stored = settings_file(documents)
        if stored is not None and stored.get(key) == value:
            return True
        time.sleep(0.3)
    return False


def calculator_keys(win):
    """Keys typed into the window do what the on-screen keys do."""
    win.point(500, 60)  # over the window, as a user's pointer would be
    start = win.settled(DISPLAY_LINES)
    changed = lambda before: lambda now: now != before  # noqa: E731
    same = lambda before: lambda now: now == before  # noqa: E731

    win.keys("7", "KP_Add", "2")
    check("keys 7 + 2 change the display", win.wait_for(DISPLAY_LINES, changed(start)))
    typed = win.settled(DISPLAY_LINES)
    win.keys("Delete")
    check("Delete (all clear) shows the start again", win.wait_for(DISPLAY_LINES, same(start)))
    for key in ("7", "+", "2"):
        win.click(*KEYS[key])
    check("the on-screen keys 7 + 2 show what the typed ones showed",
          win.wait_for(DISPLAY_LINES, same(typed)))

    # The character a key types counts, not the key: Shift+8 types "*" on
    # the US layout Wine has here, the multiplication key.
    win.keys("Delete", "7", "shift+8", "2")
    shifted = win.settled(DISPLAY_LINES)
    win.keys("Delete")
    win.wait_for(DISPLAY_LINES, same(start))
    for key in ("7", "×", "2"):
        win.click(*KEYS[key])
    check("7, Shift+8 (*), 2 show what the on-screen keys 7 × 2 show",
          win.wait_for(DISPLAY_LINES, same(shifted)) and shifted != start)

    win.keys("Delete", "7", "KP_Add", "2", "Return")
    check("Return calculates", win.wait_for(DISPLAY_LINES, lambda now: now not in (start, typed)))
    calculated = win.settled(DISPLAY_LINES)
    win.keys("Delete")
    win.wait_for(DISPLAY_LINES, same(start))
    for key in ("7", "+", "2", "="):
        win.click(*KEYS[key])
    ok = check("the on-screen = shows what Return showed",
               win.wait_for(DISPLAY_LINES, same(calculated)))
    if not ok:
        win.save("keys")
    win.keys("Delete")


def pick_unit(win, row_button, current, wanted, wait_closed=True):
    """Opens a row's unit picker and picks the unit `wanted` places down the
    list, found from the highlighted current unit (`current` places down);
    then waits until the picker has gone (unless told not to)."""
    keypad = win.settled(KEYPAD)
    win.click(*row_button)
    x, y, w, h = PICKER_ROWS
    win.settled(PICKER_ROWS)
    shot = win.grab()
    lit = []
    for row in range(y, y + h):
        line = shot.region(win.x + x, win.y + row, w, 1)
        accent = sum(1 for i in range(0, len(line), 3)
                     if line[i] > 0xE0 and 0x80 < line[i + 1] < 0xB0 and line[i + 2] < 0x40)
        if accent >= 3:
            lit.append(row)
    if not lit:
        win.save("picker")
        return False
    current_y = (lit[0] + lit[-1]) // 2
    win.click(x + 20, current_y + (wanted - current) * PICKER_ROW_STEP)
    return not wait_closed or win.wait_for(KEYPAD, lambda now: now == keypad)


def open_length(win):
    win.click(*TAB_MENU)
    time.sleep(1.0)
    before = win.settled(FIRST_ROW)
    win.click(*LENGTH_TILE)
    return win.wait_for(FIRST_ROW, lambda now: now != before)


def first_run(exe, folder, documents, tools):
    set_theme(light=False)
    arguments = ["Zo\u00eb \u2603", "-reverse", "x y"]
    run = ConsoleRun(exe, arguments, folder)
    win = Window(os.environ["DISPLAY"])
    drawn = win.drawn()
    if drawn:
        win.save("console-start")
    check("started from a console, the window draws its first screen", drawn)
    if not drawn:
        run.process.kill()
        print(run.text()[-2000:])
        return None

    check("the console shows the program's output",
          run.line_with("first frame presented", 20) is not None, run.text()[-500:])
    check("the UI thread is a COM single-threaded apartment",
          run.line_with("COM apartment of the UI thread: single-threaded") is not None)
    line = run.line_with("numbrix.entry: arguments [") or ""
    try:
        seen = json.loads(line[line.index("["):])
    except ValueError:
        seen = line
    check("the arguments reach the application as given (UTF-8)", seen == arguments, seen)
    check("AppsUseLightTheme 0: the title bar is made dark",
          run.line_with("numbrix.host.theme: title bar dark") is not None,
          run.line_with("numbrix.host.theme"))

    calculator_keys(win)

    opened = check("the Menu tab opens the length converter", open_length(win))
    if not opened:
        win.save("length")
    kilometre = win.settled(FIRST_ROW)
    metre = win.settled(SECOND_ROW)
    check("picking Furlong closes the picker and changes the first row",
          pick_unit(win, FIRST_UNIT, KILOMETRE, FURLONG)
          and win.settled(FIRST_ROW) != kilometre)
    furlong = win.settled(FIRST_ROW_UNIT)
    win.save("length-first")
    check("the unit is in the settings file in the (moved) Documents folder",
          wait_settings(documents, "fromUnit", "fur"), settings_file(documents))

    # The second row's unit, and Ctrl+C at once: the change is still on its
    # way to the file when the close begins.
    check("the second row's picker opens",
          pick_unit(win, SECOND_UNIT, METRE, MILE, wait_closed=False))
    pids = program_pids("quantora.exe")
    if check("the program's process is found", len(pids) == 1, pids):
        os.kill(pids[0], signal.SIGINT)
    code = run.wait(60)
    ended = run.line_with("quantora ended with")
    check("Ctrl+C closes the window and the program ends with code 0",
          ended is not None and ended.strip().endswith("ended with 0"), ended or code)
    stored = settings_file(documents)
    check("the unit picked just before Ctrl+C is in the settings file",
          stored is not None and stored.get("toUnit") == "mi" and stored.get("fromUnit") == "fur",
          stored)
    return {"furlong": furlong, "metre": metre}


def second_run(exe, documents, tools, first):
    set_theme(light=True)
    log_path = os.path.join(OUT, "second-run.log")
    env = wine_env()
    env["WINEQT_LOGGING_RULES"] = "numbrix.*.debug=true"
    # Started as from Explorer: no console. Qt's messages go to the error
    # output that Wine hands over.
    env["WINEQT_FORCE_STDERR_LOGGING"] = "1"
    with open(log_path, "wb") as log:
        process = subprocess.Popen(["wine", exe], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=log, env=env)

    def log_has(part, timeout_s=15):
        deadline = time.time() + timeout_s
        while time.time() < deadline:
            with open(log_path, encoding="utf-8", errors="replace") as f:
                if part in f.read():
                    return True
            time.sleep(0.3)
        return False

    win = Window(os.environ["DISPLAY"])
    if not check("second start: the window draws its first screen", win.drawn()):
        process.kill()
        return
    check("AppsUseLightTheme 1: the title bar is made light",
          log_has("numbrix.host.theme: title bar light"))
    # The unit is compared before the theme changes: Wine may draw text a
    # little differently after a settings broadcast, which a comparison of
    # pixels with the first start would take for another unit.
    if not check("second start: the length converter opens", open_length(win)):
        win.save("length-again")
    if not check("the first row shows Furlong again",
                 win.wait_for(FIRST_ROW_UNIT, lambda now: now == first["furlong"])):
        win.save("length-again")
    check("the second row shows another unit than Meter",
          win.settled(SECOND_ROW) != first["metre"])

    set_theme(light=False)
    broadcast = wine(os.path.join(tools, "setting_change_broadcast.exe"), "ImmersiveColorSet")
    check("the theme switched to dark while it runs: the title bar follows",
          broadcast.returncode == 0 and log_has("numbrix.host.theme: title bar dark"),
          broadcast.stderr[-300:])

    # The privacy policy in a build without a web engine.
    win.click(*BACK)
    time.sleep(1.0)
    win.click(*TAB_SETTINGS)
    time.sleep(1.5)
    win.click(*PRIVACY_POLICY)

    def accent_pill(now):
        shot = win.grab()
        counts = shot.colours(win.x + FALLBACK_BUTTON[0], win.y + FALLBACK_BUTTON[1],
                              FALLBACK_BUTTON[2], FALLBACK_BUTTON[3])
        accent = sum(n for c, n in counts.items()
                     if all(abs(c[i] - ACCENT[i]) <= 4 for i in range(3)))
        return accent > FALLBACK_BUTTON[2] * FALLBACK_BUTTON[3] // 2

    shown = win.wait_for(FALLBACK_BUTTON, accent_pill, 20)
    if not shown:
        win.save("privacy-policy")
    check("Privacy Policy shows the page for builds without a web engine, with its button", shown)
    check("the page reports that it cannot show web pages here",
          log_has("Windows WebView error:"))
    win.keys("Escape")
    time.sleep(1.0)
    check("the program still runs", process.poll() is None)

    closed = wine("taskkill", "/im", "quantora.exe")
    try:
        code = process.wait(60)
    except subprocess.TimeoutExpired:
        process.kill()
        code = "still running"
    check("closing the window (WM_CLOSE) ends the program with code 0",
          closed.returncode == 0 and code == 0, code)
    stored = settings_file(documents)
    check("the settings file keeps both units",
          stored is not None and stored.get("fromUnit") == "fur" and stored.get("toUnit") == "mi",
          stored)


def main():
    global OUT
    dist, tools, OUT = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(OUT, exist_ok=True)
    prefix = os.environ["WINEPREFIX"]
    user = os.environ.get("USER") or "root"
    profile = os.path.join(prefix, "drive_c", "users", user)
    moved = "Numbrix Dokumente Zo\u00eb"
    documents = os.path.join(profile, moved)
    os.makedirs(documents, exist_ok=True)
    for name in ("numbrix.gs", "numbrix.bak"):
        if os.path.exists(os.path.join(documents, name)):
            os.remove(os.path.join(documents, name))
    previous = wine("reg", "query", FOLDERS_KEY, "/v", "Personal").stdout
    wine("reg", "add", FOLDERS_KEY, "/v", "Personal", "/t", "REG_EXPAND_SZ", "/d",
         "%USERPROFILE%\\" + moved, "/f")
    exe = windows_path(os.path.join(os.path.abspath(dist), "quantora.exe"))
    try:
        with tempfile.TemporaryDirectory() as folder:
            first = first_run(exe, folder, documents, tools)
        if first is not None:
            second_run(exe, documents, tools, first)
    finally:
        match = re.search(r"Personal\s+REG_EXPAND_SZ\s+(.+)", previous)
        if match:
            wine("reg", "add", FOLDERS_KEY, "/v", "Personal", "/t", "REG_EXPAND_SZ", "/d",
                 match.group(1).strip(), "/f")
        else:
            wine("reg", "delete", FOLDERS_KEY, "/v", "Personal", "/f")
        wine("reg", "delete", THEME_KEY, "/v", "AppsUseLightTheme", "/f")

    failed = results.count(False)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
