#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the app's QML module: qmllint over every file must stay silent (no
warning and no note), and the seam conventions the linter cannot see must
hold.

usage: check_qml_module.py QMLLINT IMPORT_DIR FILE.qml...
"""
import re
import subprocess
import sys

# readonly property MassController controller: Controllers.get("MassController")
TYPED_GET = re.compile(r'property\s+(\w+)\s+\w+\s*:\s*Controllers\.get\("(\w+)"\)')


def seam_problems(path, text):
    problems = []
    for declared, requested in TYPED_GET.findall(text):
        if declared != requested:
            problems.append(f'{path}: a {declared} property holds Controllers.get("{requested}")')
    # Qt 6.4's compiled bindings do not build with a type assertion on it.
    if re.search(r'Controllers\.get\([^)]*\)\s+as\s', text):
        problems.append(f'{path}: Controllers.get(...) as T (declare the property\'s type instead)')
    # Qt 6.4's Loader, and a ListView's header and footer, cannot create a
    # component of a file that binds its components to their context;
    # StackView, Repeater and a ListView's delegates can.
    if re.search(r'^pragma ComponentBehavior:\s*Bound', text, re.M):
        for use in re.findall(r'\b(sourceComponent|header|footer)\s*:', text):
            problems.append(f'{path}: pragma ComponentBehavior: Bound with a {use} component')
    return problems


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    qmllint, import_dir, files = argv[1], argv[2], argv[3:]
    lint = subprocess.run([qmllint, "-I", import_dir, *files],
                          capture_output=True, text=True, check=False)
    report = (lint.stdout + lint.stderr).strip()
    problems = []
    for path in files:
        with open(path, encoding="utf-8") as source:
            problems += seam_problems(path, source.read())
    if report:
        print(report)
    for problem in problems:
        print(problem)
    # Every finding fails, warnings and notes ("Info: ... Unused import")
    # alike: the module's files stay silent, so a new one is seen at once.
    if lint.returncode != 0 or report or problems:
        print(f"QML module check failed ({len(files)} files)")
        return 1
    print(f"QML module check passed ({len(files)} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
