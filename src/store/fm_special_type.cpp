/*
 * Builds the category override dialog by hand as a QDialog: a heading with the category name, an
 * editable grid, a button bar and a status line. ShowForm keeps the category number and store list
 * in typeNo_ and stores_, which InitForm and SaveRow both read, then loads the grid and runs the
 * dialog through RunPickerModal. InitForm gives each store one row, filled from its category-level
 * MenuSS row or, without one, from the menutype Remark. 確定 writes every store row in turn,
 * updating rows that already have an RNo and adding the rest, then sets result_ and accepts.
 */
#include "store/fm_special_type.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/record_writers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "store/special_override_grid.h"
#include "store/store_list.h"

using namespace SpecialGrid;

namespace {

// The button's two captions; the constructor shows the first, and ResetNoSaleButton and
// ClickNoSaleButton are given both.
const NoSaleCaptions kCaptions{QStringLiteral("不出售"), QStringLiteral("出售")};
constexpr int kWidthTwips = 6600;
constexpr int kHeightTwips = 6600;

// setAutoDefault(false) keeps a focused button from becoming the dialog's default button and being
// pressed by Enter.
QPushButton* Button(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  bar->addWidget(b);
  return b;
}

}  // namespace

fmSpecialType::fmSpecialType(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSpecialType"));
  // Drops the context help button from the title bar.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("分店MENU類別設定"));
  setModal(true);

  auto* box = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("MENU類別:"), this));
  lblTypeName = new QLabel(this);
  lblTypeName->setObjectName(QStringLiteral("lblTypeName"));
  // Stretch 1 lets the name label take the remaining width.
  head->addWidget(lblTypeName, 1);
  box->addLayout(head);

  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(true);
  // The grid takes the spare height.
  box->addWidget(fgList, 1);

  auto* bar = new QHBoxLayout;
  cmdNoSale = Button(this, bar, "cmdNoSale", kCaptions.noSale);
  cmdSetColor = Button(this, bar, "cmdSetColor", QStringLiteral("設定顏色"));
  cmdDeleteItem = Button(this, bar, "cmdDeleteItem", QStringLiteral("刪除設定"));
  cmdCopy = Button(this, bar, "cmdCopy", QStringLiteral("往下複製"));
  // Pushes 確定 and 結束 to the right end of the bar.
  bar->addStretch(1);
  cmdOK = Button(this, bar, "cmdOK", QStringLiteral("確定"));
  // The & makes Alt+Z press 結束.
  cmdExit = Button(this, bar, "cmdExit", QStringLiteral("&Z結束"));
  box->addLayout(bar);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  connect(fgList, &FlexGrid::cellClicked, this, &fmSpecialType::fgList_Click);
  connect(fgList, &FlexGrid::beforeEdit, this, &fmSpecialType::fgList_BeforeEdit);
  connect(fgList, &FlexGrid::afterEdit, this, &fmSpecialType::fgList_AfterEdit);
  connect(cmdNoSale, &QPushButton::clicked, this, &fmSpecialType::cmdNoSale_Click);
  connect(cmdSetColor, &QPushButton::clicked, this, &fmSpecialType::cmdSetColor_Click);
  connect(cmdDeleteItem, &QPushButton::clicked, this, &fmSpecialType::cmdDeleteItem_Click);
  connect(cmdCopy, &QPushButton::clicked, this, &fmSpecialType::cmdCopy_Click);
  connect(cmdOK, &QPushButton::clicked, this, &fmSpecialType::cmdOK_Click);
  connect(cmdExit, &QPushButton::clicked, this, &fmSpecialType::cmdExit_Click);

  // The window size is given in twips and converted by TwipsToPixels.
  resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
}

bool fmSpecialType::ShowForm(const QString& pvStoreList, const QString& pvTypeNo,
                             const QString& pvTypeName) {
  return RunLogged(QStringLiteral("fmSpecialType_ShowForm"), false, [&] {
    // result_ is cleared first so that a reused dialog does not report an earlier 確定.
    result_ = false;
    typeNo_ = pvTypeNo;
    stores_ = SplitStoreList(pvStoreList);
    // The arguments are trimmed, so blanks-only arguments count as empty; typeNo_ and stores_ are
    // set before this check.
    if (pvStoreList.trimmed().isEmpty() || pvTypeNo.trimmed().isEmpty()) return false;
    lblTypeName->setText(pvTypeName);
    // A grid that did not load completely is not shown: 確定 would write its blank rows.
    if (!InitForm()) {
      LogError(QStringLiteral("fmSpecialType_InitForm"));
      return false;
    }
    CenterForm(this);
    RunPickerModal(this);
    // result_ is set true only by cmdOK_Click, so leaving through 結束 or by closing the dialog
    // returns false.
    return result_;
  });
}

bool fmSpecialType::InitForm() {
  ResetNoSaleButton(cmdNoSale, kCaptions);
  elaMsg->clear();

  // setRows(1) cuts the grid back to its header row, so a repeated InitForm starts over.
  fgList->setFixedRows(1);
  fgList->setRows(1);
  fgList->setFormatString(QStringLiteral("<分店|^不出售|<備註|>RNO"));
  // The 分店 column stays fixed; RNo is kept in a hidden column for SaveRow to read.
  fgList->setFixedCols(1);
  for (int c = 0; c < fgList->cols(); ++c) fgList->setHeaderAlignment(c, Qt::AlignCenter);
  fgList->setColHidden(colRNo, true);

  Connection* conn = HQConnection();
  if (!conn) {
    // A missing connection is recorded through SetErr as a database error before the load fails.
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  const QString typeNo = SqlNumber(typeNo_);
  RecordSet type = conn->query(QStringLiteral("select * from menutype") +
                               QStringLiteral(" where typeno = ") + typeNo);
  if (!type.isOpen()) return false;
  // A missing menutype row leaves the Remark blank instead of failing the load.
  const QString typeRemark = type.eof() ? QString() : type.text(QStringLiteral("Remark"));

  fgList->addRow({QStringLiteral("共同"), QString(), typeRemark, QString()});
  // The header and 共同 rows become fixed, so store rows start at kFirstStoreRow, which is also
  // where cmdOK_Click starts saving.
  fgList->setFixedRows(kFirstStoreRow);

  for (const QString& store : stores_) {
    const int r = fgList->rows();
    fgList->addRow({store});
    // itemname = '' picks the category-level override; when several rows match, the first one
    // returned fills the grid.
    RecordSet rs = conn->query(QStringLiteral("select NoSale ,RNo , Remark from MenuSS") +
                               QStringLiteral(" where StoreID = ") + QuoteStr(store) +
                               QStringLiteral("   and typeno = ") + typeNo +
                               QStringLiteral("   and itemname = '' "));
    if (!rs.isOpen()) return false;
    if (!rs.eof()) {
      fgList->setTextMatrix(r, colNoSale, rs.text(QStringLiteral("NoSale")).toUpper());
      fgList->setTextMatrix(r, colRemark, rs.text(QStringLiteral("Remark")));
      fgList->setTextMatrix(r, colRNo, NumText(rs.number(QStringLiteral("RNo"))));
    } else {
      fgList->setTextMatrix(r, colRemark, typeRemark);
      // RNo 0 marks a store with no stored row, and SaveRow then adds one.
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
  RunLoggedVoid(QStringLiteral("fmSpecialType_fgList_Click"), [&] {
    // Only store rows toggle, and only in the 不出售 column.
    if (IsStoreRow(fgList, row) && col == colNoSale) ToggleNoSale(fgList, row);
  });
}

void fmSpecialType::fgList_BeforeEdit(int, int col, bool& cancel) {
  // Typing is refused only in the 不出售 column, and the status line says so; every other column can
  // be edited.
  if (col != colNoSale) return;
  cancel = true;
  DispElaMsg(elaMsg, QStringLiteral("此欄位不可編輯"));
}

void fmSpecialType::fgList_AfterEdit(int row, int col) {
  RunLoggedVoid(QStringLiteral("fmSpecialType_fgList_AfterEdit"), [&] {
    // Repaints the Remark cell after every edit of it, so a typed &H colour is painted straight
    // away.
    if (col == colRemark) PaintColourCell(fgList, row, col);
  });
}

void fmSpecialType::cmdNoSale_Click() {
  RunLoggedVoid(QStringLiteral("fmSpecialType_cmdNoSale_Click"),
                [&] { ClickNoSaleButton(cmdNoSale, fgList, kCaptions); });
}

void fmSpecialType::cmdSetColor_Click() {
  RunLoggedVoid(QStringLiteral("fmSpecialType_cmdSetColor_Click"),
                [&] { ChooseColour(fgList, colRemark); });
}

void fmSpecialType::cmdDeleteItem_Click() {
  RunLoggedVoid(QStringLiteral("fmSpecialType_cmdDeleteItem_Click"), [&] {
    if (!DeleteCurrentSetting(fgList, colRNo))
      LogError(QStringLiteral("fmSpecialType_cmdDeleteItem_Click"));
  });
}

void fmSpecialType::cmdCopy_Click() {
  RunLoggedVoid(QStringLiteral("fmSpecialType_cmdCopy_Click"),
                [&] { CopyCellDown(fgList, colNoSale, colRemark); });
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

  // Only the leading number of the RNo cell counts: "125" updates row 125, while "0" adds a new
  // row.
  const QString rno = LeadingNumberText(fgList->textMatrix(r, colRNo));
  const bool update = Val(rno) > 0;
  bool ok;
  if (update) {
    row.RNo = rno;
    ok = UPD_MENUSS(row);
  } else {
    ok = ADD_MENUSS(row);
    // The RNo that ADD_MENUSS leaves in row is written back, so a second 確定 updates this row
    // instead of adding another.
    if (ok) fgList->setTextMatrix(r, colRNo, row.RNo);
  }
  // A failed write is logged with the store and category, and the loop goes on with the next row.
  if (!ok)
    LogSaveFailure((update ? QStringLiteral("類別更新失敗，店代號：")
                           : QStringLiteral("類別新增失敗，店代號：")) +
                   row.StoreID + QStringLiteral(" 類別：") + typeNo_ + QStringLiteral("-"));
}

void fmSpecialType::cmdOK_Click() {
  RunLoggedVoid(QStringLiteral("fmSpecialType_cmdOK_Click"), [&] {
    DispElaMsg(elaMsg, QStringLiteral("開始更新..."));
    {
      // BusyGuard lasts only for the loop, so it ends before 設定完成 is shown.
      BusyGuard busy(this);
      for (int r = kFirstStoreRow; r < fgList->rows(); ++r) {
        SaveRow(r);
        // Lets the window repaint between writes.
        QApplication::processEvents();
      }
    }
    DispElaMsg(elaMsg, QStringLiteral("設定完成"));
    // Set and accepted even when some rows failed; those failures are only logged.
    result_ = true;
    accept();
  });
}

// 結束 leaves result_ false.
void fmSpecialType::cmdExit_Click() { reject(); }

void fmSpecialType::reject() { QDialog::reject(); }

bool OpenSpecialType(const QString& typeNo, const QString& typeName, QWidget* parent) {
  fmSpecialType window(parent);
  // The dialog lives on the stack for its one modal run.
  return window.ShowForm(StoreListText(), typeNo, typeName);
}
