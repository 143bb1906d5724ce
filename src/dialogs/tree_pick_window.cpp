/*
 * Base of the tree pick dialogs: the constructor frames the dialog with a read-only FlexGrid and
 * its PickerTreeMarks, and subclasses add their own widgets and then the button bar.
 * pickFromTree() clears the two outcome flags, runs the caller's build and shows the window
 * modally. The result combines chosen_, which the subclasses' click handlers set, with cancelled_,
 * which only reject() sets.
 */
#include "dialogs/tree_pick_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "dialogs/picker_modal.h"
#include "dialogs/picker_tree_marks.h"
#include "dialogs/window_frame.h"

TreePickWindow::TreePickWindow(QWidget* parent, const QString& name, const QString& caption,
                               long markColour)
    : QDialog(parent) {
  SetUpWindowFrame(this, name, caption);
  box_ = new QVBoxLayout(this);
  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(false);
  // The marks come first, so that they are back before the window's own click handler runs.
  marks_ = new PickerTreeMarks(fgList, markColour);
  box_->addWidget(fgList, 1);
  // Only the row reaches fgList_Click; the column of the click is dropped.
  connect(fgList, &FlexGrid::cellClicked, this, [this](int r, int) { fgList_Click(r); });
}

void TreePickWindow::addButtonBar() {
  auto* bar = new QHBoxLayout;
  cmdOK = BarButton(this, QStringLiteral("確定"), QStringLiteral("cmdOK"));
  cmdCancel = BarButton(this, QStringLiteral("&X取消"), QStringLiteral("cmdCancel"));
  bar->addWidget(cmdOK);
  bar->addWidget(cmdCancel);
  box_->addLayout(bar);
  connect(cmdOK, &QPushButton::clicked, this, &TreePickWindow::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &TreePickWindow::cmdCancel_Click);
}

bool TreePickWindow::pickFromTree(const QString& routine, const std::function<bool()>& build) {
  // Both flags are reset on each call, so a choice from an earlier run cannot carry over.
  chosen_ = false;
  cancelled_ = false;
  if (!build()) {
    LogError(routine);
    return false;
  }
  fgList->setFocus();
  RunPickerModal(this);
  // Read after the modal run ends: a click that set chosen_ still loses if the window was then
  // left by reject().
  return chosen_ && !cancelled_;
}

void TreePickWindow::beginTree() {
  // Redraw stays off while rows are rebuilt; endTree() turns it back on before sizing the columns.
  fgList->setRedraw(false);
  fgList->clearData();
}

void TreePickWindow::endTree(int outlineLevel) {
  fgList->outline(outlineLevel);
  fgList->setRedraw(true);
  fgList->autoSizeAll();
  marks_->clear();
}

void TreePickWindow::cmdCancel_Click() { reject(); }

// Both "&X取消" and the close box end here, since QDialog handles a close by rejecting, so
// cancelled_ is set before the dialog closes.
void TreePickWindow::reject() {
  cancelled_ = true;
  QDialog::reject();
}

void TreePickWindow::keyPressEvent(QKeyEvent* event) {
  // Esc does not close a tree picker.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
