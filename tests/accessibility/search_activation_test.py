#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A result of the desktop's search opened in the real program, end to end:
the session bus starts numbrix-search-provider, which starts the program for
the first result; later results reach the running program over the bus, and
a second start with --show= hands its query over. What the window shows is
read over AT-SPI, as a screen reader reads it.

usage: search_activation_test.py QUANTORA SHARE_DIR
SHARE_DIR holds dbus-1/services/ with the provider's service file (the build
tree's share/). Exits with 77 (skipped) when a tool it needs is missing.
"""
import importlib.util
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import AtspiSession  # noqa: E402

SKIPPED = 77
PROVIDER = "org.example.Numbrix.SearchProvider"
GNOME_PATH = "/org/example/Numbrix/SearchProvider"
KRUNNER_PATH = "/org/example/Numbrix/KRunner"
PROGRAM = "org.example.Numbrix"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

QUANTORA = None
SHARE = None


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "gdbus")
               if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    missing += [module for module in ("pyatspi", "gi")
                if importlib.util.find_spec(module) is None]
    return missing


class ProgramByPid:
    """The program the provider started: not a child of this test, so it is
    followed by its process id."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        if self.returncode is None and not os.path.exists(f"/proc/{self.pid}"):
            self.returncode = "unknown"
        return self.returncode

    def send_signal(self, signal_number):
        try:
            os.kill(self.pid, signal_number)
        except ProcessLookupError:
            pass

    def wait(self, seconds):
        deadline = time.monotonic() + seconds
        while self.poll() is None:
            if time.monotonic() > deadline:
                raise subprocess.TimeoutExpired(str(self.pid), seconds)
            time.sleep(0.05)
        return self.returncode

    def kill(self):
        self.send_signal(9)


class SearchSession(AtspiSession):
    """An AT-SPI session whose program is started by the search provider:
    the session bus finds the provider in SHARE, and whatever the bus
    starts gets the program's environment (the bus's activation
    environment)."""

    def __init__(self, quantora):
        super().__init__(quantora, on_bus=self._prepare_bus)
        # The program's output reaches the bus's log through the provider.
        self.stderr_path = self.bus_log_path

    def _start_bus(self):
        # The bus reads its services' folders when it starts.
        os.environ["XDG_DATA_DIRS"] = os.pathsep.join([SHARE, "/usr/share"])
        super()._start_bus()

    def _prepare_bus(self, address):
        environment = {
            "DISPLAY": os.environ["DISPLAY"],
            "XDG_RUNTIME_DIR": os.environ["XDG_RUNTIME_DIR"],
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "NUMBRIX_DOCUMENTS_DIR": self.documents,
            "XDG_CACHE_HOME": os.path.join(self.documents, "cache"),
        }
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                  "org.freedesktop.DBus.UpdateActivationEnvironment",
                  "{%s}" % ", ".join("'%s': '%s'" % item for item in environment.items()))

    def _start_program(self):
        # Nothing is started here: the first activated result starts it.
        self.stderr_file = open(self.stderr_path, "a")
        import pyatspi  # the session bus is set now
        self.pyatspi = pyatspi

    def __exit__(self, *exc):
        # The provider would stay until idle; it goes with the session.
        provider = self.owner_pid(PROVIDER) if self.bus_address else None
        if provider is not None:
            os.kill(provider, 15)
        super().__exit__(*exc)

    def _listen_to_name_changes(self):
        pass  # no program yet whose announcements to follow

    def call(self, destination, path, method, *arguments):
        done = subprocess.run(["gdbus", "call", "--session", "--dest", destination,
                               "--object-path", path, "--method", method, "--timeout", "10",
                               *arguments], capture_output=True, text=True, timeout=15)
        if done.returncode != 0:
            raise AssertionError(f"{method}: {done.stderr.strip()}")
        return done.stdout.strip()

    def owner_pid(self, name):
        try:
            reply = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.GetConnectionUnixProcessID", name)
        except AssertionError:
            return None
        return int(reply.strip("(),").split()[-1])

    def wait_for_program(self):
        """The program the provider started, once it owns its bus name and
        is on the accessibility bus."""
        pid = self.wait_for(lambda: self.owner_pid(PROGRAM), "the program to own " + PROGRAM,
                            10)
        self.app_process = ProgramByPid(pid)
        self.app = self.wait_for(self._find_app, "the program on the accessibility bus", 5)
        return pid


class SearchActivation(unittest.TestCase):
    def test_results_open_in_the_program_and_read_back(self):
        with SearchSession(QUANTORA) as session:
            self.assertIsNone(session.owner_pid(PROGRAM), "no program runs before the search")
            session.call(PROVIDER, GNOME_PATH, "org.gnome.Shell.SearchProvider2.ActivateResult",
                         "12*3+4", "['12*3+4']", "0")
            pid = session.wait_for_program()
            # The expression as the calculator writes it, with its preview.
            session.find("label", "12×3+4", timeout=5)
            session.find("label", "= 40")
            self.assertTrue(session.is_selected(session.find("page tab", "Calculator")))

            # The running program takes the next result: the Length page.
            session.call(PROVIDER, KRUNNER_PATH, "org.kde.krunner1.Run", "5 km in mi", "")
            page = session.find("panel", "Length")
            session.wait_for(lambda: session.labels(page)[0:4] == ["5", "Kilometer", "3.10685596",
                                                                   "Mile"],
                             "the Length page's rows, got %s" % session.labels(page))

            # A second start hands its query over and ends.
            second = subprocess.run([QUANTORA, "--show=7÷2"], capture_output=True,
                                    timeout=10, env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                                         NUMBRIX_DOCUMENTS_DIR=session.documents))
            self.assertEqual(second.returncode, 0, second.stderr.decode(errors="replace"))
            session.wait_for(lambda: not session.all("panel", "Length"), "the page to close")
            session.find("label", "7÷2")
            session.find("label", "= 3.5")
            self.assertEqual(session.owner_pid(PROGRAM), pid, "one program all along")


if __name__ == "__main__":
    missing = missing_tools()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        sys.exit(SKIPPED)
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    QUANTORA, SHARE = sys.argv.pop(1), os.path.abspath(sys.argv.pop(1))
    unittest.main()
