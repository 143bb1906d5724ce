// fmPromo: saving, abandoning, updating, deleting and copying a promotion.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/hq_sql.h"
#include "db/grid_loaders.h"
#include "db/hq_transaction.h"
#include "db/messages.h"
#include "dialogs/dialog_errors.h"
#include "promo/fm_promo.h"
#include "promo/promo_queries.h"

// The record number comes from txtRNo, which is empty for a new record. The user is App().UserID,
// not txtUserID. FillOpenDates then fills the empty dates with the open markers.
PromoL2Row fmPromo::RecordFromForm() const {
  PromoL2Row r;
  r.RNo = txtRNo->text();
  r.PromoName = txtPromoName->text();
  r.MatchItem = txtMatchItem->text();
  r.MatchGroup = txtMatchGroup->text();
  r.PDateB = txtPDateB->text();
  r.PDateE = txtPDateE->text();
  r.PromoType = txtPromoType->text();
  r.CheckItem = txtCheckItem->text();
  r.CheckGroup = txtCheckGroup->text();
  r.PriceCode = txtPriceCode->text();
  r.MatchQty = txtMatchQty->text();
  r.Remark = txtRemark->text();
  r.StoreID = txtStoreID->text();
  r.UserID = App().UserID;
  FillOpenDates(r);
  return r;
}

namespace {

// The record check on the fields; the quantity and the discounted fields it fills in go back
// into the form. False after showing the message of the broken rule.
bool DataCheck(fmPromo& w) {
  return RunLogged(QStringLiteral("DataCheck"), false, [&] {
    w.elaMsg->clear();
    PromoL2Row r = w.RecordFromForm();
    r.PDateB = w.txtPDateB->text();  // as typed: empty dates are not the open markers here
    r.PDateE = w.txtPDateE->text();
    // The check may rewrite the record. The dates go back to the form only when it passes, but the
    // quantity and the discounted fields go back even when it fails.
    const QString message = CheckPromoRecord(r);
    if (message.isEmpty()) {
      w.txtPDateB->setText(r.PDateB);
      w.txtPDateE->setText(r.PDateE);
    }
    w.txtMatchQty->setText(r.MatchQty);
    w.txtCheckItem->setText(r.CheckItem);
    w.txtCheckGroup->setText(r.CheckGroup);
    if (message.isEmpty()) return true;
    SureMsg(message, QStringLiteral("N"));
    return false;
  });
}

}  // namespace

// The new record is written inside an HQ transaction; ADD_PromoL2 fills r.RNo. Then only the new
// row is loaded and appended, becomes current, and the window enters BROWSEMODE. The fallback of
// reading the list again still returns true, so cmdExec treats the record as saved.
bool fmPromo::ExecAddNew() {
  return RunLogged(QStringLiteral("ExecAddNew"), false, [&] {
    if (!DataCheck(*this)) return false;
    PromoL2Row r = RecordFromForm();
    if (!RunHQTransaction([&] { return ADD_PromoL2(r); })) {
      elaMsg->setText(LocalMsg(QStringLiteral("ErrorIO")));
      return false;
    }
    txtRNo->setText(r.RNo);
    elaMsg->setText(LocalMsg(QStringLiteral("ADDED")));
    const int before = fgList->rows();
    // The load must add exactly one row (for example 6 rows after 5); anything else counts as not
    // read back.
    if (!LoadFG(fgList, PromoListQuery() + QStringLiteral(" Where RNo = ") + r.RNo, true) ||
        fgList->rows() != before + 1) {
      // Saved, but not read back: the list is read again.
      RequeryShowing(r.RNo);
      return true;
    }
    const int row = fgList->rows() - 1;
    BlankOpenDates(row);
    SetMode(Mode::Browse);
    fgList->setRow(row);
    fgList->showCell(row, 0);
    DataDisp();
    return true;
  });
}

bool fmPromo::ExecUpdate() {
  return RunLogged(QStringLiteral("ExecUpdate"), false, [&] {
    if (!DataCheck(*this)) return false;
    PromoL2Row r = RecordFromForm();
    const int shown = CurrentDataRow(fgList);
    // The version from the hidden column lets UPD_PROMOL2 detect a change made since the row was
    // loaded; a detected change sets stale.
    if (shown >= 0) r.UpdStamp = fgList->textMatrix(shown, colUpdStamp);
    bool stale = false;
    if (!RunHQTransaction([&] { return UPD_PROMOL2(r, HQConnection(), &stale); })) {
      if (stale) {
        ShowStaleRecord(r.RNo);
        return false;
      }
      elaMsg->setText(LocalMsg(QStringLiteral("ErrorIO")));
      return false;
    }
    elaMsg->setText(LocalMsg(QStringLiteral("UPDATED")));
    // The saved row is reloaded into its current grid row.
    const int row = CurrentDataRow(fgList);
    if (row < 0 ||
        !FGLoadRow(fgList, PromoListQuery() + QStringLiteral(" Where RNo = ") + r.RNo)) {
      // Saved, but not read back: the list is read again.
      RequeryShowing(r.RNo);
      // ExecQuery clears the status line and DataDisp writes "第n/m筆資料" into it, so UPDATED is set
      // again after each of them.
      elaMsg->setText(LocalMsg(QStringLiteral("UPDATED")));
      return true;
    }
    BlankOpenDates(row);
    fgList->setRow(row);
    SetMode(Mode::Browse);
    DataDisp();
    elaMsg->setText(LocalMsg(QStringLiteral("UPDATED")));
    return true;
  });
}

void fmPromo::ShowStaleRecord(const QString& rno) {
  // Another user saved or deleted the promotion first: nothing was written; the list and the
  // form show the record as it is stored now.
  RecordSet rs = QueryHQ(QStringLiteral("Select RNo From PROMOL2 Where RNo = ") + NumText(Val(rno)));
  // If the lookup fails, it is only logged; the window stays in UPDATEMODE with the user's edits.
  if (!rs.isOpen()) {
    LogError(QStringLiteral("ExecUpdate"));
    return;
  }
  const bool gone = rs.eof();
  MsgBox(gone ? QStringLiteral("此筆促銷資料已被其他使用者刪除，您的修改未存入")
              : QStringLiteral("此筆促銷資料已被其他使用者修改，您的修改未存入") +
                    QStringLiteral("\r\n") + QStringLiteral("畫面已顯示目前的資料"),
         MsgIcon::Warning);
  RequeryShowing(rno);
}

// 執行 is disabled while saving so it cannot be pressed twice. It is enabled again only after a
// failure and only if the window is still in an edit mode, since ShowStaleRecord may have read the
// list again.
void fmPromo::cmdExec_Click() {
  RunLoggedVoid(QStringLiteral("cmdExec_Click"), [&] {
    elaMsg->clear();
    cmdExec->setEnabled(false);
    bool saved = false;
    {
      BusyGuard busy(this);
      if (mode_ == Mode::AddNew) saved = ExecAddNew();
      else if (mode_ == Mode::Update) saved = ExecUpdate();
    }
    if (!saved) cmdExec->setEnabled(mode_ == Mode::AddNew || mode_ == Mode::Update);
  });
}

void fmPromo::cmdCancel_Click() {
  RunLoggedVoid(QStringLiteral("cmdCancel_Click"), [&] {
    if (mode_ == Mode::AddNew) {
      // Goes back to the row that was shown before adding. With none, INITMODE queries again.
      if (DataRows() > 0 && CurrentDataRow(fgList) >= 0) {
        SetMode(Mode::Browse);
        DataDisp();
      } else {
        SetInitMode();
      }
    } else if (mode_ == Mode::Update) {
      SetMode(Mode::Browse);
      // DataDisp puts the stored values back over the edits.
      DataDisp();
    }
  });
}

void fmPromo::cmdAddnew_Click() { SetAddNewMode(); }

void fmPromo::cmdUpdate_Click() {
  elaMsg->clear();
  SetUpdateMode();
  tabMain->setCurrentIndex(pageDetail);
}

bool fmPromo::ExecDelete() {
  return RunLogged(QStringLiteral("ExecDelete"), false, [&] {
    // Empty text converts to 0.
    const long long rno = txtRNo->text().toLongLong();
    return RunHQTransaction([&] { return DelByRNo(QStringLiteral("PromoL2"), rno); });
  });
}

void fmPromo::cmdDelete_Click() {
  RunLoggedVoid(QStringLiteral("cmdDelete_Click"), [&] {
    elaMsg->clear();
    cmdDelete->setEnabled(false);
    const int row = CurrentDataRow(fgList);
    // 刪除 stays disabled here; this return skips the re-enabling at the end.
    if (DataRows() <= 0 || row < 0) {
      elaMsg->setText(LocalMsg(QStringLiteral("NoDataToDelete")));
      return;
    }
    if (AskYesNo(LocalMsg(QStringLiteral("ConfirmDelete")))) {
      if (!ExecDelete()) {
        MsgBox(LocalMsg(QStringLiteral("ErrorDelRec")), MsgIcon::Critical);
      } else {
        // The list row is removed only after the delete has succeeded. Removing the last data row
        // leads to INITMODE, which queries again.
        fgList->removeItem(row);
        if (DataRows() <= 0) {
          SetInitMode();
        } else {
          // If no row is current after the removal, the last row is used.
          if (CurrentDataRow(fgList) < 0) fgList->setRow(fgList->rows() - 1);
          const int now = CurrentDataRow(fgList) < 0 ? fgList->rows() - 1 : CurrentDataRow(fgList);
          fgList->setRow(now);
          DataDisp();
          fgList->setTopRow(now);
        }
      }
    }
    // Enabled again only if the window is still in BROWSEMODE.
    cmdDelete->setEnabled(mode_ == Mode::Browse);
  });
}

// Adds a new record with the current row's values, including MatchItem2 and MatchGroup2, which the
// form does not show, and the current user. It runs no DataCheck and does not change the mode or
// the current row; only the new row is appended to the list.
void fmPromo::cmdCopy_Click() {
  RunLoggedVoid(QStringLiteral("fmPromo_cmdCopy_Click"), [&] {
    const int row = CurrentDataRow(fgList);
    if (row < 0) return;
    BusyGuard busy(this);
    const auto cell = [&](int c) { return fgList->textMatrix(row, c); };
    PromoL2Row r;
    r.PromoName = cell(colPromoName);
    r.MatchItem = cell(colMatchItem);
    r.MatchGroup = cell(colMatchGroup);
    r.MatchItem2 = cell(colMatchItem2);
    r.MatchGroup2 = cell(colMatchGroup2);
    r.PDateB = cell(colPDateB);
    r.PDateE = cell(colPDateE);
    r.PromoType = cell(colPromoType);
    r.CheckItem = cell(colCheckItem);
    r.CheckGroup = cell(colCheckGroup);
    r.PriceCode = cell(colPriceCode);
    r.MatchQty = cell(colMatchQty);
    r.Remark = cell(colRemark);
    r.StoreID = cell(colStoreID);
    r.UserID = App().UserID;
    FillOpenDates(r);
    if (!ADD_PromoL2(r)) {
      // On failure the status line is cleared and the list stays as it was.
      elaMsg->clear();
      return;
    }
    const int before = fgList->rows();
    if (!LoadFG(fgList, PromoListQuery() + QStringLiteral(" Where RNo = ") + r.RNo, true) ||
        fgList->rows() != before + 1) {
      RequeryShowing(r.RNo);  // saved, but not read back
      return;
    }
    BlankOpenDates(fgList->rows() - 1);
  });
}
