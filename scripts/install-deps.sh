#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs every Debian 12 package the build, the program and the tests need.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ clang libclang-rt-14-dev libtsan2 pkg-config git python3 clang-format
  # test and benchmark frameworks, libraries
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libmuparser-dev
  libfontconfig-dev
  # Qt 6.4 development files
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-svg-dev qt6-webview-dev qt6-tools-dev
  # runtime pieces the build cannot detect: platform plugins, image formats,
  # and every QML module the program or its tests import
  qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-shapes qml6-module-qtquick-dialogs
  qml6-module-qttest qml6-module-qtwebview qt6-webview-plugins qml6-module-qtwebengine
  # headless display for GUI tests and screenshots (xwd, in x11-apps, reads
  # the screen back); the X damage and test extensions for measuring the
  # program as users run it
  xvfb xauth xdotool x11-utils x11-apps fonts-dejavu-core libxdamage-dev libxtst-dev
  # keyboard layouts switched on the private display (setxkbmap)
  x11-xkb-utils xkb-data
  # end-to-end tests over the accessibility bus (AT-SPI)
  at-spi2-core python3-pyatspi dbus-daemon xclip
  # what the Orca screen reader says (its speech to a silent output)
  orca speech-dispatcher
  # the search provider's tests on a private session bus
  libglib2.0-bin python3-gi python3-dbus
  # the Debian package and its checks (dpkg-shlibdeps, desktop entry, AppStream)
  dpkg-dev desktop-file-utils appstream
)
# The program's run-time packages: the same list the .deb depends on, the
# ones it only recommends included.
while read -r p _; do packages+=("$p"); done \
  < <(grep -E '^[a-z0-9]' "$(dirname "$0")/../packaging/runtime-packages.txt")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
