#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package
# build/package/zrx0103_<version>_<arch>.deb (install it with: apt install ./<that file>).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" zrx0103 >/dev/null
rm -f "$root"/build/package/zrx0103_*.deb
cpack -G DEB --config "$root/build/CPackConfig.cmake" -B "$root/build/package" >/dev/null
ls "$root"/build/package/zrx0103_*.deb
