// ItemRowTools: wiring of the buttons, the shared steps of the tools, market price and hiding.
#include "menu/item/item_row_tools.h"

#include <QPushButton>

#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "menu/item/item_page.h"
#include "menu/item/item_unchanged.h"

// Builds a self-closing prompt, so the message goes away on its own after the given seconds (3
// unless the caller passes another).
void ShowRowToolMessage(const QString& text, int seconds) {
  PromptRequest r;
  r.kind = PromptKind::SelfClosing;
  r.text = text;
  r.seconds = seconds;
  prompts().ask(r);
}

ItemRowTools::ItemRowTools(ItemPage* page) : QObject(page), page_(page), fg1_(page->fg1) {
  EnableButton(page->cmdSetS1, this, &ItemRowTools::cmdSetS1_Click);
  EnableButton(page->cmdSetS2, this, &ItemRowTools::cmdSetS2_Click);
  EnableButton(page->cmdSetA1, this, &ItemRowTools::cmdSetA1_Click);
  EnableButton(page->cmdSetNS, this, &ItemRowTools::cmdSetNS_Click);
  EnableButton(page->cmdSetSeaFood, this, &ItemRowTools::cmdSetSeaFood_Click);
  // Each lambda captures its own index, so one handler serves all these department buttons; index
  // 4 gets no connection here.
  for (int index : {0, 1, 2, 3, 5, 6})
    EnableButton(page->cmdKPtype[index], this, [this, index] { cmdKPtype_Click(index); });
  EnableButton(page->cmdSetDO, this, &ItemRowTools::cmdSetDO_Click);
  EnableButton(page->cmdSetNI, this, &ItemRowTools::cmdSetNI_Click);
  EnableButton(page->cmdOpenCode, this, &ItemRowTools::cmdOpenCode_Click);
  EnableButton(page->cmdHideItem, this, &ItemRowTools::cmdHideItem_Click);
  EnableButton(page->cmdSetColor, this, &ItemRowTools::cmdSetColor_Click);
  EnableButton(page->cmdSortSelectedItem, this, &ItemRowTools::cmdSortSelectedItem_Click);
  EnableButton(page->cmdCopyAll, this, &ItemRowTools::cmdCopyAll_Click);
  EnableButton(page->cmdFastAdd, this, &ItemRowTools::cmdFastAdd_Click);
}

// When the connection is missing, the error is set and logged under the caller's routine name
// before null is returned, so callers only need to return.
Connection* ItemRowTools::ItemDb(const QString& routine) {
  Connection* db = HQConnection();
  if (db) return db;
  SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  LogError(routine);
  return nullptr;
}

// The key goes through Val and NumText, so it enters the WHERE as a number rather than as a quoted
// text.
QString ItemRowTools::Key(int row) const { return NumText(Val(Cell(row, colKey))); }

// Whether CustItemRemark is set decides if the remark columns are compared as one joined remark.
QString ItemRowTools::Unchanged(int row, int col) const {
  return ItemCellUnchangedSql(fg1_, row, col, !page_->CustItemRemark.isEmpty());
}

QString ItemRowTools::Cell(int row, int col) const { return fg1_->textMatrix(row, col); }

QString ItemRowTools::Code(int row, int col) const { return Cell(row, col).trimmed().toUpper(); }

bool ItemRowTools::UpdateCell(int row, int col, const QString& column, const QString& value,
                              const QString& routine) {
  Connection* db = ItemDb(routine);
  if (!db) return false;
  const QString sql = QStringLiteral("UPDATE MENUITEM Set ") + column + QStringLiteral(" = ") +
                      QuoteStr(value) + QStringLiteral(" , UpdDate = ") + App().NowSQL +
                      QStringLiteral(" WHERE RNo = ") + Key(row) + Unchanged(row, col);
  // A negative count is a database error. Zero means the Unchanged condition matched no row
  // because the stored value differs from the cell, so the row is reported as stale instead of
  // overwritten.
  const long long n = db->exec(sql);
  if (n < 0) {
    LogError(routine);
    return false;
  }
  if (n == 0) {  // another user changed the value first
    TellStaleItemRows(page_, {row}, col);
    return false;
  }
  // The cell changes only after the database took the value.
  fg1_->setTextMatrix(row, col, value);
  return true;
}

void ItemRowTools::WriteToggle(int row, int col, const QString& column, const QString& value,
                               bool nextRow, const QString& routine) {
  // The result is not used, so the cursor still moves when the write failed or was stale.
  UpdateCell(row, col, column, value, routine);
  FinishAt(row, col, nextRow);
}

void ItemRowTools::FinishAt(int row, int col, bool nextRow) {
  // With 10 rows, nextRow at row 9 stays on 9, since 9 + 1 is not below 10.
  const int r = nextRow && row + 1 < fg1_->rows() ? row + 1 : row;
  fg1_->setCurrent(r, col);
  fg1_->setFocus();
}

QString ItemRowTools::JoinedRemark(int row, int replaceCol, const QString& replacement) const {
  QStringList parts;
  // The order is 10, 16, 17, 18, so cells "a", "b", "", "" join to "a/b//".
  for (int c : {int(colRemark), int(colR1), colR1 + 1, int(colR3)})
    parts << (c == replaceCol ? replacement : Cell(row, c));
  return parts.join(QLatin1Char('/'));
}

QString ItemRowTools::StoredRemark(int row) const {
  return page_->CustItemRemark.isEmpty() ? Cell(row, colRemark) : JoinedRemark(row);
}

std::vector<int> ItemRowTools::SelectedRowsOrTell() const {
  std::vector<int> rows = fg1_->selectedRows();
  // The message is shown but the empty list is still returned, so each caller must stop on empty.
  if (rows.empty()) ShowRowToolMessage(QStringLiteral("請選擇一個品項"));
  return rows;
}

void ItemRowTools::cmdOpenCode_Click() {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  // Code trims and upper-cases, so " y" reads as "Y" and becomes "N"; any other value, empty
  // included, becomes "Y".
  const QString value = Code(r, colOpenCode) == QLatin1String("Y") ? QStringLiteral("N")
                                                                    : QStringLiteral("Y");
  WriteToggle(r, colOpenCode, QStringLiteral("OpenCode"), value, true,
              QStringLiteral("fmZRX0103_cmdOpenCode_Click"));
}

void ItemRowTools::cmdHideItem_Click() {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  // ItemNo 5 becomes 905 and 905 becomes 5; exactly 900 is not below 900, so it becomes 0.
  const double n = Val(Cell(r, colItemNo));
  UpdateCell(r, colItemNo, QStringLiteral("ItemNo"), NumText(n < 900 ? n + 900 : n - 900),
             QStringLiteral("fmZRX0103_cmdHideItem_Click"));
  // Focus returns to the grid without moving the current cell.
  fg1_->setFocus();
}
