#!/usr/bin/env bash
# The SS export benchmark: a chain of STORES stores (default 200) and 2,000 items on a
# throwaway PostgreSQL; prints the time of the export (the program's command line, all stores),
# of the per-row-query way (zrxbench per-row, whose files must be byte for byte the export's)
# and of the floor (psql copying the same rows per store to files with COPY ... TO STDOUT), the
# ratios, and the export's peak memory at 50 stores and at all stores.
# Then the store check on the same chain (zrxbench check): the program's check of every store,
# the per-cell-query way and the floor (one MenuSS query per store).
# The windows and the preview at 2,000 stores: bench/scale.sh.
#   bash bench/run.sh            (BUILD_DIR=... to build elsewhere than build-bench/;
#                                 SKIP_PER_ROW=1 leaves the slow per-row way out;
#                                 CHECK_ONLY=1 runs only the store check)
set -euo pipefail
stores=${STORES:-200}
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/perrow" "$work/floor"

check_args=()
[ "${SKIP_PER_ROW:-0}" = 1 ] && check_args=(--no-per-cell)
if [ "${CHECK_ONLY:-0}" = 1 ]; then
  "$build/bin/zrxbench" check "$conn" "${check_args[@]}"
  exit
fi

# (a) The export through the command line, every store.
t0=$(now)
/usr/bin/time -v -o "$work/time_all.txt" "$work/bin/zrx0103" --dev --export-ss --all-stores \
  --date "$date" --ftp-root "$work/ftp" --mat >"$work/export.log"
t1=$(now)
export_s=$(secs "$t0" "$t1")
tail -n 1 "$work/export.log"

# (b) The per-row-query way, the same stores; its files must equal the export's.
if [ "${SKIP_PER_ROW:-0}" = 1 ]; then
  perrow_s=
else
t0=$(now)
"$build/bin/zrxbench" per-row "$conn" "$work/perrow" "$date" --all-stores --mat
t1=$(now)
perrow_s=$(secs "$t0" "$t1")
if ! diff -rq "$work/ftp/StoreSS" "$work/perrow" >/dev/null; then
  echo "MISMATCH: the per-row files differ from the export's" >&2
  diff -r "$work/ftp/StoreSS" "$work/perrow" | head -n 20 >&2
  exit 1
fi
echo "per-row files equal the export's: $(ls "$work/perrow" | wc -l) files, $(du -sh "$work/perrow" | cut -f1)"
fi

# (c) The floor: psql copies the rows the export reads, per store, into one file per store.
{
  for s in $store_ids; do
    echo "\\o $work/floor/SS${ymd}_$s.txt"
    echo "COPY (SELECT TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark FROM MENUTYPE ORDER BY TypeNo) TO STDOUT;"
    echo "COPY (SELECT TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ImgFile,Remark,AvailTime,CtrlFlag FROM MENUITEM ORDER BY TypeNo, ItemNo) TO STDOUT;"
    echo "COPY (SELECT TypeNo, ListNo, ItemNote, Remark FROM MENUNOTE ORDER BY TypeNo, ListNo) TO STDOUT;"
    echo "COPY (SELECT MatNo, MatType, MatName, MatUnit, MatPrice, Remark FROM MATLIST ORDER BY MatNo, MatName) TO STDOUT;"
    echo "COPY (SELECT MatName, ItemName, UQty1, UQty2, UQty3, Remark FROM MATUSAGE ORDER BY MatName, ItemName) TO STDOUT;"
    echo "COPY (SELECT * FROM MenuSS WHERE StoreID = '$s' ORDER BY RNo) TO STDOUT;"
    echo "COPY (SELECT * FROM MatListSS WHERE StoreID = '$s' ORDER BY RNo) TO STDOUT;"
    echo "COPY (SELECT * FROM MatSS WHERE StoreID = '$s' ORDER BY RNo) TO STDOUT;"
  done
} >"$work/floor.sql"
t0=$(now)
psql_ -d zrxbench -f "$work/floor.sql"
t1=$(now)
floor_s=$(secs "$t0" "$t1")

# Peak memory of the export at 50 stores (the same database, the first 50 stores of the list).
first50=$(sed -n 1,50p <<<"$store_ids" | paste -sd, -)
rm -rf "$work/ftp50" && mkdir -p "$work/ftp50"
/usr/bin/time -v -o "$work/time_50.txt" "$work/bin/zrx0103" --dev --export-ss --stores "$first50" \
  --date "$date" --ftp-root "$work/ftp50" --mat >/dev/null

# Time of the export of the first 200 stores, to compare with all stores (linear in the count).
n=$(echo "$store_ids" | wc -l)
part_s=
if [ "$n" -gt 200 ]; then
  first200=$(sed -n 1,200p <<<"$store_ids" | paste -sd, -)
  rm -rf "$work/ftp200" && mkdir -p "$work/ftp200"
  t0=$(now)
  "$work/bin/zrx0103" --dev --export-ss --stores "$first200" --date "$date" --ftp-root "$work/ftp200" --mat >/dev/null
  t1=$(now)
  part_s=$(secs "$t0" "$t1")
fi

echo
echo "SS export benchmark: $n stores, $(psql_ -d zrxbench -At -c 'select count(*) from menuitem') items," \
     "$(psql_ -d zrxbench -At -c 'select count(*) from menuss') MenuSS," \
     "$(psql_ -d zrxbench -At -c 'select count(*) from matlistss') MatListSS," \
     "$(psql_ -d zrxbench -At -c 'select count(*) from matss') MatSS rows"
printf '  %-44s %8s s\n' "export (zrx0103 --export-ss --all-stores --mat)" "$export_s"
[ -n "$perrow_s" ] && printf '  %-44s %8s s\n' "per-row queries (zrxbench per-row)" "$perrow_s"
printf '  %-44s %8s s\n' "floor (psql COPY ... TO STDOUT per store)" "$floor_s"
echo "  export / floor:    $(ratio "$export_s" "$floor_s")  (goal: at most 2)"
[ -n "$perrow_s" ] && echo "  per-row / export:  $(ratio "$perrow_s" "$export_s")  (goal: at least 10)"
[ -n "$part_s" ] && echo "  export of the first 200 stores: $part_s s; all / 200 stores: $(ratio "$export_s" "$part_s")  (goal: at most $(( n / 200 )))"
echo "  export CPU time (user + system): $(cpu "$work/time_all.txt") s"
"$build/bin/zrxbench" phases "$conn" "$work/phases" "$date" | sed 's/^/  /'
echo "  export peak memory: 50 stores $(max_rss "$work/time_50.txt"), $n stores $(max_rss "$work/time_all.txt")"
echo
"$build/bin/zrxbench" check "$conn" "${check_args[@]}"
