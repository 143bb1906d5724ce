#!/usr/bin/env bash
# SS exports whose server freezes mid-run, several at once pinned to one core: PROGRAMS exports
# (default 5) of a chain of STORES stores (default 1000) start together under `taskset -c 0`; after
# FREEZE_AFTER seconds (default 1) every process of the throwaway PostgreSQL gets SIGSTOP. With
# StatementTimeout=1 and ConnectTimeout=2 each export must end within the time-out plus the
# watch's grace; one still running LIMIT seconds (default 30) after the freeze counts as hung and
# is killed. Then the server is continued and the next of ROUNDS rounds (default 20) starts.
#   bash bench/frozen_export.sh       (ZRX=/path/to/zrx0103 runs another build of the program;
#                                      BUILD_DIR=... builds elsewhere than build-bench/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stores=${STORES:-1000}
programs=${PROGRAMS:-5}
rounds=${ROUNDS:-20}
freeze_after=${FREEZE_AFTER:-1}
limit=${LIMIT:-30}
build=${BUILD_DIR:-$root/build-bench}

cmake -S "$root" -B "$build" -G Ninja -DZRX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target zrx0103 zrxbench -j "${JOBS:-2}" >/dev/null
zrx=${ZRX:-$build/bin/zrx0103}

work=$(mktemp -d /tmp/zrxfrozen.XXXXXX)
chmod 755 "$work"
port=${BENCH_PG_PORT:-$(( 40000 + RANDOM % 20000 ))}
"$root/scripts/pg-server.sh" start "$work/pg" "$port"
thaw() {
  local pm
  pm=$(head -n 1 "$work/pg/data/postmaster.pid" 2>/dev/null) || return 0
  kill -CONT "$pm" $(cat "/proc/$pm/task/$pm/children" 2>/dev/null) 2>/dev/null || true
}
freeze() {
  local pm
  pm=$(head -n 1 "$work/pg/data/postmaster.pid")
  kill -STOP "$pm" $(cat "/proc/$pm/task/$pm/children" 2>/dev/null) 2>/dev/null || true
}
trap 'thaw; "$root/scripts/pg-server.sh" stop "$work/pg"; rm -rf "$work"' EXIT

psql_() { psql -h 127.0.0.1 -p "$port" -U postgres -X -q -v ON_ERROR_STOP=1 "$@"; }
psql_ -d postgres -c "CREATE DATABASE zrxbench"
conn="Provider=PostgreSQL;Data Source=127.0.0.1;Port=$port;User ID=postgres;Password=;Initial Catalog=zrxbench"
psql_ -d zrxbench -f "$root/sql/postgresql/head_office.sql" >/dev/null
export ZRX_SETTINGS_FILE="$work/settings.ini"
export XDG_RUNTIME_DIR="$work/xdg" && mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/prog/bin"
"$build/bin/zrxbench" prepare "$work/prog/bin" "$conn"
psql_ -d zrxbench -v stores="$stores" -f "$root/bench/chain.sql" >/dev/null
printf 'ConnectTimeout=2\r\nStatementTimeout=1\r\n' >>"$work/prog/DAT/IDPARAM.INI"
date=$(date -d tomorrow +%F)

# One program folder per export running at once (a folder takes one run at a time).
for p in $(seq "$programs"); do
  cp -r "$work/prog" "$work/p$p"
  cp "$zrx" "$work/p$p/bin/zrx0103"
  mkdir -p "$work/p$p/ftp"
done

now() { date +%s.%N; }
runs=0; ended=0; hung=0; slowest=0
for r in $(seq "$rounds"); do
  pids=()
  for p in $(seq "$programs"); do
    taskset -c 0 "$work/p$p/bin/zrx0103" --dev --export-ss --all-stores --date "$date" \
      --ftp-root "$work/p$p/ftp" >"$work/p$p/out.log" 2>&1 &
    pids+=($!)
  done
  sleep "$freeze_after"
  freeze
  frozen_at=$(now)
  for pid in "${pids[@]}"; do
    runs=$((runs + 1))
    while kill -0 "$pid" 2>/dev/null; do
      if awk -v a="$frozen_at" -v b="$(now)" -v l="$limit" 'BEGIN { exit !(b - a > l) }'; then
        kill -9 "$pid" 2>/dev/null || true
        hung=$((hung + 1))
        break
      fi
      sleep 0.2
    done
    wait "$pid" 2>/dev/null || true
  done
  took=$(awk -v a="$frozen_at" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
  ended=$((runs - hung))
  slowest=$(awk -v a="$slowest" -v b="$took" 'BEGIN { print (b > a ? b : a) }')
  echo "round $r: $hung hung so far; all ended or killed $took s after the freeze"
  thaw
  sleep 2
done
echo
echo "frozen server, $stores stores, $programs exports at once on one core, $rounds rounds:" \
     "$runs runs, $ended ended, $hung hung (still running $limit s after the freeze);" \
     "slowest round ended $slowest s after the freeze"
