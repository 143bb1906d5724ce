/*
 * Builds the dialog shared by the store override windows: a heading line, the editable grid, a
 * button bar and a status line, stacked from top to bottom. The grid's edit signals go to two
 * handlers. One refuses edits in listed columns; the other repaints the colour column after an
 * edit. RunModal returns result_, which only SaveAndClose sets, so a window closed by 結束 or the
 * close box reports false.
 */
#include "store/override_window_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "store/store_override_grid.h"

OverrideWindow::OverrideWindow(QWidget* parent, const char* name, const QString& title,
                             int widthTwips, int heightTwips)
    : QDialog(parent) {
  setObjectName(QLatin1String(name));
  // The context-help button is removed from the title bar.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(title);

  auto* box = new QVBoxLayout(this);
  head_ = new QHBoxLayout;
  box->addLayout(head_);

  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(true);
  // Stretch factor 1 gives the grid all the extra height when the window is resized.
  box->addWidget(fgList, 1);

  bar_ = new QHBoxLayout;
  box->addLayout(bar_);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  connect(fgList, &FlexGrid::beforeEdit, this, &OverrideWindow::fgList_BeforeEdit);
  connect(fgList, &FlexGrid::afterEdit, this, &OverrideWindow::fgList_AfterEdit);

  // Sizes are given in twips and converted to pixels.
  resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

QLabel* OverrideWindow::AddHeading(const QString& caption, const char* name) {
  head_->addWidget(new QLabel(caption, this));
  auto* label = new QLabel(this);
  label->setObjectName(QLatin1String(name));
  head_->addWidget(label, 1);
  return label;
}

QPushButton* OverrideWindow::AddButton(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QLatin1String(name));
  // Without auto-default, pressing Enter in the grid does not click a button.
  b->setAutoDefault(false);
  bar_->addWidget(b);
  return b;
}

void OverrideWindow::AddOKExit() {
  bar_->addStretch(1);
  cmdOK = AddButton("cmdOK", QStringLiteral("確定"));
  cmdExit = AddButton("cmdExit", QStringLiteral("&Z結束"));
  // Only 結束 is connected here, and it closes the window as rejected.
  connect(cmdExit, &QPushButton::clicked, this, &OverrideWindow::cmdExit_Click);
}

void OverrideWindow::fgList_BeforeEdit(int, int col, bool& cancel) {
  if (!refusedCols_.contains(col)) return;
  // Setting cancel stops the grid's edit; the status line says why.
  cancel = true;
  DispElaMsg(elaMsg, QStringLiteral("此欄位不可編輯"));
}

void OverrideWindow::fgList_AfterEdit(int row, int col) {
  if (col != colourCol_) return;
  // The repaint runs under RunLoggedVoid, with the routine name as the name it is logged under.
  RunLoggedVoid(Routine("fgList_AfterEdit"),
                [&] { OverrideGrid::PaintColourCell(fgList, row, col); });
}

void OverrideWindow::cmdExit_Click() { reject(); }

// For example, the window "fmSpecialType" with handler "cmdOK_Click" gives
// "fmSpecialType_cmdOK_Click".
QString OverrideWindow::Routine(const char* handler) const {
  return objectName() + QLatin1Char('_') + QLatin1String(handler);
}

bool OverrideWindow::RunModal() {
  CenterForm(this);
  RunPickerModal(this);
  return result_;
}

bool OverrideWindow::SaveAndClose(const std::function<bool()>& save) {
  DispElaMsg(elaMsg, QStringLiteral("開始更新..."));
  if (!save()) return false;
  DispElaMsg(elaMsg, QStringLiteral("設定完成"));
  // result_ is set before accept(), so RunModal returns true after the dialog closes.
  result_ = true;
  accept();
  return true;
}
