#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the peer calculators the benchmarks measure the program against
# (bench/startup, bench/key_to_screen): SpeedCrunch (Qt Widgets) and
# galculator (GTK). The benchmarks run this themselves when one is missing.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(speedcrunch galculator)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
# Several builds may share one package database: one apt-get at a time.
lock=()
if command -v flock >/dev/null; then lock=(flock /tmp/apt.lock); fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo "${lock[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  $sudo "${lock[@]}" apt-get update -q
  $sudo "${lock[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
