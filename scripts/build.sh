#!/usr/bin/env bash
# Configures and builds into build/ (program in build/bin, DAT/ and LOG/ beside it): every
# target, or only the targets named as arguments (the run command builds the program alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
has_ccache=$(command -v ccache || true)
[ -n "$has_ccache" ] && ccache -z >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$root/build" -j "$(nproc)" "${targets[@]}"
# How much of the build the compiler cache gave back.
[ -n "$has_ccache" ] && ccache -s
exit 0
