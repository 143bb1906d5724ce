#include "store/store_check.h"

#include "db/recordset.h"

namespace {

const QString kSoldAtHQPrice = QStringLiteral("Y");

StoreMenuSelection Select(const StoreCheckMenu& menu, const std::vector<MenuSSRow>& rows) {
  return SelectStoreMenu(menu.categories, menu.items, {}, rows);
}

}  // namespace

std::vector<QString> StoreCheckCells(const StoreCheckMenu& menu, const std::vector<MenuSSRow>& rows) {
  std::vector<QString> cells(menu.items.size());  // left-out items keep ""
  const StoreMenuSelection selection = Select(menu, rows);
  for (const StoreRow<HQItem>& sold : selection.items) {
    const HQItem& hq = menu.items[sold.index];
    const QString price = sold.changed ? sold.changed->Price1 : hq.Price1;
    cells[sold.index] = Val(price) == Val(hq.Price1) ? kSoldAtHQPrice : NumText(Val(price));
  }
  return cells;
}

bool StoreCheckSells(const StoreCheckMenu& menu, std::size_t item,
                     const std::vector<MenuSSRow>& rows, LeftOutReason* why) {
  const StoreMenuSelection selection = Select(menu, rows);
  for (const LeftOutRow& out : selection.leftOutItems) {
    if (out.index != item) continue;
    if (why) *why = out.reason;
    return false;
  }
  return true;
}
