// SetItemPage: the keys of both grids (F1 marks a row, Enter moves on, Ctrl+N renumbers the
// marked side items) and the renumbering button.
#include <algorithm>

#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/unchanged_value.h"
#include "db/recordset.h"
#include "menu/item/item_sql.h"
#include "menu/set_item/set_item_page.h"
#include "menu/set_item/set_item_store_follow_up.h"

namespace {

// F1 marks or unmarks the current row (as Ctrl+Space); Enter moves to the next cell. True
// when the key was handled.
bool HandleGridKey(FlexGrid* fg, int key) {
  if (key == Qt::Key_F1) {
    fg->cancelDefault();
    const int r = CurrentDataRow(fg);
    if (r >= 0) fg->setSelected(r, !fg->isSelected(r));
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    fg->cancelDefault();
    fg->moveToNextCell();
    return true;
  }
  return false;
}

}  // namespace

void SetItemPage::fgSetitems_KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (HandleGridKey(fgSetitems, key)) return;
  if (key == Qt::Key_N && mods == Qt::ControlModifier) {
    fgSetitems->cancelDefault();
    RenumberSelectedSideItems(false);
  }
}

void SetItemPage::fgAutoNote_KeyDown(int key, Qt::KeyboardModifiers /*mods*/) {
  HandleGridKey(fgAutoNote, key);
}

void SetItemPage::cmdSortSetItems_Click() {
  BusyGuard hourglass(nullptr);
  RenumberSelectedSideItems(SideItemStoresFollowRenumbering(App().CustApp));
}

void SetItemPage::RenumberSelectedSideItems(bool storesFollow) {
  const std::vector<int> rows = fgSetitems->selectedRows();
  if (rows.empty()) return;
  const QString category = fgSetitems->textMatrix(fgSetitems->fixedRows(), SetCol::TypeNo);
  // The first marked row keeps its number; the others follow it one by one.
  const double base = std::max(1.0, Val(fgSetitems->textMatrix(rows.front(), SetCol::ItemNo)));
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (size_t k = 1; k < rows.size(); ++k) {
    const int r = rows[k];
    const QString value = NumText(base + double(k));
    // A row that cannot be renumbered keeps its number; the others go on.
    const long long n = ItemSql::Count(
        QStringLiteral("UPDATE MENUITEM Set ItemNo = ") + value + QStringLiteral(" , UpdDate = ") +
        ItemSql::Now() + QStringLiteral(" WHERE RNo = ") +
        NumText(Val(fgSetitems->textMatrix(r, SetCol::RNo))) +
        SameNumberSql(QStringLiteral("ItemNo"), fgSetitems->textMatrix(r, SetCol::ItemNo)));
    if (n == 0) stale.push_back(r);
    if (n <= 0) continue;
    fgSetitems->setTextMatrix(r, SetCol::ItemNo, value);
    RefreshSideItemUpdDate(r);
    if (storesFollow)
      UpdateSideItemStores(QStringLiteral("ItemNo"), QuoteStr(value), category,
                           fgSetitems->textMatrix(r, SetCol::ItemName));
  }
  TellStale(stale, SetCol::ItemNo);
}
