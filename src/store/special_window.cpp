/*
 * Builds a dialog with a heading line, an editable grid, a button bar and a status line, laid out
 * top to bottom. Grid edits pass through two handlers: one cancels edits in refused columns, and
 * the other repaints the colour column once an edit ends. SaveAndClose is the only place that sets
 * result_, so RunModal reports false unless a save succeeded.
 */
#include "store/special_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "store/special_override_grid.h"

SpecialWindow::SpecialWindow(QWidget* parent, const char* name, const QString& title,
                             int widthTwips, int heightTwips)
    : QDialog(parent) {
  setObjectName(QLatin1String(name));
  // The title bar is shown without the context-help button.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(title);

  auto* box = new QVBoxLayout(this);
  head_ = new QHBoxLayout;
  box->addLayout(head_);

  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(true);
  // The grid takes every extra pixel of height because of its stretch factor of 1.
  box->addWidget(fgList, 1);

  bar_ = new QHBoxLayout;
  box->addLayout(bar_);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  connect(fgList, &FlexGrid::beforeEdit, this, &SpecialWindow::fgList_BeforeEdit);
  connect(fgList, &FlexGrid::afterEdit, this, &SpecialWindow::fgList_AfterEdit);

  // The window size arrives in twips and is converted before resizing.
  resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

QLabel* SpecialWindow::AddHeading(const QString& caption, const char* name) {
  head_->addWidget(new QLabel(caption, this));
  auto* label = new QLabel(this);
  label->setObjectName(QLatin1String(name));
  head_->addWidget(label, 1);
  return label;
}

QPushButton* SpecialWindow::AddButton(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QLatin1String(name));
  // The button is not auto-default, so Enter in the grid leaves it unpressed.
  b->setAutoDefault(false);
  bar_->addWidget(b);
  return b;
}

void SpecialWindow::AddOKExit() {
  bar_->addStretch(1);
  cmdOK = AddButton("cmdOK", QStringLiteral("確定"));
  cmdExit = AddButton("cmdExit", QStringLiteral("&Z結束"));
  // 結束 is the only button connected here; it rejects the dialog.
  connect(cmdExit, &QPushButton::clicked, this, &SpecialWindow::cmdExit_Click);
}

void SpecialWindow::fgList_BeforeEdit(int, int col, bool& cancel) {
  if (!refusedCols_.contains(col)) return;
  // The edit is cancelled and the status line tells the user the column cannot be edited.
  cancel = true;
  DispElaMsg(elaMsg, QStringLiteral("此欄位不可編輯"));
}

void SpecialWindow::fgList_AfterEdit(int row, int col) {
  if (col != colourCol_) return;
  // Painting is wrapped in RunLoggedVoid and logged under this window's routine name.
  RunLoggedVoid(Routine("fgList_AfterEdit"),
                [&] { SpecialGrid::PaintColourCell(fgList, row, col); });
}

void SpecialWindow::cmdExit_Click() { reject(); }

// For example, "fmSpecialItem" and "fmList_AfterEdit" join as "fmSpecialItem_fmList_AfterEdit".
QString SpecialWindow::Routine(const char* handler) const {
  return objectName() + QLatin1Char('_') + QLatin1String(handler);
}

bool SpecialWindow::RunModal() {
  CenterForm(this);
  RunPickerModal(this);
  return result_;
}

bool SpecialWindow::SaveAndClose(const std::function<bool()>& save) {
  DispElaMsg(elaMsg, QStringLiteral("開始更新..."));
  if (!save()) return false;
  DispElaMsg(elaMsg, QStringLiteral("設定完成"));
  // result_ is set before accept(), so RunModal, which returns after the dialog closes, sees true.
  result_ = true;
  accept();
  return true;
}
