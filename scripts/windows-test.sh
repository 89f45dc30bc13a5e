#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the pure libraries, the Windows-only code and all their tests as
# Windows programs with MinGW-w64, then runs the tests under Wine in a fresh,
# throw-away Wine prefix. Needs no Qt for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only this script needs these; the main test command does not.
# Wine needs a display for consoles and windows, hence the virtual X server.
windows_packages=(cmake ninja-build python3 g++-mingw-w64-x86-64-posix wine wine64 googletest
  xvfb xauth)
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

# The committed icon must be the one the application's PNG icon gives.
icon_check="$(mktemp "${TMPDIR:-/tmp}/numbrix-icon.XXXXXX")"
python3 src/host/windows/make_app_icon.py assets/images/png/app_icon.png "$icon_check"
if ! cmp -s "$icon_check" src/host/windows/app_icon.ico; then
  rm -f "$icon_check"
  echo "src/host/windows/app_icon.ico is out of date: run src/host/windows/make_app_icon.py" >&2
  exit 1
fi
rm -f "$icon_check"

# Everything below runs inside a virtual X server of its own.
if [ -z "${NUMBRIX_IN_XVFB:-}" ]; then
  NUMBRIX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

build="${NUMBRIX_WINDOWS_BUILD_DIR:-build-windows}"
jobs="${NUMBRIX_JOBS:-2}"

wine_home="$(mktemp -d "${TMPDIR:-/tmp}/numbrix-wine.XXXXXX")"
export WINEPREFIX="$wine_home/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko download prompts; the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY

cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$wine_home"
}
trap cleanup EXIT

# Creating the prefix takes a while; doing it first keeps that out of the
# test discovery, which runs each test program under Wine during the build.
wine wineboot --init </dev/null >/dev/null 2>&1
wineserver -w

# Wine starts its own background processes with the first program and ends
# them after the last. Started by a test, they would inherit that test's output
# pipe and keep ctest waiting; one idle program started here, with no pipes,
# keeps them alive for the whole run instead.
wine notepad </dev/null >/dev/null 2>&1 &

# Qt for Windows is not available here, so the host cannot be linked; with
# this machine's Qt 6 headers its sources are compiled for Windows, linked
# together partially and checked for one close handler (src/host/windows/).
qt_headers="$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)"
qt_option=()
if [ -n "$qt_headers" ] && [ -d "$qt_headers/QtGui" ]; then
  qt_option=(-DNUMBRIX_QT_HEADERS="$qt_headers")
else
  echo "Qt 6 headers not installed: the host's Windows sources are not compiled" >&2
fi

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNUMBRIX_PURE_ONLY=ON -DNUMBRIX_BENCH=OFF "${qt_option[@]}"
cmake --build "$build" -j"$jobs"

cd "$build"
# Now and then Wine fails to start a test program at all (no output, exit
# within 10 ms, the same program passing the next time). A failed test runs
# once more; its first failure stays in the log.
ctest --output-on-failure -j"$jobs" --timeout 300 --repeat until-pass:2
