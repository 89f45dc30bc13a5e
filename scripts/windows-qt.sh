#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Finds Qt 6.8.2 for Windows (MinGW-w64) with its Linux host tools, unpacks it
# once into a cache folder and prints that folder (it holds host/ and win/).
#
# The tree comes from, in this order:
#   1. the cache folder, when an earlier run unpacked or built it completely;
#   2. a ready tree: the folder in NUMBRIX_WINDOWS_QT_ARCHIVES, else
#      ../shared/toolchains/qt-6.8.2-mingw-w64 beside the checkout, holding
#      host.tar.xz, windows.tar.xz and SHA256SUMS. It is used only when its
#      archives match their checksums and SHA256SUMS is one this recipe made;
#   3. a build from Debian's source packages (scripts/windows-qt-build.sh,
#      about 25 minutes on 15 cores, 2 hours on 2), when no ready tree exists,
#      except in CI (CI=true), where that would not fit in the time limit.
# Every way it can fail prints one line saying what to do.
#
# Usage: windows-qt.sh            print the folder (building or unpacking first)
#        windows-qt.sh --build    build from Debian's sources even if a tree exists
#        windows-qt.sh --key      print the recipe key
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"

recipe="$here/windows-qt-build.sh"
# The recipe key: a change to the recipe is a different Qt, in another folder.
key="6.8.2-$(sha256sum "$recipe" | cut -c1-16)"
# SHA256SUMS of ready trees known to be this recipe's result (one per line,
# as "recipe key  sha256 of SHA256SUMS").
known_trees="6.8.2-162b5b8bd88763ba  0b73efeffab9110d06d1902665f878eac548c5d32384d0a35a753ca5f14b9bad"

cache_root="${NUMBRIX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/numbrix}"
target="$cache_root/qt-windows-$key"
shared="${NUMBRIX_WINDOWS_QT_ARCHIVES:-$repo/../shared/toolchains/qt-6.8.2-mingw-w64}"
how="put the ready tree (host.tar.xz, windows.tar.xz, SHA256SUMS) in $shared or name its folder in NUMBRIX_WINDOWS_QT_ARCHIVES, or build it from Debian's sources with 'bash scripts/windows-qt.sh --build' (about 25 minutes on 15 cores, 2 hours on 2)"

die() {
  echo "windows-qt: $*" >&2
  exit 1
}

complete() {
  [ -f "$target/.complete" ] && [ "$(cat "$target/.complete")" = "$key" ] &&
    [ -x "$target/host/libexec/moc" ] && [ -f "$target/win/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

case "${1:-}" in
  --key) echo "$key"; exit 0 ;;
  --build)
    bash "$recipe" "$target" "$key" >&2 || die "building Qt from Debian's sources failed (log above)"
    echo "$target"
    exit 0
    ;;
  "") ;;
  *) die "unknown option $1 (use --build or --key)" ;;
esac

if complete; then
  echo "$target"
  exit 0
fi

if [ -f "$shared/SHA256SUMS" ]; then
  for f in host.tar.xz windows.tar.xz; do
    [ -f "$shared/$f" ] || die "$shared/$f is missing: $how"
  done
  (cd "$shared" && sha256sum --check --quiet --strict SHA256SUMS >/dev/null 2>&1) ||
    die "the archives in $shared do not match their SHA256SUMS (damaged copy): $how"
  sums="$(sha256sum "$shared/SHA256SUMS" | cut -d' ' -f1)"
  grep -qx "$key  $sums" <<<"$known_trees" ||
    die "the tree in $shared was not made by this recipe (key $key): $how"
  echo "windows-qt: unpacking $shared into $target" >&2
  rm -rf "$target.partial"
  mkdir -p "$target.partial"
  tar -xJf "$shared/host.tar.xz" -C "$target.partial" &&
    tar -xJf "$shared/windows.tar.xz" -C "$target.partial" ||
    die "unpacking $shared failed (disk full?): $how"
  [ -x "$target.partial/host/libexec/moc" ] &&
    [ -f "$target.partial/win/lib/cmake/Qt6/qt.toolchain.cmake" ] ||
    die "the archives in $shared lack host/ or win/: $how"
  echo "$key" >"$target.partial/.complete"
  rm -rf "$target"
  mv "$target.partial" "$target"
  echo "$target"
  exit 0
fi

if [ -e "$shared" ]; then
  die "$shared has no SHA256SUMS: $how"
fi
if [ "${CI:-}" = "true" ]; then
  die "no ready Qt for Windows in $shared, and building it does not fit in CI's time: $how"
fi
echo "windows-qt: no ready Qt for Windows in $shared: building it from Debian's sources into $target (about 25 minutes on 15 cores, 2 hours on 2)" >&2
bash "$recipe" "$target" "$key" >&2 || die "building Qt from Debian's sources failed (log above): $how"
echo "$target"
