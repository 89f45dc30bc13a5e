#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Stands in for a running Numbrix on a test bus: owns its name and writes
each query handed to Show(s) as a line to RECORD.

usage: fake_program.py RECORD
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib


class Program(dbus.service.Object):
    def __init__(self, bus, record):
        super().__init__(bus, "/org/example/Numbrix")
        self._record = record

    @dbus.service.method("org.example.Numbrix", in_signature="s", out_signature="")
    def Show(self, query):
        with open(self._record, "a", encoding="utf-8") as out:
            out.write(query + "\n")


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.example.Numbrix", bus)
    program = Program(bus, sys.argv[1])
    loop = GLib.MainLoop()
    loop.run()
    del name, program


if __name__ == "__main__":
    main()
