#!/usr/bin/env bash
# The installation's figures: the size of the Debian package, the time to install it into a
# fresh root (dpkg --root with an empty package database, dependencies not checked: what the
# package itself costs), and the time from the installed program's start to its main window on
# the demo chain (offscreen, --check-start; the program's own figure and the whole run).
# Each time is the median of RUNS runs (default 5).
#   bash bench/install.sh        (makes the package with scripts/package.sh first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
deb=$("$root/scripts/package.sh" | tail -n 1)
work=$(mktemp -d /tmp/zrx-install-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes," \
  "installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

for i in $(seq "$runs"); do
  r="$work/root$i"
  mkdir -p "$r/var/lib/dpkg/info" "$r/var/lib/dpkg/updates"
  : >"$r/var/lib/dpkg/status"
  t0=$(now_ms)
  dpkg --root="$r" --force-depends --force-not-root -i "$deb" >/dev/null 2>&1
  echo $(( $(now_ms) - t0 ))
done | median | sed 's/^/install into a fresh root (dpkg -i, median): /; s/$/ ms/'

prog="$work/root1/usr/bin/zrx0103"
export HOME="$work/user" XDG_DATA_HOME="$work/user/share" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset ZRX_HOME ZRX_SETTINGS_FILE
"$prog" --make-demo "$XDG_DATA_HOME/ZRX0103/DAT"
"$prog" --dev --check-start >/dev/null 2>&1  # the first start fills the caches
for i in $(seq "$runs"); do
  t0=$(now_ms)
  own=$("$prog" --dev --check-start 2>/dev/null | sed -n 's/main window opened after \([0-9]*\) ms/\1/p')
  echo "$own $(( $(now_ms) - t0 ))"
done >"$work/starts"
echo "start to main window on the demo chain (median): $(cut -d' ' -f1 "$work/starts" | median) ms" \
  "in the program, $(cut -d' ' -f2 "$work/starts" | median) ms for the whole run"
