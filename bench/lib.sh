# The set-up the benchmark scripts share (sourced): builds zrx0103 and zrxbench in $build with
# -DZRX_BUILD_BENCH=ON, starts a throwaway PostgreSQL on a free port, creates the head-office
# tables and the chain of chain.sql with $stores stores, and lays out a program folder.
# Sets: root build work port conn date ymd store_ids; functions psql_ now secs ratio max_rss cpu.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
jobs=${JOBS:-2}

if [ "${SKIP_BUILD:-0}" != 1 ]; then  # SKIP_BUILD=1: the tools in $build as they are
  cmake -S "$root" -B "$build" -G Ninja -DZRX_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target zrx0103 zrxbench -j "$jobs" >/dev/null
fi

work=$(mktemp -d /tmp/zrxbench.XXXXXX)
chmod 755 "$work"
port=${BENCH_PG_PORT:-$(( 40000 + RANDOM % 20000 ))}
"$root/scripts/pg-server.sh" start "$work/pg" "$port"
trap '"$root/scripts/pg-server.sh" stop "$work/pg"; rm -rf "$work"' EXIT

psql_() { psql -h 127.0.0.1 -p "$port" -U postgres -X -q -v ON_ERROR_STOP=1 "$@"; }
now() { date +%s.%N; }
secs() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
max_rss() { awk -F': ' '/Maximum resident set size/ { printf "%.1f MB", $2 / 1024 }' "$1"; }
cpu() { awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' "$1"; }

psql_ -d postgres -c "CREATE DATABASE zrxbench"
conn="Provider=PostgreSQL;Data Source=127.0.0.1;Port=$port;User ID=postgres;Password=;Initial Catalog=zrxbench"
psql_ -d zrxbench -f "$root/sql/postgresql/head_office.sql" >/dev/null

# The program folder: the program, DAT/ (settings file, message database) and LOG/.
mkdir -p "$work/bin" "$work/ftp"
cp "$build/bin/zrx0103" "$work/bin/"
export ZRX_SETTINGS_FILE="$work/settings.ini"
export XDG_RUNTIME_DIR="$work/xdg" && mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/bin/zrxbench" prepare "$work/bin" "$conn"
psql_ -d zrxbench -v stores="$stores" -f "$root/bench/chain.sql" >/dev/null
date=$(date -d tomorrow +%F)
ymd=$(date -d tomorrow +%Y%m%d)
store_ids=$(psql_ -d zrxbench -At -c "select storeid from store where zoneno <> 'XXX' order by zoneno, listno, storeid")
