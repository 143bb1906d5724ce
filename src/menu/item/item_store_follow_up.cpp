#include "menu/item/item_store_follow_up.h"

#include "common/prompts.h"
#include "common/quote.h"
#include "db/recordset.h"
#include "menu/item/item_profiles.h"
#include "menu/item/item_sql.h"
#include "menu/item/item_wait_cursor.h"

namespace {

bool IsColumn(const QString& column, const char* name) {
  return column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsNumberOrPrice(const QString& column) {
  return IsColumn(column, "ItemNo") || IsColumn(column, "Price1") || IsColumn(column, "Price2") ||
         IsColumn(column, "Price3");
}

}  // namespace

StoreFollowUp StoreFollowUpFor(const QString& column, const QString& custApp) {
  if (IsNumberOrPrice(column))
    return FollowsStoreNumbersDirectly(custApp) ? StoreFollowUp::Direct
                                                : StoreFollowUp::AfterAsking;
  if (IsColumn(column, "AvailTime"))
    return IsProductionProfile(custApp) ? StoreFollowUp::Direct : StoreFollowUp::AfterAsking;
  if (IsColumn(column, "KPType")) return StoreFollowUp::AfterAsking;
  return StoreFollowUp::Direct;
}

QString StoreFollowUpQuestion(const QString& column) {
  if (IsColumn(column, "ItemNo")) return QStringLiteral("是否要將分店特殊設定檔中的項次一併修改?");
  if (IsColumn(column, "KPType")) return QStringLiteral("是否要將分店特殊設定檔中的部門一併修改?");
  if (IsColumn(column, "AvailTime"))
    return QStringLiteral("是否要將分店特殊設定檔中的可點時間一併修改?");
  return QStringLiteral("是否要將分店特殊設定檔中的價格一併修改?");
}

QString StoreItemCondition(const QString& typeNo, const QString& itemName) {
  return QStringLiteral(" WHERE TypeNo = ") + NumText(Val(typeNo)) +
         QStringLiteral("   And ItemName = ") + QuoteStr(itemName);
}

bool FollowStoreOverrides(const QString& column, const QString& value, const QString& typeNo,
                          const QString& itemName, StoreFollowUp how) {
  const QString condition = StoreItemCondition(typeNo, itemName);
  const QString update = QStringLiteral("UPDATE MenuSS Set ") + column + QStringLiteral(" = ") +
                         value + condition;
  if (how == StoreFollowUp::Direct) return ItemSql::Exec(update);

  QString count;
  if (!ItemSql::Scalar(QStringLiteral("Select Count(*) as CountItem From MenuSS ") + condition,
                       count))
    return false;
  if (Val(count) <= 0) return true;
  if (!SureMsg(StoreFollowUpQuestion(column))) return true;
  ItemWaitCursor busy;
  return ItemSql::Exec(update);
}
