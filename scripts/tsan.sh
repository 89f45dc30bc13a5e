#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the settings store and its tests with ThreadSanitizer and runs them:
# the store's worker thread in-process, and two writer processes (themselves
# built with ThreadSanitizer) sharing one folder. Any report fails the run.
#
# GCC, not clang: clang 14's ThreadSanitizer runtime aborts in any program
# that starts a child process through QProcess. And once a process has
# started children, GCC 12's ThreadSanitizer may stop seeing that process's
# own locks and report correct hand-overs as races (docs/threadsanitizer.md
# has the minimal program that shows it). So the tests that start children
# run in processes of their own, after which they use no threads: the
# two-process test, and the tests that drive a store in a helper process as
# another user or as a second copy of the program, which use no store in the
# test process at all (the helpers are checked with ThreadSanitizer too); the
# crash test, whose checks use the store after each kill, is left out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DNUMBRIX_PURE_ONLY=ON -DNUMBRIX_WITH_STORAGE=ON -DNUMBRIX_THREAD_SANITIZE=ON \
    -DNUMBRIX_BENCH=OFF
cmake --build build-tsan -j"$(nproc)" --target storage_tests storage_shared_folder_child \
    storage_store_child
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
with_children='SettingsSharedFolderTest.*:*SettingsOtherUserTest.*:SettingsTwoCopiesTest.*'
build-tsan/tests/storage/storage_tests --gtest_filter="-SettingsCrashTest.*:$with_children"
build-tsan/tests/storage/storage_tests --gtest_filter='SettingsSharedFolderTest.*'
build-tsan/tests/storage/storage_tests --gtest_filter='*SettingsOtherUserTest.*:SettingsTwoCopiesTest.*'
