// fmPromo: the four modes, the list and moving in it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/status_line.h"
#include "db/grid_loaders.h"
#include "db/messages.h"
#include "dialogs/dialog_errors.h"
#include "promo/fm_promo.h"
#include "promo/promo_queries.h"

#include <QLabel>

namespace {

constexpr long kLockedColour = 0xE0E0E0;    // &HE0E0E0
constexpr long kEditableColour = 0xC0FFFF;  // &HC0FFFF (light yellow)

// Only the Base role, the background behind the text, changes; the colour is given as a BGR number
// and converted by FlexGrid::colorFromBGR.
void SetBackColour(QLineEdit* box, long bgr) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, FlexGrid::colorFromBGR(bgr));
  box->setPalette(p);
}

}  // namespace

// The format string names 18 columns. setCols then adds a 19th column, colUpdStamp, which is
// hidden and holds the record version that ExecUpdate sends back.
void fmPromo::SetupList() {
  fgList->setFormatString(QStringLiteral(
      "<記錄序號|<促銷名稱|<促銷商品|<促銷群組|<促銷商品2|<促銷群組2|<有效起日|<有效迄日|<促銷類型|"
      "<折扣商品|<折扣群組|<折扣代碼|>核對數量|<備註|<適用分店|<人員代號|<建檔日|<更新日"));
  fgList->setCols(colUpdStamp + 1);
  fgList->setColHidden(colUpdStamp, true);
  for (int c = 0; c < fgList->cols(); ++c) fgList->setHeaderAlignment(c, Qt::AlignCenter);
  fgList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  fgList->setEditable(false);
  fgList->clearData();
}

// The header rows are not counted: with 1 fixed row and 11 rows in all, this gives 10.
int fmPromo::DataRows() const { return fgList->rows() - fgList->fixedRows(); }

// names[] is indexed by the enum value, so it must follow the order Init, Browse, AddNew, Update.
// In both edit modes only 執行 and 取消 work, and the list is disabled. In INITMODE 修改, 刪除, 瀏覽 and the
// move buttons are off. The fields are cleared only for Init and AddNew, so UPDATEMODE edits the
// record already shown.
void fmPromo::SetMode(Mode m) {
  mode_ = m;
  static const char* const names[] = {"INITMODE", "BROWSEMODE", "ADDNEWMODE", "UPDATEMODE"};
  lblMode->setText(LocalMsg(QString::fromLatin1(names[int(m)])));
  const bool browse = m == Mode::Browse;
  const bool editing = m == Mode::AddNew || m == Mode::Update;
  cmdAddnew->setEnabled(!editing);
  cmdQuery->setEnabled(!editing);
  cmdQueryALL->setEnabled(!editing);
  cmdUpdate->setEnabled(browse);
  cmdDelete->setEnabled(browse);
  cmdBrowse->setEnabled(browse);
  for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->setEnabled(browse);
  cmdExec->setEnabled(editing);
  cmdCancel->setEnabled(editing);
  fgList->setEnabled(!editing);
  cmdCopy->setEnabled(!editing);
  if (m == Mode::Init || m == Mode::AddNew) ClearFields();
  EnableEdit(editing);
  if (editing) {
    tabMain->setCurrentIndex(pageDetail);
    txtPromoName->setFocus();
  } else if (browse) {
    fgList->setFocus();
  } else {
    cmdAddnew->setFocus();
  }
}

// The query runs at once. If it finds rows, ExecQuery switches to BROWSEMODE on the first row, so
// INITMODE lasts only when the result is empty or the query failed.
void fmPromo::SetInitMode() {
  RunLoggedVoid(QStringLiteral("SetInitMode"), [&] {
    SetMode(Mode::Init);
    cmdQuery_Click();
  });
}

void fmPromo::SetBrowseMode() {
  RunLoggedVoid(QStringLiteral("SetBrowseMode"), [&] { SetMode(Mode::Browse); });
}

void fmPromo::SetAddNewMode() {
  RunLoggedVoid(QStringLiteral("SetAddNewMode"), [&] { SetMode(Mode::AddNew); });
}

void fmPromo::SetUpdateMode() {
  RunLoggedVoid(QStringLiteral("SetUpdateMode"), [&] { SetMode(Mode::Update); });
}

// txtRNo is not among fields(), so this neither locks nor unlocks it.
void fmPromo::EnableEdit(bool editable) {
  RunLoggedVoid(QStringLiteral("EnableEdit"), [&] {
    for (QLineEdit* box : fields()) {
      box->setReadOnly(!editable);
      SetBackColour(box, editable ? kEditableColour : kLockedColour);
    }
  });
}

void fmPromo::ClearFields() {
  for (QLineEdit* box : fields()) box->clear();
  txtRNo->clear();
}

// This runs after every load because the query returns the stored open markers that FillOpenDates
// writes on save. The list, and through DataDisp the fields, show an open date as empty, and
// RecordFromForm fills it in again.
void fmPromo::BlankOpenDates(int row) {
  for (int c : {int(colPDateB), int(colPDateE)})
    fgList->setTextMatrix(row, c, PromoDateShown(fgList->textMatrix(row, c)));
}

bool fmPromo::ExecQuery(const QString& filter) {
  elaMsg->clear();
  // The error state is cleared first so that Err().Number afterwards belongs only to this load.
  ClearErr();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdQuery->setEnabled(false);
  const bool any = LoadFG(fgList, PromoListQuery() + filter + PromoListOrder());
  QApplication::restoreOverrideCursor();
  // A false result with no error number means an empty result, not a failure.
  const bool failed = !any && Err().Number != 0;  // the loader has shown the error
  if (failed) {
    // What the list showed before is no answer to this query.
    fgList->clearData();
    SetMode(Mode::Init);
    Tell(QStringLiteral("查詢促銷資料失敗"));
  }
  for (int r = fgList->fixedRows(); r < fgList->rows(); ++r) BlankOpenDates(r);
  fgList->autoSizeAll();
  // An empty result does not change the mode. It returns true; only a failed load returns false.
  if (any && DataRows() > 0) {
    fgList->setRow(fgList->fixedRows());
    SetMode(Mode::Browse);
    DataDisp();
    return true;
  }
  ClearFields();
  cmdUpdate->setEnabled(false);
  cmdDelete->setEnabled(false);
  // A failed load leaves 查詢 to try again; an empty result enables it as well, so that the
  // promotions saved elsewhere in the meantime can be looked up.
  cmdQuery->setEnabled(true);
  if (failed) cmdQuery->setFocus();
  return !failed;
}

// An empty result leaves the mode as it was, so the window is moved out of an edit mode here. The
// row is selected only in BROWSEMODE. If the record is not found, the first row stays current.
void fmPromo::RequeryShowing(const QString& rno) {
  ExecQuery(QString());
  if (mode_ == Mode::AddNew || mode_ == Mode::Update) SetMode(Mode::Init);
  const int row = fgList->findRow(rno, fgList->fixedRows(), colRNo);
  if (row >= 0 && mode_ == Mode::Browse) MoveTo(row);
}

void fmPromo::cmdQuery_Click() {
  RunLoggedVoid(QStringLiteral("cmdQuery_Click"), [&] { ExecQuery(QString()); });
}

void fmPromo::cmdQueryALL_Click() {
  RunLoggedVoid(QStringLiteral("fmPromo_cmdQueryALL_Click"),
                [&] { ExecQuery(PromoValidOnFilter(App().OPDATE, App().StoreID)); });
}

// Does nothing when there is no current data row. colMatchItem2, colMatchGroup2 and colUpdStamp
// have no field. Example: grid row 3, 1 fixed row and 11 rows in all give "第3/10筆資料".
void fmPromo::DataDisp() {
  RunLoggedVoid(QStringLiteral("DataDisp"), [&] {
    const int r = CurrentDataRow(fgList);
    if (r < 0) return;
    const auto cell = [&](int c) { return fgList->textMatrix(r, c); };
    txtRNo->setText(cell(colRNo));
    txtPromoName->setText(cell(colPromoName));
    txtMatchItem->setText(cell(colMatchItem));
    txtMatchGroup->setText(cell(colMatchGroup));
    txtPDateB->setText(cell(colPDateB));
    txtPDateE->setText(cell(colPDateE));
    txtPromoType->setText(cell(colPromoType));
    txtCheckItem->setText(cell(colCheckItem));
    txtCheckGroup->setText(cell(colCheckGroup));
    txtPriceCode->setText(cell(colPriceCode));
    txtMatchQty->setText(cell(colMatchQty));
    txtRemark->setText(cell(colRemark));
    txtStoreID->setText(cell(colStoreID));
    txtUserID->setText(cell(colUserID));
    elaMsg->setText(QStringLiteral("第") + QString::number(r - fgList->fixedRows() + 1) +
                    QStringLiteral("/") + QString::number(DataRows()) + QStringLiteral("筆資料"));
  });
}

void fmPromo::MoveTo(int row) {
  fgList->setRow(row);
  fgList->showCell(row, 0);
  if (mode_ != Mode::Browse) DataDisp();  // in BROWSEMODE the row change shows it
  // The focus goes to the list only when the list page is open, so a move made from the detail
  // page does not switch pages.
  if (tabMain->currentIndex() == pageList) fgList->setFocus();
}

// Like the other move buttons, this does nothing on an empty list and shows RecBOF or RecEOF
// instead of moving when already at that end.
void fmPromo::cmdFirst_Click() {
  RunLoggedVoid(QStringLiteral("cmdFirst_Click"), [&] {
    if (DataRows() <= 0) return;
    const int first = fgList->fixedRows();
    if (CurrentDataRow(fgList) == first) {
      Tell(LocalMsg(QStringLiteral("RecBOF")));
      return;
    }
    MoveTo(first);
  });
}

void fmPromo::cmdPrevious_Click() {
  RunLoggedVoid(QStringLiteral("cmdPrevious_Click"), [&] {
    if (DataRows() <= 0) return;
    const int r = CurrentDataRow(fgList);
    if (r <= fgList->fixedRows()) {
      Tell(LocalMsg(QStringLiteral("RecBOF")));
      return;
    }
    MoveTo(r - 1);
  });
}

void fmPromo::cmdNext_Click() {
  RunLoggedVoid(QStringLiteral("cmdNext_Click"), [&] {
    if (DataRows() <= 0) return;
    const int r = CurrentDataRow(fgList);
    if (r >= fgList->rows() - 1) {
      Tell(LocalMsg(QStringLiteral("RecEOF")));
      return;
    }
    // With no current data row, 下一筆 goes to the first data row.
    MoveTo(r < 0 ? fgList->fixedRows() : r + 1);
  });
}

void fmPromo::cmdLast_Click() {
  RunLoggedVoid(QStringLiteral("cmdLast_Click"), [&] {
    if (DataRows() <= 0) return;
    const int last = fgList->rows() - 1;
    if (CurrentDataRow(fgList) == last) {
      Tell(LocalMsg(QStringLiteral("RecEOF")));
      return;
    }
    MoveTo(last);
  });
}

// Switches between the detail page and the list page. On the detail page the focus stays on 瀏覽 so
// it can be pressed again to go back.
void fmPromo::cmdBrowse_Click() {
  if (tabMain->currentIndex() == pageDetail) {
    tabMain->setCurrentIndex(pageList);
    fgList->setFocus();
  } else {
    tabMain->setCurrentIndex(pageDetail);
    cmdBrowse->setFocus();
  }
}

void fmPromo::fgList_KeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  // Keeps the grid's own Enter handling from running; the row change has already shown the record.
  fgList->cancelDefault();
  tabMain->setCurrentIndex(pageDetail);
}

void fmPromo::fgList_DblClick() {
  // 瀏覽 is enabled only in BROWSEMODE.
  if (!cmdBrowse->isEnabled()) return;
  tabMain->setCurrentIndex(pageDetail);
}

// Outside BROWSEMODE a row change leaves the fields alone, so text being edited is kept. Code that
// moves rows in other modes calls DataDisp itself, as MoveTo does. A negative column counts as
// column 0.
void fmPromo::fgList_RowColChange() {
  RunLoggedVoid(QStringLiteral("fgList_RowColChange"), [&] {
    if (mode_ != Mode::Browse) return;
    const int r = CurrentDataRow(fgList);
    if (r < 0) return;
    DataDisp();
    fgList->showCell(r, fgList->col() < 0 ? 0 : fgList->col());
  });
}
