#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt 6.8.2 for Windows x86-64 with Debian 12's MinGW-w64, and the Linux
# host tools a cross-build runs, from Debian's source packages. Called by
# scripts/windows-qt.sh, whose recipe key is this file's checksum: any change
# here makes a new tree in a new folder.
#
# Usage: windows-qt-build.sh TARGET KEY
# Writes TARGET/host (tools) and TARGET/win (Qt for Windows) and, last,
# TARGET/.complete holding KEY. About 4 CPU-hours: 25 minutes on 15 cores,
# 2 hours on 2. Downloads about 86 MB of sources.
#
# Why Qt 6.8.2: Debian 12's own Qt 6.4.2 declarative and svg sources are no
# longer served, the next release's 6.8.2 sources are. Why each option:
#   -no-feature-accessibility      mingw-w64 10's UI Automation headers are too
#                                  old for Qt 6.8 (a parameter named "new", no
#                                  ISelectionProvider)
#   -no-feature-stack_clash_protection, -no-feature-stack_protector
#                                  GCC 12 for MinGW stops with an internal
#                                  compiler error (i386_pe_seh_unwind_emit),
#                                  and __stack_chk_fail needs libssp
#   -no-feature-sql, -no-feature-tabletevent
#                                  Debian's +dfsg sources lack the bundled
#                                  SQLite and the wintab headers
set -euo pipefail
target="${1:?usage: windows-qt-build.sh TARGET KEY}"
key="${2:?usage: windows-qt-build.sh TARGET KEY}"
jobs="${NUMBRIX_JOBS:-$(nproc)}"
work="${NUMBRIX_QT_BUILD_DIR:-$target.build}"
pool="${NUMBRIX_DEBIAN_POOL:-http://deb.debian.org/debian/pool/main/q}"

# Source tarballs and their checksums (Debian's .orig.tar.xz of 6.8.2).
sources=(
  "qt6-base/qt6-base_6.8.2+dfsg.orig.tar.xz e0dddfea4dabb8ae4ad9224d674bef21cd101a6a5126fe988e3af69b251260b8"
  "qt6-shadertools/qt6-shadertools_6.8.2.orig.tar.xz d1d5f90e8885fc70d63ac55a4ce4d9a2688562033a000bc4aff9320f5f551871"
  "qt6-declarative/qt6-declarative_6.8.2+dfsg.orig.tar.xz 1a1ba5ca63ce147ccf172736173af23d6fac4dc1bfdc5eb8fd61f1a5bde8c47a"
  "qt6-svg/qt6-svg_6.8.2.orig.tar.xz aa2579f21ca66d19cbcf31d87e9067e07932635d36869c8239d4decd0a9dc1fa"
)

packages=(cmake ninja-build g++ perl python3 curl xz-utils ca-certificates
  g++-mingw-w64-x86-64-posix)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

rm -rf "$target"
mkdir -p "$work/downloads" "$work/src" "$target"
host="$target/host"
win="$target/win"

echo "== sources"
for entry in "${sources[@]}"; do
  path="${entry% *}"
  sum="${entry#* }"
  file="$work/downloads/$(basename "$path")"
  if ! echo "$sum  $file" | sha256sum --check --quiet --strict >/dev/null 2>&1; then
    curl -fsSL --retry 3 -o "$file" "$pool/$path"
    echo "$sum  $file" | sha256sum --check --quiet --strict ||
      { echo "$pool/$path does not have the expected checksum" >&2; exit 1; }
  fi
  module="$(basename "$path" | sed -E 's/^(qt6-[a-z]+)_.*/\1/')"
  rm -rf "$work/src/$module"
  mkdir -p "$work/src/$module"
  tar -xJf "$file" -C "$work/src/$module" --strip-components=1
done

# A cross-build asks for qmltime, qmlplugindump and qmltestrunner as host
# tools, which a host Qt without Qt Quick does not have: they are skipped.
python3 - "$work/src/qt6-declarative/tools/CMakeLists.txt" <<'EOF'
import re, sys
path = sys.argv[1]
text = open(path).read()
for tool in ("qmltime", "qmlplugindump", "qmltestrunner"):
    pattern = re.compile(r"(\n[ \t]*)(add_subdirectory\(%s\))" % tool)
    if not pattern.search(text):
        sys.exit("qtdeclarative tools/CMakeLists.txt: no add_subdirectory(%s)" % tool)
    text = pattern.sub(r"\1if(NOT CMAKE_CROSSCOMPILING)\1    \2\1endif()", text)
open(path, "w").write(text)
EOF

# The MinGW toolchain the Windows Qt is configured with.
toolchain="$work/mingw.cmake"
cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
EOF

common=(-release -nomake tests -nomake examples -no-dbus -no-openssl -no-icu -no-feature-sql
  -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz -qt-libpng -qt-libjpeg)
module_options=(-- -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)

build_and_install() {  # folder
  cmake --build "$1" --parallel "$jobs"
  cmake --install "$1"
}

echo "== 1. host qtbase"
mkdir -p "$work/host-base"
(cd "$work/host-base" && "$work/src/qt6-base/configure" -prefix "$host" "${common[@]}" \
  -no-widgets -no-opengl -no-xcb -no-feature-vulkan -no-glib -no-fontconfig \
  -no-feature-printsupport -no-feature-testlib -no-feature-concurrent -no-feature-xml)
build_and_install "$work/host-base"

# Declarative first: configured before the host shadertools exist, it builds
# the QML tools without a host Qt Quick.
echo "== 2. host qtdeclarative, host qtshadertools"
mkdir -p "$work/host-declarative" "$work/host-shadertools"
(cd "$work/host-declarative" &&
  "$host/bin/qt-configure-module" "$work/src/qt6-declarative" "${module_options[@]}")
build_and_install "$work/host-declarative"
(cd "$work/host-shadertools" &&
  "$host/bin/qt-configure-module" "$work/src/qt6-shadertools" "${module_options[@]}")
build_and_install "$work/host-shadertools"

echo "== 3. Windows qtbase"
mkdir -p "$work/win-base"
(cd "$work/win-base" && "$work/src/qt6-base/configure" -prefix "$win" "${common[@]}" \
  -opengl desktop -qt-host-path "$host" -no-feature-tabletevent \
  -no-feature-stack_clash_protection -no-feature-stack_protector -no-feature-accessibility \
  -- -DCMAKE_TOOLCHAIN_FILE="$toolchain")
build_and_install "$work/win-base"

# Declarative is configured before qtsvg is installed: seeing Qt Svg it would
# want svgtoqml, which needs a host Qt Quick.
echo "== 4. Windows qtshadertools, qtdeclarative, qtsvg"
mkdir -p "$work/win-shadertools" "$work/win-declarative" "$work/win-svg"
(cd "$work/win-shadertools" &&
  "$win/bin/qt-configure-module" "$work/src/qt6-shadertools" "${module_options[@]}")
build_and_install "$work/win-shadertools"
(cd "$work/win-declarative" &&
  "$win/bin/qt-configure-module" "$work/src/qt6-declarative" "${module_options[@]}")
(cd "$work/win-svg" && "$win/bin/qt-configure-module" "$work/src/qt6-svg" "${module_options[@]}")
build_and_install "$work/win-svg"
build_and_install "$work/win-declarative"

echo "== 5. clean up"
rm -rf "$host/doc" "$win/doc" "$host/sbom" "$win/sbom" "$work"
echo "$key" >"$target/.complete"
echo "Qt for Windows is in $target"
