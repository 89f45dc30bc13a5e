#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lays out the Windows program with the Qt files it needs, pruned.

Usage: windows-deploy.py BUILD_DIR QT_DIR OUT_DIR

BUILD_DIR is the MinGW build (quantora.exe, numbrix-cli.exe, data/app.dll),
QT_DIR the folder windows-qt.sh prints (host/ and win/). OUT_DIR receives:
  quantora.exe, numbrix-cli.exe, data/app.dll
  qml/<module>/...   the QML modules the screens import (Qt's qmlimportscanner
                     reads src/app), without type descriptions
  plugins/...        the platform plugin, the SVG image format and the network
                     information backend: the plugins the program loads
  *.dll              every DLL these import, found with objdump -p, from Qt
                     and MinGW's runtime; system DLLs stay out
Everything is stripped of symbols.
Qt finds plugins/ and qml/ beside the executable without a qt.conf; a DLL
that data/app.dll imports is found in the executable's folder.
"""
import json
import os
import shutil
import subprocess
import sys

MINGW_RUNTIME_DIRS = ["/usr/lib/gcc/x86_64-w64-mingw32/12-posix", "/usr/x86_64-w64-mingw32/lib"]
OBJDUMP = "x86_64-w64-mingw32-objdump"
STRIP = "x86_64-w64-mingw32-strip"
# Controls styles Qt can choose on Windows (Windows 10, Windows 11), the
# Material style the screens import, and Basic, the fallback of every style.
# QtQuick.Controls names the others as optional imports; they never load.
UNUSED_QML_MODULES = ["QtQuick/Controls/Fusion", "QtQuick/Controls/Imagine",
                      "QtQuick/Controls/Universal", "QtQuick/Controls/designer"]
PROGRAMS = ["quantora.exe", "numbrix-cli.exe", "data/app.dll"]
# Loaded by name at run time, so no import table names them.
PLUGINS = [
    "platforms/qwindows.dll",  # the window
    "imageformats/qsvg.dll",  # the SVG icons
    "networkinformation/qnetworklistmanager.dll",  # online or offline
]


def fail(message):
    sys.exit("windows-deploy: " + message)


def imported_dlls(path):
    out = subprocess.run([OBJDUMP, "-p", path], check=True, capture_output=True, text=True).stdout
    return [line.split("DLL Name:", 1)[1].strip() for line in out.splitlines() if "DLL Name:" in line]


def qml_modules(qt, source_dirs, build):
    scanner = os.path.join(qt, "host", "libexec", "qmlimportscanner")
    command = [scanner]
    for directory in source_dirs:
        command += ["-rootPath", directory]
    command += ["-importPath", os.path.join(qt, "win", "qml"), "-importPath", os.path.join(build, "qml")]
    found = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    qt_qml = os.path.realpath(os.path.join(qt, "win", "qml"))
    modules = set()
    for entry in found:
        path = os.path.realpath(entry.get("path", ""))
        # Qt's own modules; the program's own module is inside app.dll, and an
        # import this Qt lacks (QtWebView) has no path.
        if entry.get("type") == "module" and path.startswith(qt_qml + os.sep):
            module = os.path.relpath(path, qt_qml)
            if not any(module == u or module.startswith(u + "/") for u in UNUSED_QML_MODULES):
                modules.add(module)
    return sorted(modules)


def copy_module(source, target):
    """A module's files, less type descriptions and its sub-modules (folders
    with a qmldir of their own), which are copied only when imported."""
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if os.path.isdir(path):
            if not os.path.exists(os.path.join(path, "qmldir")):
                copy_module(path, os.path.join(target, name))
        elif not name.endswith(".qmltypes"):
            shutil.copy2(path, os.path.join(target, name))


def main():
    if len(sys.argv) != 4:
        fail("usage: windows-deploy.py BUILD_DIR QT_DIR OUT_DIR")
    build, qt, out = (os.path.abspath(a) for a in sys.argv[1:])
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    qt_bin = os.path.join(qt, "win", "bin")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(os.path.join(out, "data"))

    pe_files = []
    for program in PROGRAMS:
        source = os.path.join(build, program)
        if not os.path.isfile(source):
            fail(source + " is missing: build the Windows program first")
        shutil.copy2(source, os.path.join(out, program))
        pe_files.append(os.path.join(out, program))

    for plugin in PLUGINS:
        source = os.path.join(qt, "win", "plugins", plugin)
        target = os.path.join(out, "plugins", plugin)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(source, target)
        pe_files.append(target)

    for module in qml_modules(qt, [os.path.join(repo, "src", "app")], build):
        target = os.path.join(out, "qml", module)
        copy_module(os.path.join(qt, "win", "qml", module), target)
        for root, _, names in os.walk(target):
            pe_files += [os.path.join(root, n) for n in names if n.endswith(".dll")]

    # The import tables, followed to the end: Qt's and MinGW's DLLs are
    # copied, anything else is the system's.
    search = [qt_bin] + MINGW_RUNTIME_DIRS
    copied = set()
    pending = list(pe_files)
    while pending:
        for name in imported_dlls(pending.pop()):
            key = name.lower()
            if key in copied:
                continue
            for directory in search:
                source = os.path.join(directory, name)
                if os.path.isfile(source):
                    copied.add(key)
                    target = os.path.join(out, name)
                    shutil.copy2(source, target)
                    pending.append(target)
                    break
    # Symbols are of no use to a user and make up most of the bytes.
    for root, _, names in os.walk(out):
        for name in names:
            if name.endswith((".dll", ".exe")):
                subprocess.run([STRIP, "--strip-unneeded", os.path.join(root, name)], check=True)


if __name__ == "__main__":
    main()
