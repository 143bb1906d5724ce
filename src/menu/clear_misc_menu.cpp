/*
 * Deletes menu items and flavour notes whose category number has no MenuType row. The item pass
 * runs first. The note pass runs only if the item pass succeeded, because && stops at the first
 * false. Either failure is logged once under a single routine name.
 */
#include "menu/clear_misc_menu.h"

#include "common/errlog.h"
#include "db/hq_sql.h"

namespace {

// For every distinct category number of `distinctSql` without a MenuType row, runs
// `deleteSql` + number. False after an error (in Err()).
bool DeleteOrphans(const QString& distinctSql, const QString& deleteSql) {
  RecordSet numbers = QueryHQ(distinctSql);
  if (!numbers.isOpen()) return false;
  for (; !numbers.eof(); numbers.moveNext()) {
    const QString typeNo = SqlNumber(numbers.text(0));
    RecordSet category =
        QueryHQ(QStringLiteral("Select TypeName From menutype where typeno = ") + typeNo);
    if (!category.isOpen()) return false;
    // A number counts as orphaned only when its MenuType query returns no row. A failed delete
    // ends the pass.
    if (category.eof() && ExecHQ(deleteSql + typeNo) < 0) return false;
  }
  return true;
}

}  // namespace

void ClearMiscMenu() {
  const bool done =
      DeleteOrphans(QStringLiteral("Select Distinct TypeNo From MenuItem where typeno < 9999 "),
                    QStringLiteral("Delete From MenuItem Where TypeNo = ")) &&
      DeleteOrphans(QStringLiteral("Select Distinct TypeNo From Menunote where typeno < 999 "),
                    QStringLiteral("Delete From menunote Where TypeNo = "));
  if (!done) LogError(QStringLiteral("fmZRX0103_ClearMiscData"));
}
