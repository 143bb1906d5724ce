#!/usr/bin/env bash
# The statement watch under load, heavier than its test: PROGRAMS copies (default 8) of the test
# program's watch rounds at once, pinned to one core with taskset, ROUNDS rounds each (default
# 5000), REPEATS times (default 5). Each round makes a watch in reused memory, arms it on a
# socket and waits until the watch cuts it. Prints how many programs saw a watch fail.
#   bash bench/watch_stress.sh          (BUILD_DIR=... for another build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
programs=${PROGRAMS:-8}
rounds=${ROUNDS:-5000}
repeats=${REPEATS:-5}

cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target test_db -j "${JOBS:-2}" >/dev/null

failed=0
total=0
t0=$(date +%s.%N)
for _ in $(seq "$repeats"); do
  pids=()
  for _ in $(seq "$programs"); do
    ZRX_WATCH_ROUNDS=$rounds QT_QPA_PLATFORM=offscreen taskset -c 0 "$build/bin/test_db" \
      --gtest_filter=StatementWatch.CutsTheSocketInEveryRound >/dev/null 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    total=$((total + 1))
    wait "$pid" || failed=$((failed + 1))
  done
done
t1=$(date +%s.%N)
echo "statement watch: $total programs of $rounds rounds ($programs at once on one core," \
     "$repeats times): $failed saw a watch fail;" \
     "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }') s"
