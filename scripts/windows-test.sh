#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows stage: cross-builds the whole program and every test with
# MinGW-w64 against Qt 6.8.2 for Windows (scripts/windows-package.sh, which
# also writes the installer), runs the tests under Wine in a fresh, throw-away
# Wine prefix inside a virtual display, reads the built program's resources,
# works the deployed program under Wine, then tests the installer there.
# A missing Wine or display fails with the reason; nothing is skipped silently.
set -euo pipefail
cd "$(dirname "$0")/.."
export NUMBRIX_STAGE_START="${NUMBRIX_STAGE_START:-$(date +%s)}"
stage_start="$NUMBRIX_STAGE_START"

# Wine needs a display for consoles and windows, hence the virtual X server.
windows_packages=(wine wine64 xvfb xauth x11-apps xdotool python3)
missing=()
for p in "${windows_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for tool in wine wineserver xvfb-run xwd; do
  command -v "$tool" >/dev/null || { echo "windows-test: $tool is missing after installing its package" >&2; exit 1; }
done

# The committed icon must be the one the application's PNG icon gives.
icon_check="$(mktemp "${TMPDIR:-/tmp}/numbrix-icon.XXXXXX")"
python3 src/host/windows/make_app_icon.py assets/images/png/app_icon.png "$icon_check"
if ! cmp -s "$icon_check" src/host/windows/app_icon.ico; then
  rm -f "$icon_check"
  echo "src/host/windows/app_icon.ico is out of date: run src/host/windows/make_app_icon.py" >&2
  exit 1
fi
rm -f "$icon_check"

# The Qt tree is found (or its absence reported) before anything else runs.
# Its cache folder is fixed here, before HOME is replaced by a throw-away one
# below: the build then finds the same unpacked tree (not a second copy that
# is deleted at the end, which would make the next run's build start over).
export NUMBRIX_CACHE_DIR="${NUMBRIX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/numbrix}"
bash scripts/windows-qt.sh >/dev/null

# Everything below runs inside a virtual X server of its own.
if [ -z "${NUMBRIX_IN_XVFB:-}" ]; then
  NUMBRIX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x800x24 -noreset" bash "$0" "$@"
fi
[ -n "${DISPLAY:-}" ] || { echo "windows-test: no display (xvfb-run did not start one)" >&2; exit 1; }

# The build folder goes on as an absolute path, the way a caller may give it
# (the packaging script takes both forms).
build="$(realpath -m -- "${NUMBRIX_WINDOWS_BUILD_DIR:-build-windows}")"
jobs="${NUMBRIX_JOBS:-2}"

wine_home="$(mktemp -d "${TMPDIR:-/tmp}/numbrix-wine.XXXXXX")"
export WINEPREFIX="$wine_home/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko download prompts; the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine links the prefix's Documents folder to $HOME's: a home of its own keeps
# the user's real folders out of the tests.
export HOME="$wine_home/home"
mkdir -p "$HOME"
unset WAYLAND_DISPLAY

cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$wine_home"
}
trap cleanup EXIT

# Creating the prefix takes a while; doing it first keeps that out of the
# test discovery, which runs each test program under Wine during the build.
wine wineboot --init </dev/null >/dev/null 2>&1
# A crashing program ends at once with its message instead of waiting behind
# Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f \
  >/dev/null 2>&1 || true
# Wine's network list (netprofm) cannot end an enumeration of networks: at the
# end its IEnumNetworks::Next returns S_FALSE and leaves the previous network
# in the output. Qt's network-list backend reads until the output is empty, so
# on a machine with a network it loops for ever on quantora's UI thread after
# the first frame (no key, click or close gets through). quantora runs
# without the network list here (it then has no connectivity backend); the
# Windows tests still ask the network list directly.
wine reg add 'HKCU\Software\Wine\AppDefaults\quantora.exe\DllOverrides' /v netprofm /t REG_SZ /d "" /f \
  >/dev/null 2>&1
wineserver -w

# Wine starts its own background processes with the first program and ends
# them after the last. Started by a test, they would inherit that test's output
# pipe and keep ctest waiting; one idle program started here, with no pipes,
# keeps them alive for the whole run instead.
wine notepad </dev/null >/dev/null 2>&1 &

# Seconds since the stage began, at the end of each part, for the CI log.
phase() { echo "windows-test: $1 done after $(($(date +%s) - stage_start)) s"; }

NUMBRIX_WINDOWS_TESTS=ON NUMBRIX_WINDOWS_BUILD_DIR="$build" NUMBRIX_JOBS="$jobs" \
  bash scripts/windows-package.sh
phase "build, deployment and installer"

(
  cd "$build"
  # Now and then Wine fails to start a test program at all (no output, exit
  # within 10 ms, the same program passing the next time). A failed test runs
  # once more; its first failure stays in the log.
  ctest --output-on-failure -j"$jobs" --timeout 300 --repeat until-pass:2
)
phase "tests under Wine"

# The built program's resources (icon, version block, manifest), read from
# the file; then the program as installed, worked under Wine: keys, the
# converter's unit in the Documents folder and after a restart, the console,
# the arguments, COM, the title bar's theme, Ctrl+C and closing, the legal
# page without a web engine.
python3 tests/windows/wine/pe_resources_test.py "$build/dist/quantora.exe"
python3 tests/windows/wine/program_test.py "$build/dist" "$build" "$build/wine-screens"
phase "program test"

wineserver -k 2>/dev/null || true
wine notepad </dev/null >/dev/null 2>&1 &
python3 tests/windows/wine/installer_test.py "$build/numbrix-setup.exe" "$build/wine-screens"
phase "installer test"
