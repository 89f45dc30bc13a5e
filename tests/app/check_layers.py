#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the app library's folders depend only downwards.

The folders of src/app/ form layers, lowest first (LAYERS below). A file may
use a file of its own layer or of a lower one; a use of a higher layer is
reported. Features (view/...) may use one another. A use is
- a C++ #include "app/..." of another file of the library,
- a QML type of the module named in a QML file (a QML file's own name, or a
  C++ class registered with QML_ELEMENT / QML_NAMED_ELEMENT),
- an import of a script ("InfoTexts.js") or a QML file named by its address
  ("qrc:/qt/qml/Numbrix/view/...qml", "KeyIcon.qml") in C++ or QML.

usage: check_layers.py SRC_APP_DIR
Prints each use that runs upwards and exits 1 when there is one.
"""
import os
import re
import sys

# (layer, folders below src/app/), lowest first. A folder that is not listed
# is reported, so a new folder gets its place here.
LAYERS = [
    ("core", ["core"]),
    ("paint", ["paint"]),
    ("keys", ["keys"]),
    ("kit", ["kit"]),
    ("features", ["view", "answers"]),
    ("frame", ["main"]),
]

SOURCE_SUFFIXES = (".h", ".cpp", ".qml", ".js")
MODULE_ROOT = "qrc:/qt/qml/Numbrix/"

INCLUDE = re.compile(r'^\s*#\s*include\s+"app/([^"]+)"', re.M)
REGISTERED = re.compile(
    r'class\s+(\w+)\s*(?:final\s*)?:[^{;]*\{(?:(?!\bclass\s).)*?'
    r'\b(QML_ELEMENT|QML_NAMED_ELEMENT\(\s*(\w+)\s*\))', re.S)
IDENTIFIER = re.compile(r'\b([A-Z][A-Za-z0-9_]*)\b')
QML_ADDRESS = re.compile(r'"([A-Za-z0-9_./:]*?\.(?:qml|js))"')


def layer_of(relative):
    """The rank and name of a path below src/app/, or None."""
    best = None
    for rank, (name, folders) in enumerate(LAYERS):
        for folder in folders:
            if relative == folder or relative.startswith(folder + "/"):
                if best is None or len(folder) > best[2]:
                    best = (rank, name, len(folder))
    return None if best is None else (best[0], best[1])


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    return re.sub(r'//[^\n]*', ' ', text)


def strip_strings(text):
    return re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', '""', text)


def source_files(root):
    files = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(files)


def qml_types(root, files):
    """QML type name -> the file that defines it."""
    types = {}
    for path in files:
        if path.endswith(".qml"):
            types[os.path.splitext(os.path.basename(path))[0]] = path
        elif path.endswith(".h"):
            with open(os.path.join(root, path), encoding="utf-8") as source:
                text = strip_comments(source.read())
            for class_name, _, named in REGISTERED.findall(text):
                types[named or class_name] = path
    return types


def file_uses(root, path, files, types):
    """(used file, how) for every use of another file of the library."""
    with open(os.path.join(root, path), encoding="utf-8") as source:
        text = source.read()
    uses = []
    for included in INCLUDE.findall(text):
        uses.append((included, "#include"))
    code = strip_comments(text) if not path.endswith(".js") else text
    for address in QML_ADDRESS.findall(code):
        if address.startswith(MODULE_ROOT):
            target = address[len(MODULE_ROOT):]
        elif "/" not in address and ":" not in address:
            target = os.path.join(os.path.dirname(path), address).replace(os.sep, "/")
        else:
            continue
        if target in files:
            uses.append((target, "address " + address))
    if path.endswith(".qml"):
        for name in set(IDENTIFIER.findall(strip_strings(code))):
            defined = types.get(name)
            if defined is not None:
                uses.append((defined, "type " + name))
    return [(used, how) for used, how in uses if used != path]


def problems_in(root):
    files = source_files(root)
    known = set(files)
    types = qml_types(root, files)
    problems = []
    for path in files:
        own = layer_of(path)
        if own is None:
            problems.append(f"{path}: its folder has no layer in check_layers.py")
            continue
        for used, how in file_uses(root, path, known, types):
            theirs = layer_of(used)
            if theirs is not None and theirs[0] > own[0]:
                problems.append(f"{path} ({own[1]}) uses {used} ({theirs[1]}) by {how}")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = problems_in(argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print(f"layer check failed: {len(problems)} uses run upwards")
        return 1
    print("layer check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
