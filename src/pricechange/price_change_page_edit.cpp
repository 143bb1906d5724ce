// PriceChangePage: in-place editing of fg3. Each accepted edit is written to the row at once;
// a refused edit keeps the cell's text, with the reason in the status line.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/hq_sql.h"
#include "db/unchanged_value.h"
#include "pricechange/price_change_edit_rules.h"
#include "pricechange/price_change_grid.h"
#include "pricechange/price_change_page.h"

void PriceChangePage::fg3_BeforeEdit(int, int col, bool& cancel) {
  if (IsFg3ReadOnlyCol(col)) cancel = true;
}

void PriceChangePage::fg3_KeyDown(int key, Qt::KeyboardModifiers) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  fg3->moveToNextCell();
  fg3->cancelDefault();
}

void PriceChangePage::fg3_ValidateEdit(int row, int col, bool& cancel) {
  const Fg3EditResult edit = Fg3Edit(col, fg3->editText(), fg3->textMatrix(row, Fg3RNo));
  if (!edit.message.isEmpty()) {
    DispElaMsg(elaMsg, edit.message);
    cancel = true;
    return;
  }
  if (!edit.sql.isEmpty()) {
    // Written only while the row still holds what the cell showed.
    const QString shown = fg3->textMatrix(row, col);
    const long long n = ExecHQ(edit.sql + (edit.number ? SameNumberSql(edit.column, shown)
                                                       : SameTextSql(edit.column, shown)));
    if (n < 0) {
      LogError(QStringLiteral("fmZRX0103_fg3_ValidateEdit"));
      cancel = true;
      return;
    }
    if (n == 0) {  // another user changed it first: the cell shows what is stored
      ShowStaleCell(fg3, row, col,
                    QStringLiteral("Select ") + edit.column +
                        QStringLiteral(" From PriceChange Where rno = ") +
                        SqlNumber(fg3->textMatrix(row, Fg3RNo)),
                    QStringLiteral("fmZRX0103_fg3_ValidateEdit"));
      cancel = true;
      return;
    }
  }
  fg3->setEditText(edit.cellText);
}
