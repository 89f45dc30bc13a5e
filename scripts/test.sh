#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, configures, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# CI fails on compiler warnings; elsewhere they are reported.
warnings_as_errors=OFF
if [ "${CI:-}" = true ]; then
    warnings_as_errors=ON
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMBRIX_WARNINGS_AS_ERRORS="$warnings_as_errors"
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600
