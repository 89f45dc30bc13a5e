#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Orca screen reader against the program (tests/accessibility/
# orca_speech_test.py, on a private display and buses) and prints what Orca
# said: its "SPEECH OUTPUT" lines, speech going to a silent output.
# usage: scripts/orca-speech.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
transcript="$(mktemp)"
trap 'rm -f "$transcript"' EXIT
status=0
NUMBRIX_ORCA_TRANSCRIPT="$transcript" PYTHONWARNINGS=ignore \
    /usr/bin/python3 "$root/tests/accessibility/orca_speech_test.py" "$build/quantora" || status=$?
echo "--- what Orca said"
cat "$transcript"
exit "$status"
