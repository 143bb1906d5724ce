// ItemPage: the keyboard tools of fg1, Ctrl+C (copy as side items) and Ctrl+N (renumber).
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "db/recordset.h"
#include "menu/item/item_page.h"
#include "menu/item/item_side_copy.h"
#include "menu/item/item_sql.h"
#include "menu/item/item_unchanged.h"

void ItemPage::CopySelectedAsSideItems() {
  QStringList lines;
  for (int r : fg1->selectedRows()) lines << SideItemCopy::ItemRowLine(fg1, r);
  QString error;
  if (!SideItemCopy::Write(lines, &error)) {
    SetErr(kFileErrorNumber, error);
    LogError(QStringLiteral("fg1_KeyDown"));
    return;
  }
  DispElaMsg(elaMsg, QStringLiteral("複製附餐ok"));
}

void ItemPage::RenumberSelectedRows() {
  const std::vector<int> rows = fg1->selectedRows();
  if (rows.empty()) return;
  double base = Val(fg1->textMatrix(rows.front(), 2));
  if (base < 1) base = 1;
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (size_t k = 1; k < rows.size(); ++k) {
    const int r = rows[k];
    const QString value = NumText(base + double(k));
    // A row that cannot be renumbered keeps its number; the others go on.
    const long long n =
        ItemSql::Count(QStringLiteral("UPDATE MENUITEM Set ItemNo = ") + value +
                       QStringLiteral(" , UpdDate = ") + ItemSql::Now() +
                       QStringLiteral(" WHERE RNo = ") + NumText(Val(fg1->textMatrix(r, 0))) +
                       ItemCellUnchangedSql(fg1, r, 2, !CustItemRemark.isEmpty()));
    if (n == 0) stale.push_back(r);
    if (n <= 0) continue;
    fg1->setTextMatrix(r, 2, value);
    RefreshRow(r);
  }
  TellStaleItemRows(this, stale, 2);
}
