# SPDX-License-Identifier: MIT
"""A private D-Bus session bus for tests, driven with gdbus.

    with PrivateBus(data_dirs=[".../share"]) as bus:     # finds its services there
        bus.call(SERVICE, PATH, "org.kde.krunner1.Match", ("s", "5 km in mi"))
        bus.owner_pid(SERVICE)

Arguments are (type, value) pairs, written for gdbus as GVariant text; replies
come back as Python values (GLib.Variant.unpack).
"""
import os
import subprocess
import time

from gi.repository import GLib


class CallFailed(Exception):
    pass


class PrivateBus:
    def __init__(self, data_dirs=(), environment=None):
        self._env = dict(os.environ)
        self._env.update(environment or {})
        # The session bus finds activatable services in $XDG_DATA_DIRS/dbus-1/services.
        self._env["XDG_DATA_DIRS"] = os.pathsep.join(data_dirs)
        self._env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.address = None
        self._pid = None

    def __enter__(self):
        out = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            env=self._env, check=True, capture_output=True, text=True).stdout.split()
        self.address, self._pid = out[0], int(out[1])
        return self

    def __exit__(self, *exc):
        # The provider follows when idle; a test that needs it gone ends it.
        os.kill(self._pid, 15)

    def client_env(self):
        env = dict(os.environ)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def call(self, destination, path, method, *args, timeout=25):
        command = ["gdbus", "call", "--session", "--dest", destination, "--object-path", path,
                   "--method", method, "--timeout", str(timeout)]
        command += [GLib.Variant(kind, value).print_(True) for kind, value in args]
        done = subprocess.run(command, env=self.client_env(), capture_output=True, text=True)
        if done.returncode != 0:
            raise CallFailed(done.stderr.strip())
        return GLib.Variant.parse(None, done.stdout.strip(), None, None).unpack()

    def owner_pid(self, name):
        """The process that owns `name`, or None."""
        try:
            return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.GetConnectionUnixProcessID", ("s", name))[0]
        except CallFailed:
            return None

    def wait_until(self, condition, what, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)
