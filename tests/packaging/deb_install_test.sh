#!/usr/bin/env bash
# Builds the Debian package with CPack, installs it on this machine with apt-get,
# runs the installed programs, and removes the package again.
#   deb_install_test.sh BUILD_DIR DEMO_DB GOLDEN_SCRIPT
# Needs root and apt (CI has both); otherwise it is skipped (exit 77), and so it is
# when a fendrake package is already installed, which it would replace and remove.
set -euo pipefail

build_dir=$(realpath "$1")
demo_db=$(realpath "$2")
golden=$(realpath "$3")

if [ "$(id -u)" -ne 0 ]; then
  echo "deb_install_test: skipped: installing a package needs root"
  exit 77
fi
if ! command -v apt-get >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "deb_install_test: skipped: needs apt-get and dpkg-shlibdeps (package dpkg-dev)"
  exit 77
fi
if dpkg-query -W -f='${Status}' fendrake 2>/dev/null | grep -q "install ok installed"; then
  echo "deb_install_test: skipped: a fendrake package is installed already; remove it first"
  exit 77
fi

work=$(mktemp -d)
installed=
cleanup() {
  if [ -n "$installed" ]; then apt-get remove -y -qq fendrake >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "deb_install_test: $*" >&2
  exit 1
}

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/fendrake_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libsqlite3-0 libodbc2 libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $library"[\ ,]* ]] || fail "the package does not depend on $library"
done

export DEBIAN_FRONTEND=noninteractive
(cd "$work" && apt-get install -y -qq "./$(basename "$deb")") >"$work/apt.log" 2>&1 ||
  fail "apt-get install failed: $(cat "$work/apt.log")"
installed=yes

for file in /usr/bin/fendrake /usr/bin/fendrake-cli /usr/share/applications/fendrake.desktop \
  /usr/share/icons/hicolor/48x48/apps/fendrake.png /usr/share/icons/hicolor/256x256/apps/fendrake.png; do
  [ -f "$file" ] || fail "$file is not installed"
done
ls /usr/share/man/man1/fendrake-cli.1* >/dev/null 2>&1 || fail "the manual page is not installed"
if ldd /usr/bin/fendrake | grep -q "not found"; then fail "fendrake lacks a library"; fi

version=$(fendrake-cli --version)
[ "$version" = "fendrake-cli 1.0.0" ] || fail "fendrake-cli --version printed '$version'"
[ "$(command -v fendrake-cli)" = /usr/bin/fendrake-cli ] || fail "fendrake-cli is not the installed one"

fendrake-cli --user DEMO --service "sqlite:$demo_db" --output "$work/demo.sql" --quiet ||
  fail "the demo run failed"
sed -E -e 's/^-- Created by .*\(with Fendrake\.exe\)\r$/-- Created by <user>(with Fendrake.exe)\r/' \
  -e 's/^-- at [0-9]{4}\/[0-9]{2}\/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r$/-- at <time>\r/' \
  "$work/demo.sql" >"$work/demo.masked.sql"
cmp "$work/demo.masked.sql" "$golden" || fail "the installed program's demo script differs from $golden"

apt-get remove -y -qq fendrake >"$work/apt.log" 2>&1 || fail "apt-get remove failed: $(cat "$work/apt.log")"
installed=
for file in /usr/bin/fendrake /usr/bin/fendrake-cli /usr/share/applications/fendrake.desktop; do
  [ ! -e "$file" ] || fail "$file is left after removal"
done
echo "deb_install_test: passed"
