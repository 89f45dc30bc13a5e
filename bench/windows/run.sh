#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the Windows program's start-up under Wine against a bare Qt Quick
# window built the same way (bench/windows/startup_under_wine.py), in a fresh
# Wine prefix on a virtual display of its own. Needs the Windows build of
# scripts/windows-package.sh; builds the floor window and the memory probe
# into it and lays both beside a copy of the deployed program, so the two
# load the same Qt files.
# Usage: bash bench/windows/run.sh [STARTS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${NUMBRIX_WINDOWS_BUILD_DIR:-build-windows}"
[ -f "$build/dist/quantora.exe" ] || {
  echo "bench/windows: no $build/dist/quantora.exe: run bash scripts/windows-package.sh first" >&2
  exit 1
}
if [ -z "${NUMBRIX_IN_XVFB:-}" ]; then
  NUMBRIX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x800x24 -noreset" bash "$0" "$@"
fi

cmake -S . -B "$build" -DNUMBRIX_BENCH=ON >/dev/null 2>&1
cmake --build "$build" --target startup_floor_window process_memory -j"${NUMBRIX_JOBS:-2}" >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/numbrix-wine-bench.XXXXXX")"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$work/home"
mkdir -p "$HOME"
wine wineboot --init </dev/null >/dev/null 2>&1
# As in the Windows stage: Wine's network list would hold quantora's UI
# thread after the first frame (see scripts/windows-test.sh).
wine reg add 'HKCU\Software\Wine\AppDefaults\quantora.exe\DllOverrides' /v netprofm /t REG_SZ /d "" /f \
  >/dev/null 2>&1
wineserver -w
wine notepad </dev/null >/dev/null 2>&1 &

cp -a "$build/dist" "$work/program"
cp "$build/startup_floor_window.exe" "$build/process_memory.exe" "$work/program/"
python3 bench/windows/startup_under_wine.py "$work/program/quantora.exe" \
  "$work/program/startup_floor_window.exe" "$work/program/process_memory.exe" "${1:-6}"
