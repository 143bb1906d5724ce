// PriceChangePage: removing the current row from the batch and stopping or restoring the sale
// of its item.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/recordset.h"
#include "db/hq_sql.h"
#include "db/unchanged_value.h"
#include "pricechange/price_change_grid.h"
#include "pricechange/price_change_page.h"

namespace {

// Error-log tag shared by ItemNoToRestore and cmdStopSale_Click.
const QString kStopSale = QStringLiteral("fmZRX0103_cmdStopSale_Click");
// Item number that marks a stopped item; cmdStopSale_Click switches a row between this and its
// real number.
const QString kStopped = QStringLiteral("0");

}  // namespace

// Without a current data row nothing happens. The grid row and its saved number are removed only
// after the database delete succeeds.
void PriceChangePage::cmdDelete_Click() {
  const int r = CurrentDataRow(fg3);
  if (r < 0) return;
  const QString rno = fg3->textMatrix(r, Fg3RNo);
  if (ExecHQ(QStringLiteral("Delete from pricechange ") + QStringLiteral(" Where rno = ") +
             SqlNumber(rno)) < 0) {
    LogError(QStringLiteral("fmZRX0103_cmdDelete_Click"));
    return;
  }
  stoppedItemNo_.remove(rno);
  fg3->removeItem(r);
}

// Takes the number saved when this page stopped the row, otherwise looks up MenuItem by category
// number and item name. An empty result tells the caller to stop, after the error has been logged
// or shown.
QString PriceChangePage::ItemNoToRestore(int row) {
  const QString rno = fg3->textMatrix(row, Fg3RNo);
  if (stoppedItemNo_.contains(rno)) return stoppedItemNo_.value(rno);
  // Stopped before the batch was loaded: the item's number in the menu.
  RecordSet item = QueryHQ(QStringLiteral("Select ItemNo from MenuItem") +
                           QStringLiteral(" Where TypeNo = ") +
                           SqlNumber(fg3->textMatrix(row, Fg3TypeNo)) +
                           QStringLiteral("   and ItemName = ") +
                           QuoteStr(fg3->textMatrix(row, Fg3ItemName)));
  if (!item.isOpen()) {
    LogError(kStopSale);
    return {};
  }
  if (item.eof()) {
    DispElaMsg(elaMsg, QStringLiteral("菜單中已找不到此品項, 無法恢復項次"));
    return {};
  }
  return item.text(0);
}

// Switches the current row between stopped (item number "0") and its real item number.
void PriceChangePage::cmdStopSale_Click() {
  if (fg3->rows() <= fg3->fixedRows()) return;
  if (!CheckDateB()) return;
  const int r = CurrentDataRow(fg3);
  if (r < 0) return;
  const QString rno = fg3->textMatrix(r, Fg3RNo);
  const QString current = fg3->textMatrix(r, Fg3ItemNo);
  const bool restoring = current == kStopped;
  const QString itemNo = restoring ? ItemNoToRestore(r) : kStopped;
  if (itemNo.isEmpty()) return;
  // SameNumberSql limits the update to a row whose stored number still equals the grid's, so n is
  // 0 when someone else changed it in between.
  const long long n = ExecHQ(QStringLiteral("Update priceChange set itemNo = ") + SqlNumber(itemNo) +
                             QStringLiteral(" where rno = ") + SqlNumber(rno) +
                             SameNumberSql(QStringLiteral("itemNo"), current));
  if (n < 0) {
    LogError(kStopSale);
    return;
  }
  if (n == 0) {  // another user changed the number first: the cell shows what is stored
    ShowStaleCell(fg3, r, Fg3ItemNo,
                  QStringLiteral("Select ItemNo From PriceChange Where rno = ") + SqlNumber(rno),
                  kStopSale);
    return;
  }
  // The number is kept on stop so that a later restore needs no menu lookup.
  if (restoring)
    stoppedItemNo_.remove(rno);
  else
    stoppedItemNo_.insert(rno, current);
  // The cell changes only after the database row did.
  fg3->setTextMatrix(r, Fg3ItemNo, itemNo);
}
