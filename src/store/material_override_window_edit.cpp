// fmSpecialMat: editing the grid, choosing a substitute, 清除設定 and 結束.
#include <QPushButton>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "store/material_override_window.h"
#include "store/store_override_grid.h"

namespace {
// The one routine name used both by the handler's RunLogged and by each LogError in
// chooseSubstitute.
const QString kValidateEdit = QStringLiteral("fmSpecialMat_fgList_ValidateEdit");
}  // namespace

void fmSpecialMat::fgList_ValidateEdit(int row, int col, bool& cancel) {
  if (col != ColSubMat) return;
  // Only edits of 置換物料 are checked. A false result from chooseSubstitute, or the false default of
  // RunLogged, cancels the edit.
  const bool ok = RunLogged(kValidateEdit, false, [&] {
    return chooseSubstitute(row, fgList->editText());
  });
  if (!ok) cancel = true;
}

bool fmSpecialMat::chooseSubstitute(int row, const QString& newText) {
  const QString old = fgList->textMatrix(row, ColSubMat);
  const QString standard = fgList->textMatrix(row, ColMat);
  Connection* c = OverrideGrid::OpenHQConnection();
  RecordSet rs;
  // With no connection rs stays unopened, so the check below logs the failure and cancels the
  // edit.
  if (c) rs = c->query(QStringLiteral("select * from matlist where matname = ") + QuoteStr(newText));
  if (!rs.isOpen()) {
    LogError(kValidateEdit);
    return false;
  }
  // A free-text substitute not found in MATLIST gets an empty stock number. The quantities are
  // reset to the head-office defaults for every substitute chosen.
  const QString matNo = rs.eof() ? QString() : rs.text(QStringLiteral("MatNo"));
  fgList->setTextMatrix(row, ColStkNo, matNo);
  fgList->setTextMatrix(row, ColQty1, NumText(fvDefQty1));
  fgList->setTextMatrix(row, ColQty2, NumText(fvDefQty2));
  fgList->setTextMatrix(row, ColQty3, NumText(fvDefQty3));

  // A store that had no substitute yet has nothing to replace elsewhere; its choice waits
  // for 確定 like any other change of the grid.
  if (old.trimmed().isEmpty()) return true;
  if (!SureMsg(QStringLiteral("是否要將所有置換物料") + old + QStringLiteral("換成=>") + newText))
    return true;

  // This statement filters on neither item nor store. Every MatSS row of the standard material
  // that uses the old substitute changes at once, outside saveRows' transaction.
  const QString sql = QStringLiteral("Update MatSS Set SubMatName = ") + QuoteStr(newText) +
                      QStringLiteral(" , SubStkNo = ") + QuoteStr(matNo) +
                      QStringLiteral(" Where MatName = ") + QuoteStr(standard) +
                      QStringLiteral("   And SubMatName = ") + QuoteStr(old);
  if (c->exec(sql) < 0) {
    LogError(kValidateEdit);
    return false;
  }
  WriteLog(QStringLiteral("Update MatSS:") + sql);
  // Every store's rows changed at once: the grid is not saved.
  result_ = false;
  reject();
  return true;
}

void fmSpecialMat::cmdDeleteItem_Click() {
  RunLoggedVoid(Routine("cmdDeleteItem_Click"), [&] {
    const int row = fgList->row();
    if (!isStoreRow(row)) return;
    // Substitute, stock number and quantities are cleared, while Remark and the hidden RNo stay.
    // With an empty substitute, 確定 writes no row for this store.
    for (int c = ColSubMat; c <= ColQty3; ++c) fgList->setTextMatrix(row, c, QString());
    fgList->setFocus();
  });
}
