/*
 * Shows a two-column code list near the bottom-right corner and reports the code and description
 * of the picked row. PickList uses rows the caller already put into fgCode, while PickRST first
 * loads the record set through FGLoadRST and resets the captions. Both clear the result fields and
 * hand over to runPick, which sizes the columns, applies any given captions, runs the window
 * modally and copies columns 0 and 1 of pickedRow_. A click, Enter and Space all end in pickRow,
 * the only place pickedRow_ receives a data row.
 */
#include "dialogs/frm_pick_f2.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "db/grid_loaders.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"

namespace {
const QString kHead0 = QStringLiteral("代碼");
const QString kHead1 = QStringLiteral("說明");
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 4200;
}  // namespace

frmPickF2::frmPickF2(QWidget* parent) : QDialog(parent) {
  RunLoggedVoid(QStringLiteral("載入代碼輸入輔助視窗"), [&] {
    setObjectName(QStringLiteral("frmPickF2"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("代碼輸入輔助視窗"));

    auto* box = new QVBoxLayout(this);
    fgCode = new FlexGrid(this);
    fgCode->setObjectName(QStringLiteral("fgCode"));
    fgCode->setEditable(false);
    fgCode->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    fgCode->setFormatString(kHead0 + QLatin1Char('|') + kHead1);
    box->addWidget(fgCode, 1);

    auto* bar = new QHBoxLayout;
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    bar->addStretch(1);
    bar->addWidget(cmdCancel);
    box->addLayout(bar);

    connect(fgCode, &FlexGrid::cellClicked, this, [this](int r, int) { fgCode_Click(r); });
    connect(fgCode, &FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) { fgCode_KeyDown(key); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmPickF2::cmdCancel_Click);
    resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
  });
}

bool frmPickF2::PickList(const QString& pvColHead1, const QString& pvColHead2) {
  return RunLogged(QStringLiteral("frmPickF2_PickList"), false, [&] {
    PickCode.clear();
    PickDscp.clear();
    return runPick(pvColHead1, pvColHead2);
  });
}

bool frmPickF2::PickRST(const RecordSet& pRST, const QString& pvColHead1,
                        const QString& pvColHead2) {
  return RunLogged(QStringLiteral("fmCode_PickCode"), false, [&] {
    PickCode.clear();
    PickDscp.clear();
    RecordSet rs = pRST;
    FGLoadRST(fgCode, rs);
    // At least two columns are forced so that the caption and textMatrix of column 1 exist even
    // for a one-field set.
    if (fgCode->cols() < 2) fgCode->setCols(2);
    fgCode->setColCaption(0, kHead0);
    fgCode->setColCaption(1, kHead1);
    QApplication::processEvents();
    return runPick(pvColHead1, pvColHead2);
  });
}

bool frmPickF2::runPick(const QString& pvColHead1, const QString& pvColHead2) {
  // Reset before the window opens, so a close without a pick (取消, Esc) leaves -1 and fails the
  // range check below.
  pickedRow_ = -1;
  PlaceFormBottomRight(this);
  if (fgCode->cols() < 2) fgCode->setCols(2);
  fgCode->autoSize(0, 1);
  if (!pvColHead1.isEmpty()) fgCode->setColCaption(0, pvColHead1);
  if (!pvColHead2.isEmpty()) fgCode->setColCaption(1, pvColHead2);
  fgCode->setFocus();
  RunPickerModal(this);
  // Rows below fixedRows are header rows; with one fixed row and four rows, only rows 1 to 3 count
  // as picks, and -1 always fails.
  if (pickedRow_ < fgCode->fixedRows() || pickedRow_ >= fgCode->rows()) {
    PickCode.clear();
    PickDscp.clear();
    return false;
  }
  PickCode = fgCode->textMatrix(pickedRow_, 0);
  PickDscp = fgCode->textMatrix(pickedRow_, 1);
  return true;
}

void frmPickF2::pickRow(int row) {
  // Header rows and positions outside the data are ignored, and the window stays open.
  if (row < fgCode->fixedRows() || row >= fgCode->rows()) return;
  fgCode->setRow(row);
  pickedRow_ = row;
  accept();
}

void frmPickF2::fgCode_Click(int row) {
  RunLoggedVoid(QStringLiteral("fgCode_Click"), [&] { pickRow(row); });
}

void frmPickF2::fgCode_KeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return;
  fgCode->cancelDefault();
  // Enter or Space without a current data row picks nothing.
  RunLoggedVoid(QStringLiteral("fgCode_KeyDown"), [&] { pickRow(fgCode->row()); });
}

void frmPickF2::cmdCancel_Click() {
  pickedRow_ = -1;
  reject();
}
