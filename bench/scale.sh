#!/usr/bin/env bash
# The windows and the export preview at the size of a large chain: the chain of chain.sql with
# STORES stores (default 2,000) on a throwaway PostgreSQL, each figure beside its floor:
#   - the store check of every store (zrxbench check --no-per-cell): time beside one MenuSS
#     query per store, peak memory, scrolling the shown grid; again with TZ unset;
#   - the item page loading a category of 10,000 items (zrxbench item-page) beside iterating
#     the same query;
#   - opening the effective-menu window of one store (zrxbench store-menu) beside reading what
#     it shows;
#   - the preview (zrx0103 --export-ss --preview) of the first 200 and of all stores beside the
#     export of the same stores, after a change of the menu (5 % of the items get a new price,
#     one item is added), without and with the detail file.
#   bash bench/scale.sh      (STORES=... for another count; BUILD_DIR=... as for run.sh)
set -euo pipefail
stores=${STORES:-2000}
source "$(dirname "$0")/lib.sh"
n=$(echo "$store_ids" | wc -l)

echo "== store check, $n stores"
"$build/bin/zrxbench" check "$conn" --no-per-cell
echo "   the same with TZ unset (the driver's date conversion looks at /etc/localtime for every value):"
ZRXBENCH_TZ_UNSET=1 "$build/bin/zrxbench" check "$conn" --no-per-cell | grep -E "check \(|rows read|floor|check / floor"
echo
echo "== item page"
"$build/bin/zrxbench" item-page "$conn" 10000
echo
echo "== effective-menu window"
"$build/bin/zrxbench" store-menu "$conn" "$(echo "$store_ids" | head -n 1)"
echo

change_menu() {
  psql_ -d zrxbench -c "UPDATE MenuItem SET Price1 = Price1 + $1 WHERE TypeNo < 10000 AND ItemNo % 20 = 0"
  if [ "$1" -gt 0 ]; then
    psql_ -d zrxbench -c "INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty, FileDate) VALUES (1, 99, '新品', '-', 99, 0, 0, 'K', 'N', 'NEW01', '', '', '', '', 0, now())"
  else
    psql_ -d zrxbench -c "DELETE FROM MenuItem WHERE ItemName = '新品'"
  fi
}

echo "== preview beside the export"
for count in 200 "$n"; do
  [ "$count" -gt "$n" ] && continue
  ids=$(sed -n "1,${count}p" <<<"$store_ids" | paste -sd, -)
  rm -rf "$work/ftp" && mkdir -p "$work/ftp"
  args=(--dev --export-ss --stores "$ids" --date "$date" --ftp-root "$work/ftp" --mat)
  t0=$(now)
  /usr/bin/time -v -o "$work/time_export.txt" "$work/bin/zrx0103" "${args[@]}" >"$work/export.log"
  t1=$(now)
  export_s=$(secs "$t0" "$t1")
  change_menu 5
  t0=$(now)
  /usr/bin/time -v -o "$work/time_preview.txt" "$work/bin/zrx0103" "${args[@]}" --preview >"$work/preview.log"
  t1=$(now)
  preview_s=$(secs "$t0" "$t1")
  t0=$(now)
  "$work/bin/zrx0103" "${args[@]}" --preview --preview-detail "$work/detail.csv" >/dev/null
  t1=$(now)
  detail_s=$(secs "$t0" "$t1")
  change_menu -5
  echo "  $count stores:"
  echo "    $(tail -n 1 "$work/export.log")"
  echo "    $(tail -n 1 "$work/preview.log")"
  echo "    $(sed -n 1p "$work/preview.log")"
  printf '    %-46s %8s s  (CPU %s s, peak memory %s)\n' "export (--export-ss --mat)" "$export_s" \
    "$(cpu "$work/time_export.txt")" "$(max_rss "$work/time_export.txt")"
  printf '    %-46s %8s s  (CPU %s s, peak memory %s)\n' "preview (--export-ss --mat --preview)" "$preview_s" \
    "$(cpu "$work/time_preview.txt")" "$(max_rss "$work/time_preview.txt")"
  printf '    %-46s %8s s  (%s lines)\n' "preview with --preview-detail" "$detail_s" "$(wc -l <"$work/detail.csv")"
  echo "    preview / export: $(ratio "$preview_s" "$export_s")  (goal: at most 2); CPU time: $(ratio "$(cpu "$work/time_preview.txt")" "$(cpu "$work/time_export.txt")")"
  echo "    preview with detail / export: $(ratio "$detail_s" "$export_s")"
done
