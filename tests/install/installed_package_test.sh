#!/usr/bin/env bash
# The program as an administrator installs it. The Debian package is extracted into a
# throwaway root (dpkg -x) and run there with neither the source tree nor the build folder
# reachable (empty folders are mounted over them in a mount namespace of its own). In a data
# home of its own it makes the demo chain, writes the SS files of every store and the PC files
# of the demo's price-change batch, which must be the files the build tree's program writes
# byte for byte, and starts its window offscreen; it writes nothing below its root, and a home
# it cannot write is told once. A copy of the program alone in an empty folder then makes the
# demo chain beside itself and runs every command-line job.
#
# Usage: installed_package_test.sh PACKAGE_DIR BUILD_TREE_PROGRAM SOURCE_DIR BUILD_DIR
set -euo pipefail

passed=0
failed=0
check() {  # check "what" command...
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}

# Runs a program as a user of a fresh account would: nothing of the caller's environment.
user_env() {
  env -i PATH=/usr/bin:/bin HOME="$work/user" XDG_DATA_HOME="$work/user/.local/share" \
    XDG_CONFIG_HOME="$work/user/.config" XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen "$@"
}

# The demo chain in a home, then the SS files of every store and the PC files of the demo's
# price-change batch (it begins on the first day of next month and ends with that year).
demo_exports() {  # demo_exports PROGRAM HOME OUT
  local program=$1 home=$2 out=$3
  local begin end
  begin=$(date -d "$(date +%Y-%m-01) +1 month" +%Y-%m-%d)
  end="${begin:0:4}-12-31"
  mkdir -p "$out/ftp" "$out/pc"
  user_env ZRX_HOME="$home" "$program" --make-demo "$home/DAT" &&
    user_env ZRX_HOME="$home" "$program" --dev --export-ss --all-stores --ftp-root "$out/ftp" \
      --date "$(date -d tomorrow +%Y-%m-%d)" --mat --code --shift --table >"$out/ss.out" 2>&1 &&
    user_env ZRX_HOME="$home" "$program" --dev --gen-pc "$begin" --end "$end" \
      --folder "$out/pc" >"$out/pc.out" 2>&1
}

inside() {
  work=$1
  local root="$work/root" prog="$work/root/usr/bin/zrx0103"
  mkdir -p "$work/user" "$work/run"
  chmod 700 "$work/run"
  echo "installed program: $prog (source tree and build folder hidden: $hidden)"
  (cd "$root" && find . -printf '%p %s %m %T@\n' | sort) >"$work/before"

  check "--version of the package is the build tree's" \
    test "$(user_env "$prog" --version)" = "$(cat "$work/ref/version")"

  # The demo chain, the SS and PC files, in a home of its own: as the build tree writes them.
  check "demo chain and exports of the installed program" \
    demo_exports "$prog" "$work/home" "$work/inst"
  check "SS files as the build tree writes them" diff -r "$work/ref/ftp" "$work/inst/ftp"
  check "PC files as the build tree writes them" diff -r "$work/ref/pc" "$work/inst/pc"
  check "SS files of every store" test "$(find "$work/inst/ftp/StoreSS" -maxdepth 1 -type f | wc -l)" -eq 7
  check "PC files of the batch" test "$(ls "$work/inst/pc" | wc -l)" -eq 2

  # The window, offscreen, on the demo chain.
  open_window() { user_env ZRX_HOME="$work/home" "$prog" --dev --check-start >"$work/window.out" 2>&1; }
  check "window opens on the demo chain" open_window
  grep -h "main window opened" "$work/window.out" || cat "$work/window.out"

  # Without --home or ZRX_HOME an installed program keeps its data in the user's data folder.
  local userhome="$work/user/.local/share/ZRX0103"
  check "demo chain in the user's data folder" user_env "$prog" --make-demo "$userhome/DAT"
  check "window opens on the user's data folder" user_env "$prog" --dev --check-start
  check "its LOG beside its DAT" test -d "$userhome/LOG"

  # A home that cannot be written is told once, and nothing is exported.
  : >"$work/blocker"
  local rc=0
  user_env ZRX_HOME="$work/blocker/home" "$prog" --dev --export-pp --folder "$work/pp" \
    >"$work/blocked.out" 2>&1 || rc=$?
  check "a home that cannot be written stops the run" test "$rc" -eq 1
  check "and is told once" test "$(grep -c "無法寫入資料夾" "$work/blocked.out")" -eq 1

  # A fresh data home: the message database comes from the program; without settings the run
  # says what is missing.
  rc=0
  user_env ZRX_HOME="$work/fresh" "$prog" --dev --export-pp --folder "$work" >"$work/fresh.out" 2>&1 || rc=$?
  check "a fresh home gets the message database" test -f "$work/fresh/DAT/IDMSG.db"
  check "and a run without settings says what is missing" \
    grep -q "找不到設定檔 $work/fresh/DAT/IDPARAM.INI" "$work/fresh.out"
  check "and exports nothing" test "$rc" -eq 1

  (cd "$root" && find . -printf '%p %s %m %T@\n' | sort) >"$work/after"
  check "nothing written below the installed root" diff "$work/before" "$work/after"

  # The program alone, copied into an empty folder: DAT and LOG beside its folder, every job.
  local alone="$work/alone"
  mkdir -p "$alone/bin" "$alone/in/menu" "$alone/out/pc" "$alone/out/pp"
  cp "$prog" "$alone/bin/"
  printf 'PARAM,StoreMsg,Welcome\r\n\r\nCODE,PAYTYPE,9,Voucher,\r\n' >"$alone/in/xx.txt"
  printf 'TABLECSV_MENUTYPE\r\nTypeNo,TypeName\r\n40,%s\r\n' "'Tea time'" >"$alone/in/tc.txt"
  printf 'TypeNo,TypeName\r\n41,%s\r\n' "'Merged'" >"$alone/in/menu/MenuType.txt"
  printf 'TypeNo,ItemNo,ItemName,Price1\r\n41,1,%s,100\r\n' "'Merged item'" >"$alone/in/menu/MenuItem.txt"
  local begin
  begin=$(date -d "$(date +%Y-%m-01) +1 month" +%Y%m%d)
  run_alone() {  # one run of the copied program, started in its parent folder
    (cd "$alone" && env -i PATH=/usr/bin:/bin HOME="$work/user" XDG_RUNTIME_DIR="$work/run" \
      LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen bin/zrx0103 "$@" >>out/jobs.out 2>&1)
  }
  job() {  # job "what" ARGS...
    local what=$1
    shift
    check "$what" run_alone "$@"
  }
  job "alone: --make-demo" --make-demo DAT
  job "alone: --export-ss" --dev --export-ss --stores A01,A02 --ftp-root out --mat
  job "alone: --export-shared" --dev --export-shared --folder out/upd --menu --code --mat-list --mat-usage
  job "alone: --export-xx" --dev --export-xx --stores A01 --ftp-root out --xx-file in/xx.txt
  job "alone: --gen-pc" --dev --gen-pc "${begin:0:4}-${begin:4:2}-01" --end "${begin:0:4}-12-31" \
    --folder out/pc
  job "alone: --load-pc" --dev --load-pc "out/pc/PC$begin.txt"
  job "alone: --load-tc" --dev --load-tc in/tc.txt
  job "alone: --export-pp" --dev --export-pp --folder out/pp
  job "alone: --merge-menu" --dev --merge-menu in/menu
  job "alone: --report kptype" --dev --report kptype --kptype K --pdf out/kptype.pdf
  job "alone: --report bom" --dev --report bom --category 1 --csv out/bom.csv
  job "alone: --check-start" --dev --check-start
  check "alone: --sql-script" bash -c '"$1" --sql-script sqlserver/head_office.sql | grep -q "CREATE TABLE MenuType"' _ "$alone/bin/zrx0103"
  check "alone: its data beside its folder" test -f "$alone/DAT/ZRXHQ.db" -a -f "$alone/LOG/ZRX0103.LOG"
  local tag log="$alone/LOG/ZRX0103.LOG"
  tag="V$(user_env "$prog" --version | cut -d' ' -f2)"
  check "every run-log line carries the version" \
    test "$(grep -c " $tag => " "$log")" -eq "$(grep -c '' "$log")" -a "$(grep -c '' "$log")" -gt 0
  check "alone: the files of the jobs" test -s "$alone/out/kptype.pdf" -a -s "$alone/out/bom.csv" \
    -a -s "$alone/out/upd/StoreMenu.txt" -a "$(find "$alone/out/StoreSS" -maxdepth 1 -type f | wc -l)" -eq 3 \
    -a "$(ls "$alone/out/pp" | wc -l)" -ge 1
  if [ "$failed" -ne 0 ]; then
    echo "--- output of the copied program's jobs"
    cat "$alone/out/jobs.out"
  fi
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

if [ "${1:-}" = "--inside" ]; then
  hidden=$3
  inside "$2"
  exit
fi

pkgdir=$1 built=$2 src=$3 build=$4
deb=$(ls -t "$pkgdir"/zrx0103_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || { echo "no package in $pkgdir (the package_deb test makes it)"; exit 1; }
work=$(mktemp -d /tmp/zrx-installed.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$0" "$work/test.sh"

# The package: its files and what it depends on.
dpkg -x "$deb" "$work/root"
check "desktop entry named 餐飲MENU設定" grep -qx 'Name=餐飲MENU設定' "$work/root/usr/share/applications/zrx0103.desktop"
check "desktop entry with its icon" grep -qx 'Icon=zrx0103' "$work/root/usr/share/applications/zrx0103.desktop"
check "icon" test -s "$work/root/usr/share/icons/hicolor/256x256/apps/zrx0103.png"
check "manual page made from --help" bash -c 'zcat "$1" | grep -q -- "--home DIR"' _ "$work/root/usr/share/man/man1/zrx0103.1.gz"
check "the mark of an installed program" test -f "$work/root/usr/share/zrx0103/installed"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6widgets6 libqt6sql6 libpq5 libxlsxwriter libzip libicu libqt6sql6-sqlite \
         libqt6sql6-psql qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
  check "depends on $p" grep -q "$p" <<<"$depends"
done
check "the program names no folder of the checkout" bash -c '! grep -qa -- "$1" "$2"' _ "$src" "$work/root/usr/bin/zrx0103"

# The same runs with the build tree's program, to compare with.
user_env "$built" --version >"$work/ref.version"
mkdir -p "$work/ref"
mv "$work/ref.version" "$work/ref/version"
check "demo chain and exports of the build tree's program" demo_exports "$built" "$work/refhome" "$work/ref"

echo "package: $deb ($(stat -c %s "$deb") bytes); $passed passed, $failed failed"
[ "$failed" -eq 0 ] || exit 1

# The installed program, with the source tree and the build folder out of reach.
if unshare -m true 2>/dev/null; then
  hide=(unshare -m)
elif unshare -rm true 2>/dev/null; then
  hide=(unshare -rm)
else
  hide=()
fi
if [ ${#hide[@]} -gt 0 ]; then
  "${hide[@]}" bash -c 'mount -t tmpfs none "$2" && mount -t tmpfs none "$1" &&
                         [ -z "$(ls -A "$1")" ] && exec bash "$3/test.sh" --inside "$3" yes' \
    _ "$src" "$build" "$work"
else
  echo "note: no mount namespace here; the source tree and the build folder stay visible"
  bash "$work/test.sh" --inside "$work" no
fi
