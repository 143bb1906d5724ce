#include "store/store_check.h"

#include "db/recordset.h"

QString StoreCheckCell(const StoreCheckItem& item, const StoreMenuOverrides& overrides) {
  const MenuSSRow* category = overrides.CategoryRow(item.TypeNo);
  if (category && IsNoSale(*category)) return QString();
  HQItem sold;
  sold.TypeNo = item.TypeNo;
  sold.ItemName = item.ItemName;
  sold.Remark = item.Remark;
  sold.Price1 = item.Price1;
  if (!ApplyItemOverride(sold, overrides)) return QString();
  if (Val(sold.Price1) == Val(item.Price1)) return QStringLiteral("Y");
  return NumText(Val(sold.Price1));
}
