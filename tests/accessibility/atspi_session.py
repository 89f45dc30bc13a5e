# SPDX-License-Identifier: MIT
"""Drives the real program over AT-SPI, the interface screen readers use.

AtspiSession starts a private X display (Xvfb), a D-Bus session bus (the
accessibility bus is activated on it) and quantora with accessibility on and a
temporary Documents folder, then finds controls by role and accessible name.
pyatspi is imported only once the session bus is running.

    with AtspiSession(quantora) as session:
        session.press("push button", "seven")    # the control's "Press" action
        session.press("page tab", "Currency")
        session.find("label", "= 9")             # waits until it is shown
        session.labels()                         # every shown text, in tree order
        session.name_changes()                   # names announced since the last call
        session.resize(560, 760)                 # the narrow layout
        session.type_keys("5")                   # real keys, as a person types

Roles are AT-SPI role names ("push button", "page tab", "label", "heading",
"panel", ...); names are the accessible names, what a person would hear.
Only shown controls count.

libatspi connects to the buses it finds first and keeps them for the life of
the process, so a process runs one session. A test file with several tests
ends with `atspi_session.main()`, which runs each test in a process of its
own.
"""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest


class AtspiSession:
    _used_in_this_process = False

    def __init__(self, quantora, extra_env=None, on_bus=None, system_bus=False):
        """`extra_env`: variables for the program; None takes one away.
        on_bus(address) runs once the session bus is up, before the
        program starts (to put a service of the test's own on it);
        system_bus: the program takes that bus for its system bus too."""
        self.quantora = quantora
        self.extra_env = extra_env or {}
        self.on_bus = on_bus
        self.system_bus = system_bus
        self.bus_address = None
        self.documents = tempfile.mkdtemp(prefix="numbrix-atspi-")
        self.processes = []
        self.app_process = None
        self.stderr_path = os.path.join(self.documents, "quantora.stderr")
        self.bus_log_path = os.path.join(self.documents, "bus.stderr")
        self.app = None
        self._listener = None
        self._name_changes = []

    # -- start and stop -------------------------------------------------
    def __enter__(self):
        if AtspiSession._used_in_this_process:
            raise RuntimeError("one AtspiSession per process (see atspi_session.main())")
        AtspiSession._used_in_this_process = True
        try:
            self._start_display()
            self._start_bus()
            self._start_program()
            self._listen_to_name_changes()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self._listener is not None:
            self._listener.deregister("object:property-change:accessible-name")
            self._listener = None
        self.close_program()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.documents, ignore_errors=True)

    def _start_display(self):
        read_end, write_end = os.pipe()
        # -noreset: a server resets when its last client leaves (the
        # accessibility bus's launcher, which sets a property on the root
        # window and goes), and a program connecting during the reset fails.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen",
                                 "0", "1280x900x24", "-nolisten", "tcp"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

    def _start_bus(self):
        # What the bus and the services it starts write goes to bus_log_path.
        with open(self.bus_log_path, "w") as log:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                   stdout=subprocess.PIPE, stderr=log, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        self.bus_address = address
        # The accessibility bus's socket lives in the runtime folder (else in
        # ~/.cache, named after the display): a private one keeps sessions
        # that run at once, or a bus left behind by another, apart.
        runtime = os.path.join(self.documents, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        # The accessibility bus must be up before the program looks for it.
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(launcher)
        time.sleep(0.5)
        if self.on_bus is not None:
            self.on_bus(address)

    def _start_program(self):
        env = dict(os.environ)
        env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "NUMBRIX_DOCUMENTS_DIR": self.documents,
            # The drawn icons the program keeps stay with the session's files.
            "XDG_CACHE_HOME": os.path.join(self.documents, "cache"),
        })
        if self.system_bus:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.bus_address
        # A value of None takes the variable out of the program's environment.
        for name, value in self.extra_env.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.stderr_file = open(self.stderr_path, "w")
        self.app_process = subprocess.Popen([self.quantora], env=env, stdout=subprocess.DEVNULL,
                                            stderr=self.stderr_file)
        import pyatspi  # the session bus is set now
        self.pyatspi = pyatspi
        self.app = self.wait_for(self._find_app, "the program on the accessibility bus", 20)

    def close_program(self):
        """Closes the program as the desktop would (SIGTERM); its exit code."""
        if self.app_process is None:
            return None
        if self.app_process.poll() is not None:
            self.stderr_file.close()
            return self.app_process.returncode
        self.app_process.send_signal(signal.SIGTERM)
        try:
            code = self.app_process.wait(15)
        except subprocess.TimeoutExpired:
            self.app_process.kill()
            code = self.app_process.wait()
        self.stderr_file.close()
        return code

    def stderr_text(self):
        if not self.stderr_file.closed:
            self.stderr_file.flush()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as text:
            return text.read()

    # -- finding controls ------------------------------------------------
    def _find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.name == "Numbrix":
                return child
        return None

    def wait_for(self, probe, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            if self.app_process is not None and self.app_process.poll() is not None:
                raise AssertionError(f"the program ended (code {self.app_process.returncode}) "
                                     f"while waiting for {what}; it wrote:\n"
                                     + self.stderr_text())
            found = probe()
            if found:
                return found
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            self.pump(0.1)

    def pump(self, seconds):
        """Lets accessibility events arrive for a while."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def _walk(self, node):
        """The tree below `node`; parts that vanish meanwhile (a closing
        page) are left out."""
        stack = [node]
        while stack:
            current = stack.pop()
            try:
                count = current.childCount
                children = [current.getChildAtIndex(index) for index in range(count)]
            except Exception:  # the object is gone
                continue
            yield current
            stack.extend(child for child in reversed(children) if child is not None)

    def _matches(self, node, role, name):
        try:
            return (node.getRoleName() == role and (name is None or node.name == name)
                    and node.getState().contains(self.pyatspi.STATE_SHOWING))
        except Exception:  # the object is gone
            return False

    def all(self, role, name=None, within=None):
        """Shown controls of `role` ("push button", "label", ...), by name."""
        return [node for node in self._walk(within or self.app)
                if self._matches(node, role, name)]

    def find(self, role, name, within=None, timeout=5.0):
        return self.wait_for(lambda: (self.all(role, name, within) or [None])[0],
                             f'{role} "{name}"', timeout)

    def press(self, role, name, within=None):
        node = self.find(role, name, within)
        actions = node.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        if "Press" not in names:
            raise AssertionError(f'{role} "{name}" has no Press action: {names}')
        actions.doAction(names.index("Press"))
        return node

    def labels(self, within=None):
        return [node.name for node in self.all("label", None, within)]

    def is_selected(self, node):
        return node.getState().contains(self.pyatspi.STATE_SELECTED)

    # -- what a screen reader hears as it happens ---------------------------
    def _listen_to_name_changes(self):
        from gi.repository import Atspi
        self._listener = Atspi.EventListener.new(self._name_changed)
        self._listener.register("object:property-change:accessible-name")

    def _name_changed(self, event):
        source = event.source
        if source is not None and source.get_process_id() == self.app_process.pid:
            self._name_changes.append(source.get_name())

    def name_changes(self):
        """The new names the program announced since the last call, oldest first."""
        self.pump(0.3)
        changes, self._name_changes = self._name_changes, []
        return changes

    # -- the window ----------------------------------------------------------
    def _window_id(self):
        return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                               str(self.app_process.pid)], capture_output=True, text=True,
                              timeout=20, check=True).stdout.split()[0]

    def window_box(self):
        """The program's window on the screen: (x, y, width, height)."""
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self._window_id()],
                               capture_output=True, text=True, timeout=20, check=True).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def resize(self, width, height, settle=0.5):
        """Resizes the program's window, as a person drags its edge."""
        window = self._window_id()
        subprocess.run(["xdotool", "windowsize", "--sync", window, str(width), str(height)],
                       timeout=20, check=True)
        # Without a window manager the keys go to the window under the
        # pointer, which a narrower window may no longer be; a desktop keeps
        # the window being resized focused.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=20, check=True)
        self.pump(settle)

    # -- the pointer ---------------------------------------------------------
    def click(self, x, y):
        """A left click at screen point (x, y)."""
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       timeout=20, check=True)

    def drag(self, start, end, steps=10):
        """Drags with the left button held from screen point `start` to `end`."""
        (x0, y0), (x1, y1) = start, end
        subprocess.run(["xdotool", "mousemove", "--sync", str(x0), str(y0), "mousedown", "1"],
                       timeout=20, check=True)
        for step in range(1, steps + 1):
            subprocess.run(["xdotool", "mousemove", str(x0 + (x1 - x0) * step // steps),
                            str(y0 + (y1 - y0) * step // steps)], timeout=20, check=True)
            time.sleep(0.02)
        subprocess.run(["xdotool", "mouseup", "1"], timeout=20, check=True)

    # -- the keyboard ------------------------------------------------------
    def type_keys(self, *keys):
        """Presses real keys on the display (xdotool), as a person types."""
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)

    # -- what the screen shows ---------------------------------------------
    def screen(self):
        """What the screen shows now (xwd of the root window; the display
        has no window manager, so screen and desktop coordinates agree)."""
        return ScreenGrab(subprocess.run(["xwd", "-root", "-silent"], check=True,
                                         capture_output=True).stdout)

    def screen_pixel(self, x, y):
        """The colour at screen point (x, y) as "#rrggbb"."""
        return self.screen().pixel(x, y)

    def box_of(self, node):
        """Where a control lies on the screen: (x, y, width, height)."""
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def centre_of(self, node):
        """The screen point at the middle of a control."""
        x, y, width, height = self.box_of(node)
        return x + width // 2, y + height // 2

    def program_maps(self):
        """The running program's memory map: the libraries it loaded so far."""
        with open(f"/proc/{self.app_process.pid}/maps", encoding="utf-8") as maps:
            return maps.read()


class ScreenGrab:
    """One xwd dump of the screen, read pixel by pixel."""

    def __init__(self, dump):
        header = struct.unpack(">25I", dump[:100])
        self.width, self.height = header[4], header[5]
        self._little = header[7] == 0
        bits_per_pixel, self._line = header[11], header[12]
        self._step = bits_per_pixel // 8
        if self._step not in (3, 4):
            raise AssertionError(f"cannot read a dump of {bits_per_pixel} bits per pixel")
        self._start = header[0] + header[19] * 12
        self._dump = dump

    def rgb(self, x, y):
        """The colour at (x, y) as (red, green, blue)."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise AssertionError(f"({x}, {y}) lies outside the {self.width}x{self.height} screen")
        at = self._start + y * self._line + x * self._step
        pixel = int.from_bytes(self._dump[at:at + self._step], "little" if self._little else "big")
        return (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF

    def pixel(self, x, y):
        """The colour at (x, y) as "#rrggbb"."""
        return "#%02x%02x%02x" % self.rgb(x, y)


def quantora_from_arguments(usage):
    """The program under test: the first argument when it names a file (taken
    off the arguments and kept in NUMBRIX_QUANTORA, so the test processes that
    main() starts see it too), else that variable. Without either, prints
    `usage` and exits with 2."""
    if len(sys.argv) > 1 and os.path.isfile(sys.argv[1]):
        os.environ["NUMBRIX_QUANTORA"] = sys.argv.pop(1)
    quantora = os.environ.get("NUMBRIX_QUANTORA")
    if not quantora:
        print(usage, file=sys.stderr)
        sys.exit(2)
    return quantora


def main():
    """Runs the tests of the calling file, each in a process of its own.

    With test names as arguments ("Class.test_name"), runs just those, here.
    """
    import __main__
    if len(sys.argv) > 1:
        unittest.main(module=__main__)
        return
    ids = [test.id().split(".", 1)[1] for test in _tests_of(
        unittest.defaultTestLoader.loadTestsFromModule(__main__))]
    failed = [test_id for test_id in ids
              if subprocess.run([sys.executable, __main__.__file__, test_id]).returncode != 0]
    print(f"{len(ids) - len(failed)} of {len(ids)} passed" +
          (f"; failed: {', '.join(failed)}" if failed else ""))
    sys.exit(1 if failed or not ids else 0)


def _tests_of(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from _tests_of(item)
        else:
            yield item
