// fmSpecialMat: the window, ShowForm and the grid load.
#include "store/material_override_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/connection.h"
#include "dialogs/dialog_errors.h"
#include "store/store_override_grid.h"

namespace {
// Passed to OverrideWindow as the window's width and height in twips.
constexpr int kWidthTwips = 10800;
constexpr int kHeightTwips = 6000;

// Widths ShowForm gives columns 2 to 6; the others keep the width of their contents.
constexpr int kSubMatWidth = 2000;
constexpr int kStkNoWidth = 1500;
constexpr int kQtyWidth = 900;

// Runs a query on the head-office connection; a closed set (Err() set) when there is none.
RecordSet HQQuery(const QString& sql) {
  Connection* c = OverrideGrid::OpenHQConnection();
  return c ? c->query(sql) : RecordSet();
}
}  // namespace

fmSpecialMat::fmSpecialMat(QWidget* parent)
    : OverrideWindow(parent, "fmSpecialMat", QStringLiteral("分店用料特殊設定"), kWidthTwips,
                    kHeightTwips) {
  lblItemName = AddHeading(QStringLiteral("MENU品項:"), "lblItemName");
  cmdDeleteItem = AddButton("cmdDeleteItem", QStringLiteral("清除設定"));
  AddOKExit();
  SetRefusedCols({ColStore, ColMat, ColStkNo, ColRNo});
  SetColourCol(ColRemark);

  connect(fgList, &FlexGrid::validateEdit, this, &fmSpecialMat::fgList_ValidateEdit);
  connect(cmdDeleteItem, &QPushButton::clicked, this, &fmSpecialMat::cmdDeleteItem_Click);
  connect(cmdOK, &QPushButton::clicked, this, &fmSpecialMat::cmdOK_Click);
}

bool fmSpecialMat::ShowForm(const QString& pvStoreList, const QString& pvItemName,
                            const QString& pvMatName) {
  return RunLogged(Routine("ShowForm"), false, [&] {
    // Reset first, so an early false return never reports an earlier 確定. storeList_ is stored
    // before the empty check, so StoreList() gives the argument even when the window is not shown.
    result_ = false;
    storeList_ = pvStoreList;
    if (pvStoreList.isEmpty() || pvItemName.isEmpty() || pvMatName.isEmpty()) return false;
    itemName_ = pvItemName;
    matName_ = pvMatName;
    lblItemName->setText(pvItemName);
    elaMsg->clear();
    // A grid that did not load completely is not shown: its 確定 would replace the stored
    // rows of the stores it lacks.
    if (!InitForm()) return false;

    // This must come after InitForm: setupGrid unhides every column but RNo, which would bring
    // back columns an earlier call hid.
    fgList->setColHidden(ColQty2, fvPrice2Cap.isEmpty());
    fgList->setColHidden(ColQty3, fvPrice3Cap.isEmpty());
    // Also set after InitForm, whose autoSizeAll would otherwise replace these widths.
    fgList->setColWidth(ColSubMat, kSubMatWidth);
    fgList->setColWidth(ColStkNo, kStkNoWidth);
    for (int c = ColQty1; c <= ColQty3; ++c) fgList->setColWidth(c, kQtyWidth);

    fgList->setFocus();
    return RunModal();
  });
}

bool fmSpecialMat::InitForm() {
  const QString routine = Routine("InitForm");
  const bool ok = RunLogged(routine, false, [&] {
    setupGrid();
    // The stored-row snapshot is read before the store rows. A change made while the grid loads
    // then makes the next 確定 report stale instead of overwriting it. The && chain stops at the
    // first failed step.
    if (readStoredRows(storedRows_) && loadStores() && loadMaterialList()) return true;
    LogError(routine);
    return false;
  });
  // Runs even after a failed load, so a partly filled grid is still sized.
  fgList->autoSizeAll();
  return ok;
}

void fmSpecialMat::setupGrid() {
  fgList->setRedraw(false);
  fgList->clearData();
  // The drop-down is emptied along with the data, so a failed loadMaterialList leaves no list from
  // an earlier item.
  fgList->setColComboList(ColSubMat, {});
  fgList->setFixedRows(1);
  // Placeholders for the quantity captions, which are set as they stand.
  fgList->setFormatString(QStringLiteral("分店|標準物料|置換物料|料號|1|2|3|備註|RNo"));
  fgList->setColCaption(ColQty1, fvPrice1Cap);
  fgList->setColCaption(ColQty2, fvPrice2Cap);
  fgList->setColCaption(ColQty3, fvPrice3Cap);
  // Store and standard material stay fixed while the other columns scroll.
  fgList->setFixedCols(2);
  for (int c = 0; c < fgList->cols(); ++c) {
    fgList->setColHidden(c, c == ColRNo);
    fgList->setHeaderAlignment(c, Qt::AlignHCenter);
    // Columns 0 to 3 are left aligned, the quantities 4 to 6 centred, and Remark and RNo keep the
    // grid's default.
    if (c <= ColStkNo)
      fgList->setColAlignment(c, Qt::AlignLeft);
    else if (c <= ColQty3)
      fgList->setColAlignment(c, Qt::AlignHCenter);
    else
      fgList->setColAlignment(c, {});
  }
  fgList->setRedraw(true);
}

bool fmSpecialMat::loadStores() {
  fgList->setRedraw(false);
  // One query per store. A query that fails stops the loop with the rows added so far, and
  // ShowForm then does not show the window.
  const QStringList stores = OverrideGrid::SplitStoreList(storeList_);
  bool ok = true;
  for (const QString& store : stores) {
    RecordSet rs = HQQuery(QStringLiteral("select * from MatSS") +
                           QStringLiteral(" where StoreID = ") + QuoteStr(store) +
                           QStringLiteral("   and itemname = ") + QuoteStr(itemName_) +
                           QStringLiteral("   and MatName = ") + QuoteStr(matName_) +
                           OverrideGrid::kFirstRowFirst);
    if (!rs.isOpen()) {
      ok = false;
      break;
    }
    // A store without a MatSS row gets only its ID and the standard material. Its substitute cell
    // is empty, so 確定 writes no row for it.
    if (rs.eof()) {
      fgList->addRow({store, matName_});
      continue;
    }
    // Only the first row the query returns is shown; any further rows for the same store are not
    // read.
    fgList->addRow({store, matName_, rs.text(QStringLiteral("SubMatName")),
                    rs.text(QStringLiteral("SubSTKNo")), rs.text(QStringLiteral("UQty1")),
                    rs.text(QStringLiteral("UQty2")), rs.text(QStringLiteral("UQty3")),
                    rs.text(QStringLiteral("Remark")), rs.text(QStringLiteral("RNo"))});
  }
  fgList->setRedraw(true);
  return ok;
}

bool fmSpecialMat::readStoredRows(QString& rows) {
  rows.clear();
  // No StoreID filter is used, and UQty4 and UQty5 are included, so a change in any field of any
  // store, even one outside the grid, alters the text.
  RecordSet rs = HQQuery(QStringLiteral("select RNo, StoreID, SubMatName, SubStkNo, UQty1, UQty2, ") +
                         QStringLiteral("UQty3, UQty4, UQty5, Remark from MatSS") +
                         QStringLiteral(" where itemname = ") + QuoteStr(itemName_) +
                         QStringLiteral("   and MatName = ") + QuoteStr(matName_) +
                         OverrideGrid::kFirstRowFirst);
  if (!rs.isOpen()) return false;
  for (; !rs.eof(); rs.moveNext()) {
    QStringList fields;
    for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.text(i);
    // Fields are joined by tabs and rows end with a newline; saveRows compares the whole text to
    // storedRows_.
    rows += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return true;
}

bool fmSpecialMat::loadMaterialList() {
  RecordSet rs =
      HQQuery(QStringLiteral("Select MatName, MatNo, MatUnit From MATLIST Order By MatName "));
  if (!rs.isOpen()) return false;
  std::vector<QStringList> materials;
  // Each drop-down entry holds the material's name, number and unit, sorted by name.
  for (; !rs.eof(); rs.moveNext()) materials.push_back({rs.text(0), rs.text(1), rs.text(2)});
  fgList->setColComboList(ColSubMat, materials, 0);
  return true;
}

bool fmSpecialMat::isStoreRow(int row) const {
  // Store rows are all rows below the fixed header rows.
  return row >= fgList->fixedRows() && row < fgList->rows();
}
