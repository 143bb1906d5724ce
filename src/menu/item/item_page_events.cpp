// ItemPage: the grid events of fg1 other than the cell check (before edit, column hints, the
// quantity keypad and the keys).
#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "db/recordset.h"
#include "menu/item/item_numbers.h"
#include "menu/item/item_page.h"
#include "menu/item/item_profiles.h"
#include "menu/item/item_sql.h"
#include "menu/item/item_unchanged.h"

namespace {

// Grid column positions used by the events below: 19 and 20 are cancelled before any edit, 7, 9
// and 13 get a status hint, 14 opens the quantity keypad, and 2 stays editable at restricted
// stations.
constexpr int kFileDateCol = 19;
constexpr int kUpdDateCol = 20;
constexpr int kItemNoCol = 2;
constexpr int kKPtypeCol = 7;
constexpr int kItemTypeCol = 9;
constexpr int kAvailTimeCol = 13;
constexpr int kAvailQtyCol = 14;

}  // namespace

void ItemPage::fg1_BeforeEdit(int /*row*/, int col, bool& cancel) {
  if (col == kFileDateCol || col == kUpdDateCol) cancel = true;
  // At a restricted station every column but 2 is cancelled; the date columns are cancelled
  // whatever the profile.
  if (col != kItemNoCol && IsItemEditRestricted(App().CustApp, App().POSID)) cancel = true;
}

void ItemPage::fg1_RowColChange(int /*row*/, int col) {
  // lastCol_ is updated even while rows are being filled, so a hint shows only when the user moves
  // to a different column, not on each row change within one column.
  if (col == lastCol_) return;
  lastCol_ = col;
  // fillingRows_ is held true while cmdAddMenuItem_Click adds and loads a row, so the cursor moves
  // made there leave the status line untouched.
  if (fillingRows_) return;
  switch (col) {
    case kKPtypeCol: elaMsg->setText(QStringLiteral("設定製作部門 (K:主廚房 B:吧台 ..)")); break;
    case kItemTypeCol: elaMsg->setText(QStringLiteral("請輸入S1/A1/T1/NS/ND/NT或-")); break;
    case kAvailTimeCol: elaMsg->setText(QStringLiteral("格式(共9碼): hhmm-hhmm ")); break;
    default: elaMsg->clear(); break;
  }
}

void ItemPage::fg1_Click(int row, int col) {
  // Under CXA column 14 holds a lead time rather than a quantity for sale, so no keypad is
  // offered.
  if (IsProductionProfile(App().CustApp)) return;
  if (col != kAvailQtyCol || row < fg1->fixedRows() || row >= fg1->rows()) return;
  PromptRequest request;
  request.kind = PromptKind::NumKey;
  request.title = QStringLiteral("輸入當日可售數量");
  const PromptAnswer answer = prompts().ask(request);
  if (!answer.ok) return;
  // The update only applies while the cell still holds what fg1 shows (ItemCellUnchangedSql), so a
  // count of 0 means another user changed it first and nothing was written; a negative count is a
  // failure.
  const long long n =
      ItemSql::Count(QStringLiteral("Update MenuItem Set AvailQty = ") + ItemNumberSql(answer.text) +
                     QStringLiteral(" , UpdDate = ") + ItemSql::Now() +
                     QStringLiteral(" Where RNo = ") + ItemNumberSql(fg1->textMatrix(row, 0)) +
                     ItemCellUnchangedSql(fg1, row, kAvailQtyCol, !CustItemRemark.isEmpty()));
  if (n < 0) {
    LogError(QStringLiteral("fmZRX0103_fg1_Click"));
    return;
  }
  if (n == 0) {  // another user changed the quantity first
    TellStaleItemRows(this, {row}, kAvailQtyCol);
    return;
  }
  // The update did succeed, so if the row cannot be reloaded the typed text is shown in the cell
  // instead.
  if (!RefreshRow(row)) fg1->setTextMatrix(row, kAvailQtyCol, answer.text);
}

void ItemPage::fg1_KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (key == Qt::Key_F1) {  // as Ctrl+Space: the current row's mark
    fg1->cancelDefault();
    const int r = CurrentDataRow(fg1);
    if (r >= 0) fg1->setSelected(r, !fg1->isSelected(r));
    return;
  }
  // Only Ctrl alone counts: Ctrl+Shift+C, for example, is left to the grid's default handling.
  if (mods != Qt::ControlModifier) return;
  if (key == Qt::Key_C) {
    fg1->cancelDefault();
    CopySelectedAsSideItems();
  } else if (key == Qt::Key_N) {
    fg1->cancelDefault();
    RenumberSelectedRows();
  }
}
