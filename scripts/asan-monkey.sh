#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole program (host and app library; Qt itself is not instrumented)
# built with ASan + UBSan (clang), then driven by the monkey for a while.
# A sanitizer report, an unsuppressed leak at exit or a death fails the run.
#
#   scripts/asan-monkey.sh [MINUTES] [SEED]     (30 and 1 unless given)
#
# NUMBRIX_JOBS sets the build's jobs (every core unless set); ccache is used
# when installed. Extra monkey options (--legal, say) go in
# NUMBRIX_MONKEY_OPTIONS.
#
# Leak reports of Qt's own allocations are left out with
# tests/monkey/lsan.supp (each line says why). The program's output is kept
# in build-asan-app/monkey.stderr, the memory curve and the actions beside it.
# Not part of CI: half an hour of it is a release check.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-30}"
seed="${2:-1}"
bash scripts/install-deps.sh
jobs="${NUMBRIX_JOBS:-$(nproc)}"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan-app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang "${launcher[@]}" \
    -DNUMBRIX_SANITIZE=ON -DNUMBRIX_BENCH=OFF
cmake --build build-asan-app -j"$jobs" --target quantora
out=build-asan-app
# shellcheck disable=SC2086 # the options are words
/usr/bin/python3 tests/monkey/monkey.py "$out/quantora" --minutes "$minutes" --seed "$seed" \
    ${NUMBRIX_MONKEY_OPTIONS:-} \
    --csv "$out/monkey.csv" --log "$out/monkey.actions" --stderr "$out/monkey.stderr" \
    --env ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=40 \
    --env LSAN_OPTIONS="suppressions=$PWD/tests/monkey/lsan.supp:print_suppressions=1" \
    --env UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
