// PriceChangePage: adding items to the shown batch, from the menu pick window (with the old
// prices of earlier batches) or by item code.
#include <QLineEdit>
#include <QPair>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/recordset.h"
#include "dialogs/pickers.h"
#include "db/hq_sql.h"
#include "pricechange/old_price_search.h"
#include "pricechange/price_change_grid.h"
#include "pricechange/price_change_page.h"

namespace {

const QString kAddNewItem = QStringLiteral("fmZRX0103_cmdAddNewItem_Click");
const QString kAddPCItem = QStringLiteral("fmZRX0103_cmdAddPCItem_Click");

}  // namespace

bool PriceChangePage::TakeOldPrice(PriceChangeRow& row) {
  RecordSet rs = QueryHQ(OldPriceSql(row.TypeNo, row.ItemName, QuotedDateB(), currentDate()));
  if (!rs.isOpen()) return false;
  QList<EarlierPriceChange> earlier;
  for (; !rs.eof(); rs.moveNext()) earlier << EarlierPriceChangeFromRecord(rs);
  const OldPriceFinding found = FindOldPrice(earlier, BoxDate(txtDateB));
  if (!found.found()) return true;
  SureMsg(OldPriceMessage(found), QStringLiteral("N"));
  row.Price1 = found.prices.value(0);
  row.Price2 = found.prices.value(1);
  row.Price3 = found.prices.value(2);
  return true;
}

void PriceChangePage::cmdAddNewItem_Click() {
  if (!CheckDateB()) return;
  QList<QPair<QString, QString>> picked;
  if (!SelectMenuItems(picked)) return;
  for (const auto& [typeNo, itemName] : picked) {
    RecordSet item = QueryHQ(QStringLiteral("select * from menuitem ") +
                             QStringLiteral(" Where typeno = ") + SqlNumber(typeNo) +
                             QStringLiteral("   and itemname = ") + QuoteStr(itemName));
    if (!item.isOpen()) {
      LogError(kAddNewItem);
      break;
    }
    if (item.eof()) continue;
    PriceChangeRow row = NewBatchRow(item);
    if (IsShown(PriceChangeKey(row.TypeNo, row.ItemName))) continue;
    if (!TakeOldPrice(row)) {
      LogError(kAddNewItem);
      break;
    }
    // A row the writer could not insert is not shown; the writer has told why.
    if (!ADD_PRICECHANGE(row)) continue;
    AppendRow(row);
  }
  FinishRows();
}

void PriceChangePage::cmdAddPCItem_Click() {
  if (!CheckDateB()) return;
  PromptRequest ask;
  ask.kind = PromptKind::ANumKey;
  ask.title = QStringLiteral("請輸入品項代碼");
  const PromptAnswer answer = prompts().ask(ask);
  if (!answer.ok) return;
  const QString code = TrimBlanks(answer.text);
  // An empty entry names no item (items without a code would match it).
  if (code.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("沒有找到對應品項"));
    return;
  }
  RecordSet item = QueryHQ(QStringLiteral("Select * from MenuItem") +
                           QStringLiteral(" Where ItemCode = ") + QuoteStr(code));
  if (!item.isOpen()) {
    LogError(kAddPCItem);
    return;
  }
  if (item.eof()) {
    DispElaMsg(elaMsg, QStringLiteral("沒有找到對應品項"));
    return;
  }
  PriceChangeRow row = NewBatchRow(item);
  if (IsShown(PriceChangeKey(row.TypeNo, row.ItemName))) return;
  row.NewPrice1 = row.NewPrice2 = row.NewPrice3 = row.NewPrice4 = row.NewPrice5 =
      QStringLiteral("0");
  // The item keeps its colour: the PC file carries ImgFile, and an empty one would blank the
  // colour where the file is loaded.
  if (!ADD_PRICECHANGE(row)) return;
  AppendRow(row);
  FinishRows();
}
