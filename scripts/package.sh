#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the test build (build/, made by
# scripts/test.sh) into build/package/ and checks it with lintian: any error
# fails, warnings are listed.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg-query -W -f='${Status}' lintian 2>/dev/null | grep -q 'install ok installed'; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends lintian
fi
bash scripts/install-deps.sh
[ -f build/CPackConfig.cmake ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
rm -rf build/package
(cd build && cpack -G DEB -B "$PWD/package")
deb="$(ls build/package/*.deb)"
echo "lintian $(basename "$deb"):"
lintian --fail-on error "$deb"
