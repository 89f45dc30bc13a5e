# SPDX-License-Identifier: MIT
"""Starts the Orca screen reader for a test, as `orca -u PREFS --debug-file LOG`
would, with two differences that let tests share a machine:

- it neither looks for nor ends other Orca processes (the `orca` command
  refuses to start beside another one of the same user, and `--replace`
  kills every one of them), and it keeps the name python3, so another
  `orca --replace` does not end it either;
- the log is written line by line, so a test reads what Orca said as it
  says it ("SPEECH OUTPUT: '...'" lines).

usage: orca_launcher.py PREFS_DIR LOG_FILE
"""
import sys


def main():
    prefs, log = sys.argv[1], sys.argv[2]
    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8", errors="replace")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
