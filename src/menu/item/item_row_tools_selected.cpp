// ItemRowTools: the tools of the selected rows that change them in place (colour, order).
#include <QPushButton>

#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/connection.h"
#include "menu/item/item_page.h"
#include "menu/item/item_row_tools.h"
#include "menu/item/item_unchanged.h"
#include "menu/row_colour.h"

namespace {

// The customer profiles whose store overrides follow the item numbers.
bool StoreItemNoFollows(const QString& custApp) {
  return custApp == QLatin1String("CQB") || custApp == QLatin1String("CJD") ||
         custApp == QLatin1String("CXA");
}

}  // namespace

void ItemRowTools::cmdSetColor_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdSetColor_Click");
  const std::vector<int> rows = SelectedRowsOrTell();
  if (rows.empty()) return;

  const int current = CurrentDataRow(fg1_);
  // A cancelled dialog takes the colour away: the rows get the default colour again.
  const RowColour chosen =
      AskRowColour(Cell(current >= 0 ? current : rows.front(), colImgFile), page_->cmdSetColor);
  Connection* db = ItemDb(routine);
  if (!db) return;
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (int r : rows) {
    const long long n = db->exec(QStringLiteral("UPDATE MENUITEM Set ImgFile = ") +
                                 QuoteStr(chosen.code) + QStringLiteral(" , UpdDate = ") +
                                 App().NowSQL + QStringLiteral(" WHERE RNo = ") + Key(r) +
                                 Unchanged(r, colImgFile));
    if (n < 0) {
      LogError(routine);
      break;
    }
    if (n == 0) stale.push_back(r);
    if (n >= 1) {
      fg1_->setTextMatrix(r, colImgFile, chosen.code);
      fg1_->setCellBackColor(r, colImgFile, chosen.colour);
    }
  }
  TellStaleItemRows(page_, stale, colImgFile);
}

void ItemRowTools::cmdSortSelectedItem_Click() {
  const std::vector<int> rows = SelectedRowsOrTell();
  if (rows.empty()) return;
  Connection* db = ItemDb(QStringLiteral("fmZRX0103_cmdSortSelectedItem_Click"));
  if (!db) return;
  BusyGuard hourglass(nullptr);
  const bool storesFollow = StoreItemNoFollows(App().CustApp);
  // The first row keeps its number; the others follow it one by one.
  const double base = std::max(1.0, Val(Cell(rows.front(), colItemNo)));
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (size_t k = 1; k < rows.size(); ++k) {
    const int r = rows[k];
    const QString value = NumText(base + double(k));
    // A row that could not be renumbered keeps its number; the others go on.
    const long long n = db->exec(QStringLiteral("UPDATE MENUITEM Set ItemNo = ") + value +
                                 QStringLiteral(" , UpdDate = ") + App().NowSQL +
                                 QStringLiteral(" WHERE RNo = ") + Key(r) + Unchanged(r, colItemNo));
    if (n == 0) stale.push_back(r);
    if (n <= 0) continue;
    fg1_->setTextMatrix(r, colItemNo, value);
    if (storesFollow)
      db->exec(QStringLiteral("UPDATE MenuSS Set ItemNo = ") + QuoteStr(value) +
               QStringLiteral(" WHERE TypeNo = ") + NumText(Val(Cell(r, colTypeNo))) +
               QStringLiteral("   and itemname = ") + QuoteStr(Cell(r, colItemName)));
  }
  TellStaleItemRows(page_, stale, colItemNo);
}
