# SPDX-License-Identifier: MIT
"""Drives the real program over AT-SPI, the interface screen readers use.

AtspiSession starts a private X display (Xvfb), a D-Bus session bus (the
accessibility bus is activated on it) and quantora with accessibility on and a
temporary Documents folder, then finds controls by role and accessible name.
pyatspi is imported only once the session bus is running.
"""
import os
import shutil
import signal
import subprocess
import tempfile
import time


class AtspiSession:
    def __init__(self, quantora, extra_env=None):
        self.quantora = quantora
        self.extra_env = extra_env or {}
        self.documents = tempfile.mkdtemp(prefix="numbrix-atspi-")
        self.processes = []
        self.app_process = None
        self.stderr_path = os.path.join(self.documents, "quantora.stderr")
        self.app = None

    # -- start and stop -------------------------------------------------
    def __enter__(self):
        self._start_display()
        self._start_bus()
        self._start_program()
        return self

    def __exit__(self, *exc):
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
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x900x24", "-nolisten", "tcp"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

    def _start_bus(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus must be up before the program looks for it.
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stderr=subprocess.DEVNULL)
        self.processes.append(launcher)
        time.sleep(0.5)

    def _start_program(self):
        env = dict(os.environ)
        env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "NUMBRIX_DOCUMENTS_DIR": self.documents,
        })
        env.update(self.extra_env)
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

    @staticmethod
    def wait_for(probe, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            found = probe()
            if found:
                return found
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.1)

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

    # -- the keyboard ------------------------------------------------------
    def type_keys(self, *keys):
        """Presses real keys on the display (xdotool), as a person types."""
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
