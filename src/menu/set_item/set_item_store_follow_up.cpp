/*
 * Decides by customer profile how side-item edits reach the MenuSS store-override rows, and runs
 * those updates. FollowSideItemStores is the entry point. Under the direct profiles it updates at
 * once. Otherwise it counts the matching rows, asks the question only when there are some, and
 * then updates.
 */
#include "menu/set_item/set_item_store_follow_up.h"

#include "common/prompts.h"
#include "common/quote.h"
#include "db/recordset.h"
#include "menu/item/item_sql.h"
#include "menu/item/item_store_follow_up.h"
#include "common/wait_cursor.h"

bool SideItemStoresFollowDirectly(const QString& custApp) {
  const QString p = custApp.trimmed().toUpper();
  // The profile is trimmed and upper-cased first, so " cjd" matches too.
  return p == QLatin1String("CJD") || p == QLatin1String("CXA");
}

bool SideItemStoresFollowRenumbering(const QString& custApp) {
  // "CQB" follows renumbering only; it is not a direct profile, so FollowSideItemStores still asks
  // under it.
  return SideItemStoresFollowDirectly(custApp) ||
         custApp.trimmed().toUpper() == QLatin1String("CQB");
}

bool UpdateSideItemStores(const QString& column, const QString& value, const QString& typeNo,
                          const QString& itemName) {
  // An empty name would reach the category-wide rows, so nothing runs and the call reports
  // success.
  if (itemName.trimmed().isEmpty()) return true;
  return ItemSql::Exec(QStringLiteral("UPDATE MenuSS Set ") + column + QStringLiteral(" = ") +
                       value + QStringLiteral(" WHERE TypeNo = ") + NumText(Val(typeNo)) +
                       QStringLiteral("   and itemname = ") + QuoteStr(itemName));
}

bool FollowSideItemStores(const QString& column, const QString& number, const QString& question,
                          const QString& typeNo, const QString& oldName,
                          const QString& custApp) {
  if (oldName.trimmed().isEmpty()) return true;
  if (SideItemStoresFollowDirectly(custApp))
    return UpdateSideItemStores(column, QuoteStr(number), typeNo, oldName);
  const QString condition = StoreItemCondition(typeNo, oldName);
  QString count;
  if (!ItemSql::Scalar(QStringLiteral("Select Count(*) as CountItem From MenuSS ") + condition,
                       count))
    return false;
  // No matching rows, or a "no" answer, counts as success; only a failed count returns false.
  if (Val(count) <= 0 || !SureMsg(question)) return true;
  WaitCursor busy;
  return ItemSql::Exec(QStringLiteral("UPDATE MenuSS Set ") + column + QStringLiteral(" = ") +
                       number + condition);
}
