#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the pure libraries and their tests with ASan + UBSan (clang) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMBRIX_PURE_ONLY=ON -DNUMBRIX_SANITIZE=ON -DNUMBRIX_BENCH=OFF
cmake --build build-asan -j"$(nproc)"
cd build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$(nproc)"
