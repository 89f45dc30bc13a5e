#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets and runs each for a share of the time budget.
# Usage: scripts/fuzz.sh [total seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMBRIX_PURE_ONLY=ON -DNUMBRIX_FUZZ=ON -DNUMBRIX_TESTS=OFF -DNUMBRIX_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)"
mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 2 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets built" >&2
    exit 1
fi
share=$(( total / ${#targets[@]} ))
for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="fuzz/$(basename "$(dirname "$target")")/seeds"
    echo "== $name for ${share}s"
    "$target" -max_total_time="$share" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        "$corpus" $( [ -d "$seeds" ] && echo "$seeds" )
done
