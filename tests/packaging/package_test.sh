#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package_test.sh BUILD_DIR SOURCE_DIR
# Builds the Debian package from BUILD_DIR, unpacks it into a temporary root,
# checks that every file the desktop entry and the AppStream metadata name is
# where they say, validates both and the desktop search's three files (the
# session bus's service file, GNOME Shell's search provider file, KRunner's
# plugin file), and starts the unpacked program offscreen (from another
# working directory) until its first frame. Then installs the tree with
# `cmake --install` under a prefix with spaces, starts that too, and asks its
# search provider through a session bus that finds it by its service file.
# Last, installs the package without the packages it only recommends into a
# root of its own (package_root.sh) and opens a legal page there over AT-SPI:
# the page must offer the browser instead of the web view.
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
app_id="org.example.Numbrix"

work="$(mktemp -d "${TMPDIR:-/tmp}/numbrix-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check_file() { [ -e "$1" ] || fail "missing $1"; }

# --- the package ------------------------------------------------------------
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb="$(ls "$work"/out/*.deb)"
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = numbrix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0.0 ] || fail "Version is '$(field Version)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends="$(field Depends)"
echo "Depends: $depends"
# Computed from the shared libraries ...
for lib in libqt6quick6 libqt6gui6 libc6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib (shlibdeps)"
done
# ... plus every run-time package no tool can detect; those the program works
# without are recommended only.
recommends="$(field Recommends)"
echo "Recommends: $recommends"
runtime_packages="$(grep -E '^[a-z0-9]' "$source_dir/packaging/runtime-packages.txt")"
while read -r pkg mark; do
  if [ "$mark" = recommended ]; then
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$recommends" || fail "Recommends lacks $pkg"
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" && fail "Depends has $pkg, which is only recommended"
  else
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg"
  fi
done <<<"$runtime_packages"
# The web engine is never a dependency, directly or through a library.
grep -Eq "webengine|webview" <<<"$depends" && fail "Depends names a web view package"

# Each QML module the program imports (the web view's at run time) comes from
# one of the run-time packages.
qml_root="$(qtpaths6 --query QT_INSTALL_QML)"
modules="$( (grep -rhoE '^import Qt[A-Za-z.]*' "$source_dir/src/app" | awk '{print $2}'; echo QtWebView) | sort -u)"
for module in $modules; do
  qmldir="$qml_root/${module//.//}/qmldir"
  if [ ! -f "$qmldir" ]; then fail "no qmldir for $module"; continue; fi
  owner="$(dpkg -S "$qmldir" 2>/dev/null | cut -d: -f1)"
  awk '{print $1}' <<<"$runtime_packages" | grep -qx "$owner" \
    || fail "QML module $module comes from $owner, which is not a run-time package"
done

# --- the unpacked tree ------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
desktop="$usr/share/applications/$app_id.desktop"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
for f in "$usr/bin/numbrix-cli" "$usr/lib/numbrix/quantora" "$usr/lib/numbrix/data/libapp.so" \
         "$desktop" "$metainfo" "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
         "$usr/share/man/man1/numbrix.1.gz" "$usr/share/man/man1/numbrix-cli.1.gz" \
         "$usr/share/doc/numbrix/copyright" "$usr/share/doc/numbrix/changelog.gz"; do
  check_file "$f"
done
[ "$(readlink "$usr/bin/numbrix")" = ../lib/numbrix/quantora ] \
  || fail "bin/numbrix is not the relative link to the host"

desktop_value() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_name="$(desktop_value Exec | awk '{print $1}')"
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
icon="$(desktop_value Icon)"
[ "$icon" = "$app_id" ] || fail "Icon is '$icon'"
for size in 16 22 24 32 48 64 128 256 512; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  check_file "$png"
  if [ -f "$png" ]; then
    dims="$(python3 -c 'import struct,sys;d=open(sys.argv[1],"rb").read(24);print("%dx%d"%struct.unpack(">II",d[16:24]))' "$png")"
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
  fi
done
[ "$(desktop_value StartupWMClass)" = Numbrix ] || fail "StartupWMClass is not the window class"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id"
for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
  [ -x "$usr/bin/$binary" ] || fail "metainfo provides $binary, which is not in /usr/bin"
done
grep -q '<release version="1.0.0"' "$metainfo" || fail "metainfo lacks release 1.0.0"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# Pedantic too. The one hint left is the capitals of the component id, which
# is the desktop entry's, the icon's and the Wayland app id's name as well.
pedantic="$(appstreamcli validate --pedantic --explain --no-net "$metainfo" 2>&1)" \
  || fail "appstreamcli validate --pedantic"
issues="$(grep -E '^[EWIP]: ' <<<"$pedantic" | grep -v ': cid-contains-uppercase-letter ' || true)"
[ -z "$issues" ] || { echo "$pedantic" >&2; fail "appstreamcli validate --pedantic: $issues"; }

# --- the desktop's search ---------------------------------------------------
# value FILE SECTION KEY: a key of a desktop-entry-style file.
value() {
  awk -v section="[$2]" -v key="$3" '
    /^\[/ { inside = ($0 == section) }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}
object_path='^(/[A-Za-z0-9_]+)+$'
service_file="$usr/share/dbus-1/services/$app_id.SearchProvider.service"
gnome_file="$usr/share/gnome-shell/search-providers/$app_id.search-provider.ini"
krunner_file="$usr/share/krunner/dbusplugins/$app_id.desktop"
for f in "$service_file" "$gnome_file" "$krunner_file" "$usr/lib/numbrix/numbrix-search-provider"; do
  check_file "$f"
done
search_service="$(value "$service_file" "D-BUS Service" Name)"
[ "$search_service" = "$app_id.SearchProvider" ] || fail "the service file names '$search_service'"
search_exec="$(value "$service_file" "D-BUS Service" Exec)"
[ "$search_exec" = /usr/lib/numbrix/numbrix-search-provider ] || fail "Exec=$search_exec"
[ -x "$root$search_exec" ] || fail "the service file's Exec is not in the package"
[ "$(grep -Ev '^(#|$)' "$gnome_file" | head -n1)" = "[Shell Search Provider]" ] \
  || fail "the search provider file does not begin with its group"
gnome_desktop="$(value "$gnome_file" "Shell Search Provider" DesktopId)"
[ -f "$usr/share/applications/$gnome_desktop" ] || fail "DesktopId=$gnome_desktop is not installed"
[ "$(value "$gnome_file" "Shell Search Provider" BusName)" = "$search_service" ] \
  || fail "the search provider file's BusName is not the service's"
gnome_path="$(value "$gnome_file" "Shell Search Provider" ObjectPath)"
grep -Eq "$object_path" <<<"$gnome_path" || fail "ObjectPath=$gnome_path"
[ "$(value "$gnome_file" "Shell Search Provider" Version)" = 2 ] || fail "search provider Version"
desktop-file-validate "$krunner_file" || fail "desktop-file-validate (KRunner)"
for pair in Type=Service X-Plasma-API=DBus X-KDE-PluginInfo-EnabledByDefault=true \
            "X-Plasma-DBusRunner-Service=$search_service"; do
  [ "$(value "$krunner_file" "Desktop Entry" "${pair%%=*}")" = "${pair#*=}" ] \
    || fail "KRunner's plugin file lacks $pair"
done
krunner_path="$(value "$krunner_file" "Desktop Entry" X-Plasma-DBusRunner-Path)"
grep -Eq "$object_path" <<<"$krunner_path" || fail "X-Plasma-DBusRunner-Path=$krunner_path"
# Each D-Bus name the metainfo provides is started by the bus (a service
# file) or is the program's own, checked below on a running program.
program_names=""
for name in $(sed -n 's:.*<dbus type="user">\(.*\)</dbus>.*:\1:p' "$metainfo"); do
  [ -f "$usr/share/dbus-1/services/$name.service" ] || program_names="$program_names $name"
done
[ -n "$program_names" ] || fail "metainfo does not provide the program's own D-Bus name"

# --- the programs run from the tree -----------------------------------------
# Starts PROGRAM offscreen from a foreign working directory and waits for its
# first frame, then closes it as the desktop does.
first_frame() {
  local program="$1" docs="$work/docs-$RANDOM" log="$work/run-$RANDOM.log"
  mkdir -p "$docs"
  (cd / && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
     QT_LOGGING_RULES='numbrix.*.debug=true' NUMBRIX_DOCUMENTS_DIR="$docs" \
     exec "$program") 2>"$log" &
  local pid=$! waited=0
  until grep -q "first frame presented" "$log"; do
    if ! kill -0 "$pid" 2>/dev/null || [ $waited -ge 300 ]; then
      cat "$log" >&2; kill -9 "$pid" 2>/dev/null || true
      fail "$program showed no first frame"; return
    fi
    sleep 0.1; waited=$((waited + 1))
  done
  kill -TERM "$pid"
  wait "$pid" || fail "$program did not close cleanly (exit $?)"
  echo "first frame: $program"
}

first_frame "$usr/bin/numbrix"
[ "$(cd / && "$usr/bin/numbrix-cli" --version)" = "numbrix-cli 1.0.0" ] || fail "numbrix-cli --version"
[ "$(cd / && "$usr/bin/numbrix-cli" eval 6*7)" = "42.0" ] || fail "numbrix-cli eval from the tree"

spaced="$work/with space/usr"
cmake --install "$build" --prefix "$spaced" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install under a prefix with spaces"; }
first_frame "$spaced/bin/numbrix"
[ "$("$spaced/bin/numbrix-cli" eval 1+1)" = "2.0" ] || fail "numbrix-cli under a prefix with spaces"

# The session bus finds the provider through the installed service file (its
# Exec quoted for the spaces) and starts it at the first question; the paths
# are those GNOME Shell and KRunner read from their files.
bus="$(XDG_DATA_DIRS="$spaced/share" dbus-daemon --session --fork --print-address=1 --print-pid=1)"
bus_address="$(sed -n 1p <<<"$bus")"
bus_pid="$(sed -n 2p <<<"$bus")"
ask_bus() { DBUS_SESSION_BUS_ADDRESS="$bus_address" gdbus call --session --dest "$search_service" "$@"; }
gnome_answer="$(ask_bus --object-path "$gnome_path" \
  --method org.gnome.Shell.SearchProvider2.GetResultMetas "['5 km in mi']" 2>&1)"
grep -q "'name': <'5 km = 3.10685596 mi'>" <<<"$gnome_answer" \
  || fail "GNOME Shell's search through the installed files: $gnome_answer"
krunner_answer="$(ask_bus --object-path "$krunner_path" --method org.kde.krunner1.Match '12*3+4' 2>&1)"
grep -q "'= 40'" <<<"$krunner_answer" || fail "KRunner through the installed files: $krunner_answer"
# owner_pid NAME: the process that owns NAME on the test's bus, or nothing.
owner_pid() {
  DBUS_SESSION_BUS_ADDRESS="$bus_address" gdbus call --session \
    --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" 2>/dev/null \
    | sed 's/[^ ]* \([0-9]*\).*/\1/' || true
}
provider_pid="$(owner_pid "$search_service")"
[ "$(readlink "/proc/$provider_pid/exe")" = "$spaced/lib/numbrix/numbrix-search-provider" ] \
  || fail "the provider that answered is not the installed one"
kill "$provider_pid" 2>/dev/null || true
echo "search provider: $krunner_answer"

# The names without a service file belong to the installed program once its
# first frame is shown.
owner_docs="$work/docs-owner"
mkdir -p "$owner_docs"
(cd / && DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_QPA_PLATFORM=offscreen \
   QT_QUICK_BACKEND=software NUMBRIX_DOCUMENTS_DIR="$owner_docs" exec "$spaced/bin/numbrix") \
  >/dev/null 2>"$work/owner.log" &
program_pid=$!
trap 'kill -9 "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT
for name in $program_names; do
  owner="" waited=0
  while [ -z "$owner" ] && [ $waited -lt 200 ] && kill -0 "$program_pid" 2>/dev/null; do
    sleep 0.1; waited=$((waited + 1)); owner="$(owner_pid "$name")"
  done
  [ "$owner" = "$program_pid" ] \
    || { cat "$work/owner.log" >&2; fail "metainfo provides $name: no service file, and the program does not own it"; }
done
kill -TERM "$program_pid" 2>/dev/null || true
wait "$program_pid" || fail "the program on the bus did not close cleanly (exit $?)"
trap 'rm -rf "$work"' EXIT
kill "$bus_pid" 2>/dev/null || true
echo "names checked on the running program:$program_names"

# --- installed without the recommended packages -----------------------------
# A root holding the package and only what it depends on; the legal page there
# says that it cannot be shown and offers the browser.
bare_root="$work/bare-root"
bash "$source_dir/tests/packaging/package_root.sh" "$deb" "$bare_root" \
  || fail "cannot make a root with the package's dependencies"
for piece in "$qml_root/QtWebView/qmldir" "$qml_root/QtWebEngine/qmldir" \
             "$(qtpaths6 --query QT_INSTALL_LIBS)/libQt6WebEngineCore.so.6"; do
  [ -e "$bare_root$piece" ] && fail "$piece came with the package's dependencies"
done
PYTHONWARNINGS=ignore /usr/bin/python3 "$source_dir/tests/accessibility/legal_fallback_test.py" \
  --chroot "$bare_root" >"$work/fallback.log" 2>&1 \
  || { cat "$work/fallback.log" >&2; fail "the legal page without the web view packages"; }
echo "legal page without the web view packages: offers the browser"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
