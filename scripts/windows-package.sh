#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program with MinGW-w64 against Qt 6.8.2 for Windows
# (scripts/windows-qt.sh), lays it out with the Qt files it needs
# (scripts/windows-deploy.py) and wraps it in a per-user installer with NSIS:
# build-windows/numbrix-setup.exe.
#
# NUMBRIX_WINDOWS_TESTS=ON builds the tests as well (scripts/windows-test.sh
# does, inside Wine and a virtual display, as the build lists the tests by
# running them). NUMBRIX_WINDOWS_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

windows_packages=(cmake ninja-build python3 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  nsis nlohmann-json3-dev googletest xz-utils)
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

qt="$(bash scripts/windows-qt.sh)"
# makensis runs with paths it is given whole, so the build folder is made
# absolute once here: a relative folder is taken from the repository, an
# absolute one as it is.
build="$(realpath -m -- "${NUMBRIX_WINDOWS_BUILD_DIR:-build-windows}")"
jobs="${NUMBRIX_JOBS:-2}"
tests="${NUMBRIX_WINDOWS_TESTS:-OFF}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/win/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64.cmake" \
  -DQT_HOST_PATH="$qt/host" -DQT_HOST_PATH_CMAKE_DIR="$qt/host/lib/cmake" \
  -DNUMBRIX_BENCH=OFF -DNUMBRIX_TESTS="$tests" "${launcher[@]}"
cmake --build "$build" -j"$jobs"

dist="$build/dist"
python3 scripts/windows-deploy.py "$build" "$qt" "$dist" >/dev/null
size_kb="$(du -sk "$dist" | cut -f1)"
version="$(sed -nE 's/^project\(Numbrix VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
makensis -V2 -DDIST="$dist" -DVERSION="$version" -DSIZE_KB="$size_kb" \
  -DICON="$PWD/src/host/windows/app_icon.ico" -DOUTFILE="$build/numbrix-setup.exe" \
  packaging/windows/numbrix.nsi
echo "$build/numbrix-setup.exe: $(du -k "$build/numbrix-setup.exe" | cut -f1) KiB, installs $size_kb KiB"
