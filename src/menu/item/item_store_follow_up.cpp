/*
 * Decides whether and how an item edit is carried to the MenuSS store overrides of the same
 * category and item name, then runs that update. StoreFollowUpFor picks Direct or AfterAsking from
 * the column and the profile. FollowStoreOverrides first checks the width of the override column.
 * It then either updates at once, or counts the rows and asks the column's question. A value too
 * wide for the override column is not written; the stores that keep the old value are listed
 * instead.
 */
#include "menu/item/item_store_follow_up.h"

#include <QByteArray>
#include <QStringList>

#include "common/big5.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/menu_vocabulary.h"
#include "db/recordset.h"
#include "menu/item/item_profiles.h"
#include "menu/item/item_sql.h"
#include "common/wait_cursor.h"

namespace {

// Column names compare case-insensitively, so "kptype" matches "KPType".
bool IsColumn(const QString& column, const char* name) {
  return column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsNumberOrPrice(const QString& column) {
  return IsColumn(column, "ItemNo") || IsColumn(column, "Price1") || IsColumn(column, "Price2") ||
         IsColumn(column, "Price3");
}

// The text of a literal made by QuoteStr ('it''s' -> it's); any other value as it stands.
QString LiteralText(const QString& value) {
  // For example, "'it''s'" gives it's, while "12" or a lone "'" stays as it is.
  if (value.size() < 2 || !value.startsWith(QLatin1Char('\'')) || !value.endsWith(QLatin1Char('\'')))
    return value;
  return value.mid(1, value.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// The stores whose override rows of the item cannot take a text too wide for the column, told
// in a message; nothing when the item has no override rows.
bool TellStoresNotFollowing(const QString& column, const QString& condition, int width) {
  RecordSet rs = ItemSql::Open(QStringLiteral("Select StoreID From MenuSS ") + condition +
                               QStringLiteral(" Order By StoreID, RNo"));
  if (!rs.isOpen()) return false;
  QStringList stores;
  for (; !rs.eof(); rs.moveNext()) {
    const QString store = rs.text(0).trimmed();
    // A store with several override rows is named only once, and the order by StoreID keeps the
    // list sorted.
    if (!stores.contains(store)) stores << store;
  }
  if (stores.isEmpty()) return true;
  const QString what = IsColumn(column, "AvailTime") ? QStringLiteral("可點時間") : column;
  MsgBox(what + QStringLiteral("超過分店特殊設定的") + QString::number(width) +
             QStringLiteral("碼, 以下分店的設定無法一併修改, 仍為原來的值:") +
             QStringLiteral("\r\n") + stores.join(QStringLiteral(", ")),
         MsgIcon::Warning);
  return true;
}

}  // namespace

int StoreColumnWidth(const QString& column) {
  return IsColumn(column, "AvailTime") ? MenuVocab::kStoreAvailTimeMaxLength : 0;
}

int StoreTextWidth(const QString& text) {
  // When UsesPgText holds, characters are counted. Otherwise code page 950 bytes are counted,
  // falling back to characters when the text cannot be converted.
  if (UsesPgText()) return static_cast<int>(text.size());
  QByteArray bytes;
  return ToBig5(text, bytes) ? static_cast<int>(bytes.size()) : static_cast<int>(text.size());
}

StoreFollowUp StoreFollowUpFor(const QString& column, const QString& custApp) {
  if (IsNumberOrPrice(column))
    return FollowsStoreNumbersDirectly(custApp) ? StoreFollowUp::Direct
                                                : StoreFollowUp::AfterAsking;
  if (IsColumn(column, "AvailTime"))
    return IsProductionProfile(custApp) ? StoreFollowUp::Direct : StoreFollowUp::AfterAsking;
  // KPType is checked after the number, price and time columns; any column not named here follows
  // directly.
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
  // Only AvailTime has a width. A value of 12 bytes against a width of 10 skips the update and
  // only reports the stores.
  const int width = StoreColumnWidth(column);
  if (width > 0 && StoreTextWidth(LiteralText(value)) > width)
    return TellStoresNotFollowing(column, condition, width);
  const QString update = QStringLiteral("UPDATE MenuSS Set ") + column + QStringLiteral(" = ") +
                         value + condition;
  // Direct updates without counting or asking.
  if (how == StoreFollowUp::Direct) return ItemSql::Exec(update);

  QString count;
  if (!ItemSql::Scalar(QStringLiteral("Select Count(*) as CountItem From MenuSS ") + condition,
                       count))
    return false;
  // No override rows and a declined question are not errors, so both return true without updating.
  if (Val(count) <= 0) return true;
  if (!SureMsg(StoreFollowUpQuestion(column))) return true;
  // The busy pointer covers only the update, not the question dialog.
  WaitCursor busy;
  return ItemSql::Exec(update);
}
