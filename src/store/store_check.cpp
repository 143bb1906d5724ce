/*
 * Answers, for the store check, what one store gets of each head-office item by running the item
 * rules of SelectStoreMenu on the check's categories and items, with no notes.
 */
#include "store/store_check.h"

#include "db/recordset.h"

namespace {

const QString kSoldAtHQPrice = QStringLiteral("Y");

StoreMenuSelection Select(const StoreCheckMenu& menu, const std::vector<MenuSSRow>& rows) {
  return SelectStoreMenu(menu.categories, menu.items, {}, rows);
}

}  // namespace

// Each cell is "Y" when the item is sold at the head-office Price1, the store's price text when it
// differs, or "" when the item is left out. For example, a head-office Price1 of 80 with an
// override of 75 gives NumText(75).
std::vector<QString> StoreCheckCells(const StoreCheckMenu& menu, const std::vector<MenuSSRow>& rows) {
  std::vector<QString> cells(menu.items.size());  // left-out items keep ""
  const StoreMenuSelection selection = Select(menu, rows);
  for (const StoreRow<HQItem>& sold : selection.items) {
    if (!sold.changed) {  // most items: no override, sold at the head-office price
      cells[sold.index] = kSoldAtHQPrice;
      continue;
    }
    const double price = Val(sold.changed->Price1);
    cells[sold.index] = price == Val(menu.items[sold.index].Price1) ? kSoldAtHQPrice : NumText(price);
  }
  return cells;
}

// The whole selection is rerun on each call. The first left-out entry for the item supplies its
// reason, and why may be null.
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
