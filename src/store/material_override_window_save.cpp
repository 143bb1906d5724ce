// fmSpecialMat: 確定 writes the grid. Every MatSS row of the item and material goes (also of
// stores not in the grid) and each store row with a substitute is written again, all in one
// transaction: a failed statement leaves the stored rows as they were and the window open.
// A quantity is the leading number of its cell ("1.5kg" is 1.5), as the item window takes
// its prices.
#include "common/busy_guard.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/record_writers.h"
#include "db/row_lock.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "store/store_override_grid.h"
#include "store/material_override_window.h"

namespace {
const QString kCmdOK = QStringLiteral("fmSpecialMat_cmdOK_Click");
}  // namespace

void fmSpecialMat::cmdOK_Click() {
  RunLoggedVoid(kCmdOK, [&] {
    SaveAndClose([&] {
      bool stale = false;
      if (saveRows(stale)) return true;
      if (stale) {
        // Another user changed the stores' settings first: the grid shows them as stored now.
        MsgBox(QStringLiteral("此物料的分店置換設定已被其他使用者修改，您的修改未存入") +
                   QStringLiteral("\r\n") + QStringLiteral("畫面已重新載入目前的設定"),
               MsgIcon::Warning);
        if (!InitForm()) LogError(kCmdOK);
        return false;
      }
      DispElaMsg(elaMsg, QStringLiteral("存檔失敗，分店用料設定未變更"));
      return false;
    });
  });
}

bool fmSpecialMat::saveRows(bool& stale) {
  stale = false;
  BusyGuard busy(this);
  Connection* c = OverrideGrid::OpenHQConnection();
  if (!c) {
    LogError(kCmdOK);
    return false;
  }
  if (!c->begin()) {
    LogError(kCmdOK);
    return false;
  }
  const QString deleteSql = QStringLiteral("delete from MATSS where itemname = ") +
                            QuoteStr(itemName_) + QStringLiteral("  And MatName = ") +
                            QuoteStr(matName_);
  // The rows stay locked until the end; they must still be those the grid was loaded from.
  QString now;
  if (LockRows(c, QStringLiteral("MATSS"),
               QStringLiteral("itemname = ") + QuoteStr(itemName_) + QStringLiteral(" And MatName = ") +
                   QuoteStr(matName_)) < 0 ||
      !readStoredRows(now)) {
    LogError(kCmdOK);
    c->rollback();
    return false;
  }
  if (now != storedRows_) {
    stale = true;
    c->rollback();
    return false;
  }
  if (c->exec(deleteSql) < 0) {
    LogError(kCmdOK);
    c->rollback();
    return false;
  }
  for (int r = fgList->fixedRows(); r < fgList->rows(); ++r) {
    if (fgList->textMatrix(r, ColSubMat).trimmed().isEmpty()) continue;
    MatSSRow row{.StoreID = fgList->textMatrix(r, ColStore),
                 .ItemName = itemName_,
                 .MatName = matName_,
                 .SubMatName = fgList->textMatrix(r, ColSubMat),
                 .SubStkNo = fgList->textMatrix(r, ColStkNo),
                 .UQty1 = LeadingNumberText(fgList->textMatrix(r, ColQty1)),
                 .UQty2 = LeadingNumberText(fgList->textMatrix(r, ColQty2)),
                 .UQty3 = LeadingNumberText(fgList->textMatrix(r, ColQty3)),
                 .UQty4 = QStringLiteral("0"),
                 .UQty5 = QStringLiteral("0"),
                 .Remark = fgList->textMatrix(r, ColRemark)};
    if (!ADD_MATSS(row, c)) {  // reported by the writer
      c->rollback();
      return false;
    }
  }
  if (!c->commit()) {
    LogError(kCmdOK);
    c->rollback();
    return false;
  }
  return true;
}
