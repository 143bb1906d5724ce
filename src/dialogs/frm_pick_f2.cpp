#include "dialogs/frm_pick_f2.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "db/grid_loaders.h"
#include "db/recordset.h"
#include "dialogs/code_list_parts.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/window_frame.h"

namespace {
const QString kHead0 = QStringLiteral("代碼");
const QString kHead1 = QStringLiteral("說明");
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 4200;
}  // namespace

frmPickF2::frmPickF2(QWidget* parent) : QDialog(parent) {
  RunLoggedVoid(QStringLiteral("載入代碼輸入輔助視窗"), [&] {
    const CodeListParts parts =
        SetUpCodeList(this, {.name = QStringLiteral("frmPickF2"),
                             .caption = QStringLiteral("代碼輸入輔助視窗"),
                             .header = kHead0 + QLatin1Char('|') + kHead1,
                             .widthTwips = kWidthTwips,
                             .heightTwips = kHeightTwips});
    fgCode = parts.fgCode;
    cmdCancel = BarButton(this, QStringLiteral("取消"), QStringLiteral("cmdCancel"));
    parts.bar->addStretch(1);
    parts.bar->addWidget(cmdCancel);

    connect(fgCode, &FlexGrid::cellClicked, this, [this](int r, int) { fgCode_Click(r); });
    connect(fgCode, &FlexGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) { fgCode_KeyDown(key); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmPickF2::cmdCancel_Click);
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
    // The list of an earlier call must never pass for this one's: a failed query is told, and
    // a set without rows has nothing to pick.
    if (pRST.failed()) {
      SetErr(kDbErrorNumber, pRST.error());
      LogError(QStringLiteral("fmCode_PickCode"));
      fgCode->clearData();
      return false;
    }
    RecordSet rs = pRST;
    if (!FGLoadRST(fgCode, rs)) {
      fgCode->clearData();
      return false;
    }
    if (fgCode->cols() < 2) fgCode->setCols(2);
    fgCode->setColCaption(0, kHead0);
    fgCode->setColCaption(1, kHead1);
    QApplication::processEvents();
    return runPick(pvColHead1, pvColHead2);
  });
}

bool frmPickF2::runPick(const QString& pvColHead1, const QString& pvColHead2) {
  pickedRow_ = -1;
  PlaceFormBottomRight(this);
  if (fgCode->cols() < 2) fgCode->setCols(2);
  fgCode->autoSize(0, 1);
  if (!pvColHead1.isEmpty()) fgCode->setColCaption(0, pvColHead1);
  if (!pvColHead2.isEmpty()) fgCode->setColCaption(1, pvColHead2);
  fgCode->setFocus();
  RunPickerModal(this);
  if (!IsDataRow(fgCode, pickedRow_)) {
    PickCode.clear();
    PickDscp.clear();
    return false;
  }
  PickCode = fgCode->textMatrix(pickedRow_, 0);
  PickDscp = fgCode->textMatrix(pickedRow_, 1);
  return true;
}

void frmPickF2::pickRow(int row) {
  if (!IsDataRow(fgCode, row)) return;
  fgCode->setRow(row);
  pickedRow_ = row;
  accept();
}

void frmPickF2::fgCode_Click(int row) {
  RunLoggedVoid(QStringLiteral("fgCode_Click"), [&] { pickRow(row); });
}

void frmPickF2::fgCode_KeyDown(int key) {
  if (!IsPickKey(key)) return;
  fgCode->cancelDefault();
  // Enter or Space without a current data row picks nothing.
  RunLoggedVoid(QStringLiteral("fgCode_KeyDown"), [&] { pickRow(fgCode->row()); });
}

void frmPickF2::cmdCancel_Click() {
  pickedRow_ = -1;
  reject();
}
