/*
 * Builds the per-store category override window on the OverrideWindow frame and drives it through
 * the OverrideGrid helpers. The constructor adds the heading and buttons and wires them up.
 * ShowForm stores the category number and store list in typeNo_ and stores_, which InitForm and
 * SaveRow both read, so it must run first. InitForm fills one grid row per store, from the store's
 * MenuSS row or, without one, from the menutype Remark. 確定 saves every store row through SaveRow,
 * collects rows another user changed into staleStores_, and hands them to ReloadAfterStaleStores
 * with InitForm as the reload.
 */
#include "store/category_override_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/connection.h"
#include "db/record_writers.h"
#include "dialogs/dialog_errors.h"
#include "store/store_override_grid.h"
#include "store/store_list.h"

using namespace OverrideGrid;

namespace {

// The button's two captions; the constructor shows the first, and ResetNoSaleButton and
// ClickNoSaleButton are given both.
const NoSaleCaptions kCaptions{QStringLiteral("不出售"), QStringLiteral("出售")};
// The window size in twips, handed to the frame.
constexpr int kWidthTwips = 6600;
constexpr int kHeightTwips = 6600;

}  // namespace

fmSpecialType::fmSpecialType(QWidget* parent)
    : OverrideWindow(parent, "fmSpecialType", QStringLiteral("分店MENU類別設定"), kWidthTwips,
                    kHeightTwips) {
  setModal(true);
  lblTypeName = AddHeading(QStringLiteral("MENU類別:"), "lblTypeName");
  cmdNoSale = AddButton("cmdNoSale", kCaptions.noSale);
  cmdSetColor = AddButton("cmdSetColor", QStringLiteral("設定顏色"));
  cmdDeleteItem = AddButton("cmdDeleteItem", QStringLiteral("刪除設定"));
  cmdCopy = AddButton("cmdCopy", QStringLiteral("往下複製"));
  AddOKExit();
  // The 不出售 column goes to SetRefusedCols and the Remark column to SetColourCol; the &H painting
  // and ChooseColour work on that same Remark column.
  SetRefusedCols({colNoSale});
  SetColourCol(colRemark);

  connect(fgList, &FlexGrid::cellClicked, this, &fmSpecialType::fgList_Click);
  connect(cmdNoSale, &QPushButton::clicked, this, &fmSpecialType::cmdNoSale_Click);
  connect(cmdSetColor, &QPushButton::clicked, this, &fmSpecialType::cmdSetColor_Click);
  connect(cmdDeleteItem, &QPushButton::clicked, this, &fmSpecialType::cmdDeleteItem_Click);
  connect(cmdCopy, &QPushButton::clicked, this, &fmSpecialType::cmdCopy_Click);
  connect(cmdOK, &QPushButton::clicked, this, &fmSpecialType::cmdOK_Click);
}

bool fmSpecialType::ShowForm(const QString& pvStoreList, const QString& pvTypeNo,
                             const QString& pvTypeName) {
  return RunLogged(Routine("ShowForm"), false, [&] {
    // result_ is cleared first so that a reused window does not report an earlier 確定.
    result_ = false;
    typeNo_ = pvTypeNo;
    stores_ = SplitStoreList(pvStoreList);
    // The arguments are trimmed, so a list or number made only of blanks counts as empty; typeNo_
    // and stores_ are already set by this point.
    if (pvStoreList.trimmed().isEmpty() || pvTypeNo.trimmed().isEmpty()) return false;
    lblTypeName->setText(pvTypeName);
    // A grid that did not load completely is not shown: 確定 would write its blank rows.
    if (!InitForm()) {
      LogError(Routine("InitForm"));
      return false;
    }
    return RunModal();
  });
}

bool fmSpecialType::InitForm() {
  ResetNoSaleButton(cmdNoSale, kCaptions);
  elaMsg->clear();
  // The columns are 分店, 不出售, 備註 and RNO, in the order of the Col enum.
  SetUpStoreGrid(fgList, QStringLiteral("<分店|^不出售|<備註|>RNO"), colRNo);

  Connection* conn = OpenHQConnection();
  if (!conn) return false;
  // The category number goes into the SQL through SqlNumber, while store IDs go through QuoteStr.
  const QString typeNo = SqlNumber(typeNo_);
  RecordSet type = conn->query(QStringLiteral("select * from menutype") +
                               QStringLiteral(" where typeno = ") + typeNo);
  if (!type.isOpen()) return false;
  // A missing menutype row leaves the Remark blank instead of failing the load.
  const QString typeRemark = type.eof() ? QString() : type.text(QStringLiteral("Remark"));

  fgList->addRow({QStringLiteral("共同"), QString(), typeRemark, QString()});
  // Makes the header and 共同 rows fixed, so store rows start at kFirstStoreRow.
  fgList->setFixedRows(kFirstStoreRow);

  for (const QString& store : stores_) {
    const int r = fgList->rows();
    fgList->addRow({store});
    // itemname = '' selects the store's category-level override, not its item overrides.
    RecordSet rs = conn->query(QStringLiteral("select NoSale ,RNo , Remark from MenuSS") +
                               QStringLiteral(" where StoreID = ") + QuoteStr(store) +
                               QStringLiteral("   and typeno = ") + typeNo +
                               QStringLiteral("   and itemname = '' ") + kFirstRowFirst);
    if (!rs.isOpen()) return false;
    // Called with null when the store has no override row.
    RememberStoredRow(fgList, r, rs.eof() ? nullptr : &rs);
    if (!rs.eof()) {
      fgList->setTextMatrix(r, colNoSale, rs.text(QStringLiteral("NoSale")).toUpper());
      fgList->setTextMatrix(r, colRemark, rs.text(QStringLiteral("Remark")));
      fgList->setTextMatrix(r, colRNo, NumText(rs.number(QStringLiteral("RNo"))));
    } else {
      // A store without an override shows the category's Remark and RNo 0.
      fgList->setTextMatrix(r, colRemark, typeRemark);
      fgList->setTextMatrix(r, colRNo, QStringLiteral("0"));
    }
    // A Remark starting with "&H" is a colour, and its cell is painted.
    if (fgList->textMatrix(r, colRemark).startsWith(QLatin1String("&H")))
      PaintColourCell(fgList, r, colRemark);
  }
  fgList->autoSizeAll();
  return true;
}

void fmSpecialType::fgList_Click(int row, int col) {
  RunLoggedVoid(Routine("fgList_Click"), [&] {
    // Only store rows toggle, and only in the 不出售 column; clicks on the header and 共同 rows do
    // nothing.
    if (IsStoreRow(fgList, row) && col == colNoSale) ToggleNoSale(fgList, row);
  });
}

void fmSpecialType::cmdNoSale_Click() {
  RunLoggedVoid(Routine("cmdNoSale_Click"),
                [&] { ClickNoSaleButton(cmdNoSale, fgList, kCaptions); });
}

void fmSpecialType::cmdSetColor_Click() {
  RunLoggedVoid(Routine("cmdSetColor_Click"), [&] { ChooseColour(fgList, colRemark); });
}

void fmSpecialType::cmdDeleteItem_Click() {
  // The routine name is built once and used both for the wrapper and for the log when the delete
  // fails.
  const QString routine = Routine("cmdDeleteItem_Click");
  RunLoggedVoid(routine, [&] {
    if (!DeleteCurrentSetting(fgList, colRNo)) LogError(routine);
  });
}

void fmSpecialType::cmdCopy_Click() {
  RunLoggedVoid(Routine("cmdCopy_Click"), [&] { CopyCellDown(fgList, colNoSale, colRemark); });
}

void fmSpecialType::SaveRow(int r) {
  MenuSSRow row;
  row.StoreID = fgList->textMatrix(r, colStoreID);
  row.TypeNo = typeNo_;
  // A category override has no item, so ItemNo and the three prices are written as 0.
  row.ItemNo = QStringLiteral("0");
  row.NoSale = fgList->textMatrix(r, colNoSale);
  row.Price1 = row.Price2 = row.Price3 = QStringLiteral("0");
  row.Remark = fgList->textMatrix(r, colRemark);

  bool update = false;
  // update is filled in by WriteOverrideRow and picks the update or insert wording of the failure
  // log below.
  const OverrideWrite written = WriteOverrideRow(fgList, r, colRNo, row, update);
  // A stale row is only collected here; the user is told after all rows have been saved.
  if (written == OverrideWrite::Stale) staleStores_ << row.StoreID;
  if (written == OverrideWrite::Failed)
    LogSaveFailure((update ? QStringLiteral("類別更新失敗，店代號：")
                           : QStringLiteral("類別新增失敗，店代號：")) +
                   row.StoreID + QStringLiteral(" 類別：") + typeNo_ + QStringLiteral("-"));
}

void fmSpecialType::cmdOK_Click() {
  RunLoggedVoid(Routine("cmdOK_Click"), [&] {
    SaveAndClose([&] {
      // Cleared on every click so that only this click's stale stores are reported.
      staleStores_.clear();
      SaveStoreRows(this, fgList, [&](int r) { SaveRow(r); });
      // Stores another user changed first: told, and the window shows what is stored now.
      return ReloadAfterStaleStores(staleStores_, [this] {
        // The reload reruns InitForm, which rebuilds the grid from what is stored now.
        if (!InitForm()) LogError(Routine("InitForm"));
      });
    });
  });
}

bool OpenCategoryOverrides(const QString& typeNo, const QString& typeName, QWidget* parent) {
  fmSpecialType window(parent);
  QString stores;
  // The store list is fetched first; if that fails, the error is logged under the ShowForm routine
  // and the window is never shown.
  if (!StoreListText(stores)) {
    LogError(QStringLiteral("fmSpecialType_ShowForm"));
    return false;
  }
  return window.ShowForm(stores, typeNo, typeName);
}
