// CategoryPage: a new category number moves the category's items, notes and store overrides
// with it, all or nothing. The category's row is locked first, for the whole transaction: an
// item a colleague inserts into the category meanwhile is moved with the others or, inserted
// after, finds the category gone (the insert locks the same row, see LockCategory).
#include "common/errlog.h"
#include "db/adodb.h"
#include "db/hq_sql.h"
#include "db/hq_transaction.h"
#include "db/row_lock.h"
#include "db/unchanged_value.h"
#include "menu/category/category_page.h"

bool CategoryPage::RenumberCategory(const QString& key, const QString& oldText,
                                    const QString& newNo, bool& stale) {
  stale = false;
  const QString oldNo = SqlNumber(oldText);
  const QString now = NowSql();
  const QString statements[] = {
      QStringLiteral("UPDATE MENUITEM Set TypeNo = ") + newNo + QStringLiteral(" , UpdDate = ") +
          now + QStringLiteral(" WHERE TypeNo = ") + oldNo,
      QStringLiteral("UPDATE MENUNOTE Set TypeNo = ") + newNo + QStringLiteral(" , UpdDate = ") +
          now + QStringLiteral(" WHERE TypeNo = ") + oldNo,
      QStringLiteral("UPDATE MenuType Set TypeNo = ") + newNo + QStringLiteral(" , UpdDate = ") +
          now + QStringLiteral(" WHERE RNo = ") + SqlNumber(key),
      QStringLiteral("UPDATE MenuSS Set TypeNo= ") + newNo + QStringLiteral(" WHERE TypeNo = ") +
          oldNo,
  };
  const bool moved = RunHQTransaction([&] {
    const long long locked =
        LockRows(HQConnection(), QStringLiteral("MenuType"),
                 QStringLiteral("RNo = ") + SqlNumber(key) +
                     SameNumberSql(QStringLiteral("TypeNo"), oldText));
    if (locked < 0) return false;
    if (locked == 0) {
      stale = true;  // renumbered or deleted by another user
      return false;
    }
    for (const QString& sql : statements)
      if (ExecHQ(sql) < 0) return false;
    return true;
  });
  if (!moved && !stale) LogError(QStringLiteral("fg0_ValidateEdit"));
  return moved;
}
