/*
 * Tags each row of a tree list as a node or a leaf through its row data, and keeps a separate
 * record of marked rows for a list in list-box mode. PickerTreeMarks stores the marks in a vector
 * indexed by row. It writes them back onto the list's selection after each cell click and each
 * row-move key, and it paints marked rows when a colour is given. clear must run after the list is
 * rebuilt, so that the vector matches the new rows.
 */
#include "dialogs/picker_tree_marks.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "common/flexgrid.h"

namespace {
const QString kNodeTag = QStringLiteral("X");
const QString kLeafTag = QStringLiteral("I");

// Fixed rows and rows past the end count as neither kind, whatever their data holds.
bool IsTreeRow(const FlexGrid* list, int row, const QString& tag) {
  return row >= list->fixedRows() && row < list->rows() && list->rowData(row).toString() == tag;
}
}  // namespace

int AddTreeNode(FlexGrid* list, const QString& tabSeparated) {
  const int row = list->rows();
  list->addItem(tabSeparated);
  list->setRowData(row, kNodeTag);
  list->setRowIsNode(row, true);
  list->setRowOutlineLevel(row, 0);
  return row;
}

int AddTreeLeaf(FlexGrid* list, const QString& tabSeparated) {
  const int row = list->rows();
  list->addItem(tabSeparated);
  list->setRowData(row, kLeafTag);
  return row;
}

bool IsTreeNodeRow(const FlexGrid* list, int row) { return IsTreeRow(list, row, kNodeTag); }

bool IsTreeLeafRow(const FlexGrid* list, int row) { return IsTreeRow(list, row, kLeafTag); }

bool ClickTreeRow(FlexGrid* list, int row) {
  if (IsTreeNodeRow(list, row)) {
    list->setRow(row);
    list->toggleNode(row);
    // A node click only opens or closes the node, and false tells the caller there is no value to
    // take.
    return false;
  }
  if (!IsTreeLeafRow(list, row)) return false;
  list->setRow(row);
  return true;
}

PickerTreeMarks::PickerTreeMarks(FlexGrid* list, long markColour)
    : QObject(list), list_(list), markColour_(markColour) {
  list_->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  // Connected first, so the marks are back before the window's own click handler runs.
  connect(list_, &FlexGrid::cellClicked, this, [this](int, int) { restore(); });
  list_->installEventFilter(this);
}

void PickerTreeMarks::clear() {
  // Every row starts unmarked, and the vector is sized to the current row count. A negative count
  // gives an empty vector.
  marks_.assign(size_t(std::max(0, list_->rows())), false);
  restore();
}

bool PickerTreeMarks::isMarked(int row) const {
  return row >= 0 && size_t(row) < marks_.size() && marks_[size_t(row)];
}

void PickerTreeMarks::setMarked(int row, bool on) {
  if (row < list_->fixedRows() || row >= list_->rows()) return;
  // The vector grows for rows added since the last clear, and the new rows start unmarked.
  if (size_t(row) >= marks_.size()) marks_.resize(size_t(list_->rows()), false);
  marks_[size_t(row)] = on;
  list_->setSelected(row, on);
  // Unmarking passes -1 as the row's background colour.
  if (markColour_ >= 0) list_->setRowBackColor(row, on ? markColour_ : -1);
}

void PickerTreeMarks::toggle(int row) { setMarked(row, !isMarked(row)); }

void PickerTreeMarks::restore() {
  for (int r = list_->fixedRows(); r < list_->rows(); ++r) list_->setSelected(r, isMarked(r));
}

bool PickerTreeMarks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress && !forwarding_ &&
      IsRowMoveKey(static_cast<QKeyEvent*>(event)->key())) {
    forwarding_ = true;
    // The key is re-sent straight to the list with forwarding_ set, so this filter lets that copy
    // through and the list moves its cursor. The list's list-box handling replaces the selection,
    // so restore puts the kept marks back. Returning true drops the original event.
    QCoreApplication::sendEvent(list_, event);
    forwarding_ = false;
    restore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}
