#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the repository is not formatted as .clang-format
# says, and names each place. Run `clang-format -i FILE` to format one.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format > /dev/null; then
    echo "clang-format is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
echo "clang-format check passed ($(git ls-files '*.h' '*.cpp' | wc -l) files)"
