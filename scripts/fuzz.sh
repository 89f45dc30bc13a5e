#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (ASan + UBSan) and runs each for a share of the
# time budget: the number texts, the expression engine, the calculator
# controllers, the converter and everyday tools, and the settings files. Each
# target starts from its committed seeds and regression inputs
# (fuzz/<target>/seeds and regressions, all run first) and, for the
# controllers, from seeds written from the test tables (fuzz/table_seeds.py)
# with a dictionary of their words.
# Usage: scripts/fuzz.sh [total seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-60}
bash scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMBRIX_PURE_ONLY=ON -DNUMBRIX_WITH_STORAGE=ON -DNUMBRIX_FUZZ=ON -DNUMBRIX_TESTS=OFF \
    -DNUMBRIX_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets
mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 2 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets built" >&2
    exit 1
fi
table_seeds=build-fuzz/table-seeds
rm -rf "$table_seeds"
python3 fuzz/table_seeds.py "$table_seeds"
share=$(( total / ${#targets[@]} ))
for target in "${targets[@]}"; do
    name=$(basename "$(dirname "$target")")
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    inputs=()
    options=()
    for dir in "fuzz/$name/seeds" "fuzz/$name/regressions" "$table_seeds/$name"; do
        [ -d "$dir" ] && inputs+=("$dir")
    done
    [ -f "$table_seeds/$name.dict" ] && options+=(-dict="$table_seeds/$name.dict")
    echo "== $(basename "$target") for ${share}s"
    "$target" -max_total_time="$share" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        "${options[@]}" "$corpus" "${inputs[@]}"
done
