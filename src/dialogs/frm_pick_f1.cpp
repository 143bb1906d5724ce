#include "dialogs/frm_pick_f1.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "db/recordset.h"
#include "dialogs/code_list_parts.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/window_frame.h"

namespace {
constexpr int kWidthTwips = 3600;
constexpr int kHeightTwips = 4200;
}  // namespace

frmPickF1::frmPickF1(QWidget* parent) : QDialog(parent) {
  const CodeListParts parts = SetUpCodeList(this, {.name = QStringLiteral("frmPickF1"),
                                                   .caption = QStringLiteral("選取項目輔助視窗"),
                                                   .header = {},  // no header line of its own
                                                   .widthTwips = kWidthTwips,
                                                   .heightTwips = kHeightTwips});
  fgCode = parts.fgCode;
  fgCode->setFixedRows(0);
  fgCode->setCols(1);
  fgCode->setRows(0);
  cmdExit = BarButton(this, QStringLiteral("離開"), QStringLiteral("cmdExit"));
  parts.bar->addStretch(1);
  parts.bar->addWidget(cmdExit);

  connect(fgCode, &FlexGrid::cellClicked, this, [this](int r, int) { fgCode_Click(r); });
  connect(cmdExit, &QPushButton::clicked, this, &frmPickF1::cmdExit_Click);
}

bool frmPickF1::PickItem(const RecordSet& pRST, QString& pvItem) {
  return RunLogged(QStringLiteral("DispCode"), false, [&] {
    pickedRow_ = -1;
    // A set whose query failed has nothing to list: the failure is told, not taken for an
    // empty list.
    if (pRST.failed()) {
      SetErr(kDbErrorNumber, pRST.error());
      LogError(QStringLiteral("DispCode"));
      return false;
    }
    fgCode->setRedraw(false);
    fgCode->setFixedRows(0);
    fgCode->setRows(0);
    fgCode->setCols(1);
    for (RecordSet rs = pRST; !rs.eof(); rs.moveNext()) {
      const int r = fgCode->rows();
      fgCode->setRows(r + 1);
      fgCode->setTextMatrix(r, 0, rs.text(0));
    }
    fgCode->setRedraw(true);
    if (fgCode->rows() == 0) return false;
    fgCode->autoSize(0);
    // The value fills the list's width at least.
    fgCode->setColWidth(0, std::max(fgCode->colWidth(0),
                                    PixelsToTwips(fgCode->viewport()->width())));
    PlaceFormBottomRight(this);
    fgCode->setFocus();
    RunPickerModal(this);
    if (!IsDataRow(fgCode, pickedRow_)) return false;
    pvItem = fgCode->textMatrix(pickedRow_, 0);
    return true;
  });
}

void frmPickF1::fgCode_Click(int row) {
  // Only a row under the mouse is a pick; a click beside the rows does nothing.
  if (!IsDataRow(fgCode, row)) return;
  fgCode->setRow(row);
  pickedRow_ = row;
  accept();
}

void frmPickF1::cmdExit_Click() {
  pickedRow_ = -1;
  reject();
}
