#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows installer under Wine, as a user runs it.

Usage: installer_test.py SETUP_EXE OUT_DIR   (WINEPREFIX and DISPLAY set)

Silent install (/S) into the user's programs folder, the uninstall entry
with its values, the Start menu entry, the installed program starting and
drawing its first screen (a screenshot, OUT_DIR/installed.png), the installer
run again upgrading in place, uninstall refused while the program runs, and
the silent uninstall removing the program and its entry and leaving the
settings file in Documents alone. Prints one line per check, then
"N passed, N failed"; exits 1 on any failure."""
import os
import subprocess
import sys
import time

import screen

KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numbrix"
results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("ok   " if ok else "FAIL ") + name + ("" if ok or not detail else ": " + detail), flush=True)


def wine(*args, timeout=120):
    return subprocess.run(["wine", *args], capture_output=True, text=True, errors="replace",
                          timeout=timeout)


def registry_values():
    out = wine("reg", "query", KEY).stdout
    values = {}
    for line in out.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def window_drawn(display, timeout_s=60):
    """Waits until the screen shows the window's background and the orange
    of the keys; returns the last screenshot."""
    deadline = time.time() + timeout_s
    shot = None
    while time.time() < deadline:
        shot = screen.grab(display)
        counts = shot.colours(0, 0, min(shot.width, 1000), min(shot.height, 780))
        background = counts.get(bytes((0xF6, 0xF7, 0xF9)), 0)
        orange = sum(n for c, n in counts.items() if c[0] > 0xE0 and 0x80 < c[1] < 0xB0 and c[2] < 0x40)
        if background > 100000 and orange > 500:
            return True, shot
        time.sleep(1)
    return False, shot


def main():
    setup, out = sys.argv[1], sys.argv[2]
    display = os.environ["DISPLAY"]
    prefix = os.environ["WINEPREFIX"]
    user = os.environ.get("USER") or "root"
    install_dir = os.path.join(prefix, "drive_c", "users", user, "AppData", "Local", "Programs", "Numbrix")
    documents = os.path.realpath(os.path.join(prefix, "drive_c", "users", user, "Documents"))
    os.makedirs(out, exist_ok=True)

    run = wine(setup, "/S", timeout=300)
    check("silent install ends with code 0", run.returncode == 0, run.stderr[-300:])
    for name in ["quantora.exe", "numbrix-cli.exe", "data/app.dll", "Qt6Core.dll", "uninstall.exe",
                 "plugins/platforms/qwindows.dll", "qml/QtQuick/Controls/Material/qmldir"]:
        check("installed " + name, os.path.isfile(os.path.join(install_dir, name)))
    check("no Qt module the program does not import",
          not os.path.exists(os.path.join(install_dir, "qml", "QtQuick", "Controls", "Fusion"))
          and not os.path.exists(os.path.join(install_dir, "Qt6Widgets.dll")))
    values = registry_values()
    for name in ["DisplayName", "DisplayVersion", "EstimatedSize", "DisplayIcon", "UninstallString",
                 "QuietUninstallString"]:
        check("uninstall entry has " + name, name in values, str(values))
    check("DisplayName is Numbrix", values.get("DisplayName") == "Numbrix")
    check("EstimatedSize is the installed size",
          values.get("EstimatedSize", "0x0").startswith("0x") and int(values["EstimatedSize"], 16) > 10000)
    start_menu = os.path.join(prefix, "drive_c", "users", user, "AppData", "Roaming", "Microsoft",
                              "Windows", "Start Menu", "Programs", "Numbrix.lnk")
    check("Start menu entry", os.path.isfile(start_menu))

    # A settings file the uninstaller must leave alone.
    os.makedirs(documents, exist_ok=True)
    settings = os.path.join(documents, "numbrix.gs")
    if not os.path.exists(settings):
        with open(settings, "w") as f:
            f.write('{"fromUnit":"km"}')

    program = subprocess.Popen(["wine", os.path.join(install_dir, "quantora.exe")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    drawn, shot = window_drawn(display)
    if shot is not None:
        shot.save_png(os.path.join(out, "installed.png"), 0, 0, min(shot.width, 1000), min(shot.height, 780))
    check("installed program starts and draws its first screen", drawn)

    run = wine(setup, "/S", timeout=300)
    check("installer refuses to replace the running program", run.returncode != 0)
    run = wine(os.path.join(install_dir, "uninstall.exe"), "/S", "_?=" + "C:\\users\\%s\\AppData\\Local\\Programs\\Numbrix" % user)
    check("uninstall refused while the program runs",
          os.path.isfile(os.path.join(install_dir, "quantora.exe")) and os.path.isfile(os.path.join(install_dir, "Qt6Core.dll")))
    # Closed as a user closes it (WM_CLOSE); the upgrade below needs it gone.
    # (Not by waiting for Wine to end: an idle program keeps Wine running.)
    wine("taskkill", "/im", "quantora.exe")
    try:
        program.wait(60)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()

    run = wine(setup, "/S", timeout=300)
    check("installed again over the first install (upgrade in place)",
          run.returncode == 0 and os.path.isfile(os.path.join(install_dir, "quantora.exe")))

    run = wine(os.path.join(install_dir, "uninstall.exe"), "/S")
    deadline = time.time() + 60  # the uninstaller copies itself and returns at once
    while time.time() < deadline and os.path.exists(os.path.join(install_dir, "quantora.exe")):
        time.sleep(1)
    time.sleep(2)
    check("silent uninstall removes the program", not os.path.exists(os.path.join(install_dir, "quantora.exe"))
          and not os.path.exists(os.path.join(install_dir, "Qt6Core.dll")))
    check("silent uninstall removes the uninstall entry", "DisplayName" not in registry_values())
    check("silent uninstall removes the Start menu entry", not os.path.exists(start_menu))
    check("settings in Documents are kept", os.path.isfile(settings))

    failed = results.count(False)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
