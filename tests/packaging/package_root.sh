#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package_root.sh DEB ROOT
# Makes ROOT a system that holds the package DEB and exactly what it needs
# without the packages it only recommends: the dependency closure apt
# computes for DEB on a system with nothing installed (apt-get
# --no-install-recommends), each of its packages as installed on this machine
# (its files, as dpkg lists them) or, when it is not installed here,
# downloaded and unpacked; then DEB unpacked and the libraries' cache made,
# as the packages' triggers would. No maintainer script runs. Prints the
# closure's installed size, and what it is with the recommended packages.
set -euo pipefail
deb="$(realpath "$1")"
root="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/numbrix-root.XXXXXX")"
trap 'rm -rf "$work"' EXIT
: >"$work/nothing-installed"

# The packages apt would install for DEB (and the packages named) on an empty
# system without recommended packages, as "name=version".
closure() {
  apt-get install -s -q --no-install-recommends -o Dir::State::status="$work/nothing-installed" \
    -o Debug::NoLocking=1 "$deb" "$@" 2>"$work/apt.err" \
    | awk '$1 == "Inst" && $2 != "numbrix" { v = $3; gsub(/[()]/, "", v); print $2 "=" v }' \
    || { cat "$work/apt.err" >&2; return 1; }
}
# The installed size of packages given as "name=version", in MiB.
installed_mib() {
  xargs apt-cache show --no-all-versions 2>/dev/null \
    | awk '/^Installed-Size:/ { kib += $2 } END { printf "%d", kib / 1024 }'
}

closure >"$work/closure"
# What the package's recommended packages would add, for comparison.
IFS=', ' read -r -a recommends <<<"$(dpkg-deb -f "$deb" Recommends)"
closure "${recommends[@]}" >"$work/closure-with-recommends"
if [ ! -s "$work/closure" ]; then
  echo "FAIL: apt found no dependencies for the package (apt-get update not run?)" >&2
  exit 1
fi
echo "dependency closure without recommended packages: $(wc -l <"$work/closure") packages," \
  "$(installed_mib <"$work/closure") MiB installed"
echo "dependency closure with the recommended packages: $(wc -l <"$work/closure-with-recommends") packages," \
  "$(installed_mib <"$work/closure-with-recommends") MiB installed"

# Debian 12's merged /usr, which its base files set up.
mkdir -p "$root/usr/bin" "$root/usr/sbin" "$root/usr/lib" "$root/usr/lib64" \
  "$root/etc" "$root/proc" "$root/dev" "$root/tmp"
for link in bin sbin lib lib64; do ln -sfn "usr/$link" "$root/$link"; done
chmod 1777 "$root/tmp"

installed=()
missing=()
while IFS='=' read -r name _; do
  if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
    installed+=("$name")
  else
    missing+=("$name")
  fi
done <"$work/closure"
if [ ${#installed[@]} -gt 0 ]; then
  # Their files and folders as dpkg lists them; what the machine's
  # administrator left out (documentation, say) is missing here too.
  dpkg-query -L "${installed[@]}" | grep '^/' | sort -u >"$work/files"
  tar -C / --no-recursion --ignore-failed-read -cf - -T "$work/files" 2>/dev/null \
    | tar -C "$root" --keep-directory-symlink -xf -
fi
if [ ${#missing[@]} -gt 0 ]; then
  mkdir -p "$work/debs"
  for name in "${missing[@]}"; do
    version="$(grep "^$name=" "$work/closure" | cut -d= -f2-)"
    (cd "$work/debs" && apt-get download -q "$name=$version" >/dev/null 2>&1) \
      || { echo "FAIL: cannot download $name=$version" >&2; exit 1; }
  done
  for package in "$work"/debs/*.deb; do
    dpkg-deb --fsys-tarfile "$package" | tar -C "$root" --keep-directory-symlink -xf -
  done
fi
echo "root: ${#installed[@]} packages from this machine, ${#missing[@]} downloaded"

dpkg-deb --fsys-tarfile "$deb" | tar -C "$root" --keep-directory-symlink -xf -
[ -f "$root/etc/ld.so.conf" ] || echo 'include /etc/ld.so.conf.d/*.conf' >"$root/etc/ld.so.conf"
ldconfig -r "$root"
