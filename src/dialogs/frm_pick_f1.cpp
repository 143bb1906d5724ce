#include "dialogs/frm_pick_f1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"

namespace {
constexpr int kWidthTwips = 3600;
constexpr int kHeightTwips = 4200;
}  // namespace

frmPickF1::frmPickF1(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPickF1"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("選取項目輔助視窗"));

  auto* box = new QVBoxLayout(this);
  fgCode = new FlexGrid(this);
  fgCode->setObjectName(QStringLiteral("fgCode"));
  fgCode->setEditable(false);
  fgCode->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  fgCode->setFixedRows(0);
  fgCode->setCols(1);
  fgCode->setRows(0);
  box->addWidget(fgCode, 1);

  auto* bar = new QHBoxLayout;
  cmdExit = new QPushButton(QStringLiteral("離開"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  bar->addStretch(1);
  bar->addWidget(cmdExit);
  box->addLayout(bar);

  connect(fgCode, &FlexGrid::cellClicked, this, [this](int r, int) { fgCode_Click(r); });
  connect(cmdExit, &QPushButton::clicked, this, &frmPickF1::cmdExit_Click);
  resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
}

bool frmPickF1::PickItem(const RecordSet& pRST, QString& pvItem) {
  return RunLogged(QStringLiteral("DispCode"), false, [&] {
    pickedRow_ = -1;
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
    if (pickedRow_ < 0 || pickedRow_ >= fgCode->rows()) return false;
    pvItem = fgCode->textMatrix(pickedRow_, 0);
    return true;
  });
}

void frmPickF1::fgCode_Click(int row) {
  // Only a row under the mouse is a pick; a click beside the rows does nothing.
  if (row < 0 || row >= fgCode->rows()) return;
  fgCode->setRow(row);
  pickedRow_ = row;
  accept();
}

void frmPickF1::cmdExit_Click() {
  pickedRow_ = -1;
  reject();
}
