#include "store/store_check.h"

#include "db/recordset.h"

namespace {

const QString kSoldAtHQPrice = QStringLiteral("Y");

}  // namespace

bool StoreCheckSellsCategory(const QString& typeNo, const StoreMenuOverrides& overrides) {
  const MenuSSRow* category = overrides.CategoryRow(typeNo);
  return !category || !IsNoSale(*category);
}

QString StoreCheckItemCell(const StoreCheckItem& item, const StoreMenuOverrides& overrides) {
  const MenuSSRow* row = overrides.ItemRow(item.TypeNo, item.ItemName, item.Remark);
  if (!row) return kSoldAtHQPrice;  // most items: no override
  if (IsNoSale(*row)) return QString();
  HQItem sold;
  sold.TypeNo = item.TypeNo;
  sold.ItemName = item.ItemName;
  sold.Remark = item.Remark;
  sold.Price1 = item.Price1;
  ApplyItemRow(sold, *row);
  if (Val(sold.Price1) == Val(item.Price1)) return kSoldAtHQPrice;
  return NumText(Val(sold.Price1));
}

QString StoreCheckCell(const StoreCheckItem& item, const StoreMenuOverrides& overrides) {
  if (!StoreCheckSellsCategory(item.TypeNo, overrides)) return QString();
  return StoreCheckItemCell(item, overrides);
}
