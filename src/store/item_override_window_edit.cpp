// fmSpecialItem: grid edits, the buttons and the save of 確定.
#include <QApplication>
#include <QPushButton>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "store/item_override_window.h"
#include "store/store_override_grid.h"

using namespace OverrideGrid;

namespace {
// The two captions of the all-rows 不出售 button, handed to ClickNoSaleButton.
const NoSaleCaptions kCaptions{QStringLiteral("全不出售"), QStringLiteral("全出售")};

// True only for columns 3 to 5, so fgList_ValidateEdit checks nothing else for a number.
bool IsPriceCol(int col) {
  return col == fmSpecialItem::colPrice1 || col == fmSpecialItem::colPrice2 ||
         col == fmSpecialItem::colPrice3;
}
}  // namespace

void fmSpecialItem::fgList_Click(int row, int col) {
  RunLoggedVoid(Routine("fgList_Click"), [&] {
    // Fixed rows and every column but 不出售 are ignored. The cell's toggled text decides the log
    // line: non-empty is logged as not for sale, empty as for sale.
    if (!IsStoreRow(fgList, row) || col != colNoSale) return;
    const bool noSale = !ToggleNoSale(fgList, row).isEmpty();
    WriteLog(itemName_ + (noSale ? QStringLiteral("=>設定不出售") : QStringLiteral("=>設定出售")));
  });
}

void fmSpecialItem::fgList_ValidateEdit(int, int col, bool& cancel) {
  RunLoggedVoid(Routine("fgList_ValidateEdit"), [&] {
    // Edits outside the price columns, and price texts that IsPriceNumber accepts, pass untouched;
    // any other price text cancels the edit and shows the message in elaMsg.
    if (!IsPriceCol(col) || IsPriceNumber(fgList->editText())) return;
    cancel = true;
    DispElaMsg(elaMsg, QStringLiteral("單價欄位必需為數字"));
  });
}

void fmSpecialItem::cmdNoSale_Click() {
  RunLoggedVoid(Routine("cmdNoSale_Click"), [&] {
    // The caption is read before ClickNoSaleButton runs, so the log names the button as it was
    // clicked.
    const QString before = cmdNoSale->text();
    ClickNoSaleButton(cmdNoSale, fgList, kCaptions);
    WriteLog(itemName_ + QStringLiteral("設定=>") + before);
  });
}

void fmSpecialItem::cmdSetColor_Click() {
  RunLoggedVoid(Routine("cmdSetColor_Click"),
                [&] { ChooseColour(fgList, colImgFile); });
}

void fmSpecialItem::cmdDeleteItem_Click() {
  RunLoggedVoid(Routine("cmdDeleteItem_Click"), [&] {
    // A failed delete is only logged under this routine; what happens to the grid row is up to
    // DeleteCurrentSetting.
    if (!DeleteCurrentSetting(fgList, colRNo))
      LogError(Routine("cmdDeleteItem_Click"));
  });
}

void fmSpecialItem::cmdDeleteALL_Click() {
  RunLoggedVoid(Routine("cmdDeleteALL_Click"), [&] {
    // With fewer rows than kFirstStoreRow + 1 there is no store row, so nothing is asked or
    // deleted.
    if (fgList->rows() < kFirstStoreRow + 1) return;
    if (!SureMsg(QStringLiteral("確定要刪除全部的設定嗎?"))) return;
    // Each deleted row leaves the grid at once, so that after a failure the grid still lists
    // exactly the rows that remain.
    while (fgList->rows() > kFirstStoreRow) {
      // The first store row is always the one deleted, because removing it moves the next one up.
      // A failure is logged and ends the loop, and the failing row and all rows after it stay
      // listed.
      if (!DeleteOverrideRow(fgList, kFirstStoreRow, colRNo)) {
        LogError(Routine("cmdDeleteALL_Click"));
        return;
      }
      fgList->removeItem(kFirstStoreRow);
      // Lets the window repaint between the deletions of a long list.
      QApplication::processEvents();
    }
  });
}

void fmSpecialItem::cmdCopy_Click() {
  // Every visible column from 1 on; the record number is never copied.
  RunLoggedVoid(Routine("cmdCopy_Click"),
                [&] { CopyCellDown(fgList, colNoSale, colOpt1); });
}

// Builds the MenuSSRow of grid row r from its cells plus the window's category and item name.
// WriteOverrideRow also reports through update whether the write was an update, which picks the
// wording of a failure line.
void fmSpecialItem::SaveRow(int r) {
  const auto cell = [&](int c) { return fgList->textMatrix(r, c); };
  MenuSSRow row;
  row.StoreID = cell(colStoreID);
  row.TypeNo = typeNo_;
  // The item number and the prices keep only their leading number, the same rule the material
  // window uses for its quantities.
  row.ItemNo = LeadingNumberText(cell(colItemNo));
  row.ItemName = itemName_;
  row.NoSale = cell(colNoSale);
  row.Price1 = LeadingNumberText(cell(colPrice1));
  row.Price2 = LeadingNumberText(cell(colPrice2));
  row.Price3 = LeadingNumberText(cell(colPrice3));
  row.KPtype = cell(colKPtype);
  row.AvailTime = cell(colAvailTime);
  row.CtrlFlag = cell(colCtrlFlag);
  row.ImgFile = cell(colImgFile);
  row.Remark = cell(colRemark);
  row.Opt1 = cell(colOpt1);

  bool update = false;
  const OverrideWrite written = WriteOverrideRow(fgList, r, colRNo, row, update);
  // A stale row is only collected here, not logged, so that after the loop cmdOK_Click can handle
  // every stale store at once.
  if (written == OverrideWrite::Stale) staleStores_ << row.StoreID;
  if (written == OverrideWrite::Failed)
    LogSaveFailure((update ? QStringLiteral("單品更新失敗，店代號：")
                           : QStringLiteral("單品新增失敗，店代號：")) +
                   row.StoreID + QStringLiteral(" 類別：") + typeNo_ + QStringLiteral("--") +
                   itemName_);
}

void fmSpecialItem::cmdOK_Click() {
  RunLoggedVoid(Routine("cmdOK_Click"), [&] {
    const bool saved = SaveAndClose([&] {
      // Cleared on each 確定, so only this save's stale stores are reported and reloaded.
      staleStores_.clear();
      SaveStoreRows(this, fgList, [&](int r) { SaveRow(r); });
      // Stores another user changed first: told, and the window shows what is stored now.
      return ReloadAfterStaleStores(staleStores_, [this] {
        if (!InitForm()) LogError(Routine("InitForm"));
      });
    });
    // The completion line is written only when SaveAndClose reports the save done.
    if (saved) WriteLog(QStringLiteral("單品設定完成: ") + itemName_);
  });
}
