#include "dialogs/frm_combo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "db/grid_loaders.h"
#include "dialogs/code_list_parts.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/window_frame.h"

namespace {
const QString kCaption = QStringLiteral("選取項目輔助視窗");
const QString kHead0 = QStringLiteral("代碼");
const QString kHead1 = QStringLiteral("說明");
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 4200;
// Rows the page-down button moves the list by.
constexpr int kPageRows = 7;
}  // namespace

frmCombo::frmCombo(QWidget* parent) : QDialog(parent) {
  const CodeListParts parts = SetUpCodeList(this, {.name = QStringLiteral("frmCombo"),
                                                   .caption = kCaption,
                                                   .header = kHead0 + QLatin1Char('|') + kHead1,
                                                   .widthTwips = kWidthTwips,
                                                   .heightTwips = kHeightTwips});
  fgCode = parts.fgCode;
  cmdPageDown = BarButton(this, QString(), QStringLiteral("cmdPageDown"));
  cmdPageDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  cmdCancel = BarButton(this, QStringLiteral("取消"), QStringLiteral("cmdCancel"));
  parts.bar->addWidget(cmdPageDown);
  parts.bar->addStretch(1);
  parts.bar->addWidget(cmdCancel);

  connect(fgCode, &FlexGrid::cellClicked, this, [this](int, int) { fgCode_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmCombo::cmdCancel_Click);
  connect(cmdPageDown, &QPushButton::clicked, this, &frmCombo::cmdPageDown_Click);
  fgCode->viewport()->installEventFilter(this);
  PlaceFormBottomRight(this);
}

bool frmCombo::LoadList(const QString& pvSQL) {
  if (FGLoad(fgCode, pvSQL)) return true;
  // No rows clear the list; rows still there are the list of an earlier call, kept by a query
  // that failed (logged by FGLoad): nothing to pick from.
  return fgCode->rows() == fgCode->fixedRows();
}

bool frmCombo::ShowPick(const QString& pvSQL, QLineEdit* ptxt1, QLineEdit* ptxt2,
                        const QString& pvLabel1, const QString& pvLabel2) {
  return RunLogged(QStringLiteral("ShowPick"), false, [&] {
    if (!pvSQL.isEmpty() && !LoadList(pvSQL)) return false;
    PlaceFormBottomRight(this);
    if (!pvLabel1.isEmpty()) fgCode->setColCaption(0, pvLabel1);
    if (!pvLabel2.isEmpty() && fgCode->cols() > 1) fgCode->setColCaption(1, pvLabel2);
    if (!runPick()) return false;
    if (ptxt1) ptxt1->setText(fgCode->textMatrix(pickedRow_, 0));
    if (ptxt2) ptxt2->setText(fgCode->textMatrix(pickedRow_, 1));
    return true;
  });
}

bool frmCombo::PickItem(const QString& pvSQL, QString& pvItem) {
  return RunLogged(QStringLiteral("PickItem"), false, [&] {
    if (!LoadList(pvSQL)) return false;
    if (!runPick()) return false;
    pvItem = fgCode->textMatrix(pickedRow_, 0);
    return true;
  });
}

bool frmCombo::SelectItem(QString& pvItem) {
  return RunLogged(QStringLiteral("frmCombo_SelectItem"), false, [&] {
    if (!runPick()) return false;
    pvItem = fgCode->textMatrix(pickedRow_, 0);
    return true;
  });
}

bool frmCombo::runPick() {
  pickedRow_ = -1;
  // Names are read whole: the columns take the width of their longest text.
  fgCode->autoSizeAll();
  fgCode->setFocus();
  RunPickerModal(this);
  return IsDataRow(fgCode, pickedRow_);
}

void frmCombo::fgCode_Click() {
  RunLoggedVoid(QStringLiteral("fgCode_Click"), [&] {
    const int r = fgCode->row();
    if (IsDataRow(fgCode, r)) pickedRow_ = r;
    accept();
  });
  // A failing handler still closes the window, without a pick.
  if (isVisible()) reject();
}

void frmCombo::cmdCancel_Click() {
  pickedRow_ = -1;
  reject();
}

void frmCombo::cmdPageDown_Click() {
  const int top = std::max(fgCode->topRow(), fgCode->fixedRows());
  const int next = top + kPageRows;
  // Past the end, or when the list cannot scroll further, the list starts again at row 1.
  if (next >= fgCode->rows()) {
    fgCode->setTopRow(fgCode->fixedRows());
    return;
  }
  fgCode->setTopRow(next);
  if (fgCode->topRow() == top) fgCode->setTopRow(fgCode->fixedRows());
}

bool frmCombo::eventFilter(QObject* watched, QEvent* event) {
  // A click beside the rows closes the list when there is no row to pick.
  if (watched == fgCode->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    const bool onCell = fgCode->indexAt(me->position().toPoint()).isValid();
    if (!onCell && me->button() == Qt::LeftButton && fgCode->row() < fgCode->fixedRows()) {
      pickedRow_ = -1;
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
