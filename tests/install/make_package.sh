#!/usr/bin/env bash
# Makes the Debian package of the build folder as it stands, for the test of the installed
# program (scripts/package.sh makes the same package after building). Packaging tools that are
# missing are installed the way the set-up scripts install everything: scripts/install-deps.sh.
#
# Usage: make_package.sh PACKAGE_DIR CPACK CPACK_CONFIG SOURCE_DIR
set -euo pipefail
pkgdir=$1 cpack=$2 config=$3 src=$4
for tool in "$cpack" dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: installing the packaging tools (scripts/install-deps.sh)"
    "$src/scripts/install-deps.sh"
    break
  fi
done
for tool in "$cpack" dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "$tool is still missing; the package cannot be made" >&2; exit 1; }
done
rm -f "$pkgdir"/zrx0103_*.deb
"$cpack" -G DEB --config "$config" -B "$pkgdir" >/dev/null
ls "$pkgdir"/zrx0103_*.deb
