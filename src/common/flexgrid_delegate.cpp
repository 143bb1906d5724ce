/*
 * Supplies the cell editors of a FlexGrid and reports their lifetime to it. createEditor builds an
 * editable drop-down for a column with comboItems, otherwise a frameless line edit, and passes the
 * editor and its model row (view row plus fixed rows) to editorOpened. destroyEditor calls
 * editorReleased before the base class deletes the widget. The model is never written here: the
 * grid reads the text through editorText once commitData fires. The event filter turns Enter into
 * commitData followed by closeEditor with EditNextItem.
 */
#include "common/flexgrid_delegate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "common/flexgrid.h"
#include "common/flexgrid_model.h"

namespace {

// The drop-down of a column: all given columns in the list, the value column in the cell.
QComboBox* MakeComboEditor(QWidget* parent, const FlexGridColumn& col) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  // Typed text is not added to the list; the grid reads the field through currentText.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(16);
  int width = 0;
  // The list model gets as many columns as the longest item row, and shorter rows leave their
  // trailing cells empty: items {"A","Alpha"} and {"B"} give a 2×2 model with one empty cell.
  for (const QStringList& item : col.comboItems) width = std::max(width, int(item.size()));
  // At least one column is kept, so setModelColumn has a column to point at even when every item
  // row is empty.
  auto* items = new QStandardItemModel(int(col.comboItems.size()), std::max(1, width), combo);
  for (int r = 0; r < int(col.comboItems.size()); ++r)
    for (int c = 0; c < col.comboItems[size_t(r)].size(); ++c)
      items->setItem(r, c, new QStandardItem(col.comboItems[size_t(r)][c]));
  auto* list = new QTableView(combo);
  list->horizontalHeader()->hide();
  list->verticalHeader()->hide();
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setShowGrid(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  combo->setModel(items);
  combo->setView(list);
  // The value column is clamped into range: with 3 columns, comboValueColumn 5 becomes 2 and a
  // negative one becomes 0.
  combo->setModelColumn(std::clamp(col.comboValueColumn, 0, std::max(0, width - 1)));
  list->resizeColumnsToContents();
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
  int total = 0;
  // The popup's minimum width is the sum of all its column widths plus 24 pixels, so every column
  // of the list stays visible.
  for (int c = 0; c < items->columnCount(); ++c) total += list->columnWidth(c);
  list->setMinimumWidth(total + 24);
  // The popup is wider than the cell when the list has more columns than the value.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return combo;
}

}  // namespace

FlexGridDelegate::FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* FlexGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  const FlexGridModel* m = grid_->gridModel();
  QWidget* editor = nullptr;
  const int c = index.column();
  // The column is range-checked before m->column(c) is called; an out-of-range column gets a line
  // edit.
  if (c >= 0 && c < m->cols() && !m->column(c).comboItems.empty()) {
    editor = MakeComboEditor(parent, m->column(c));
  } else {
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    // The alignment is looked up by model row and only its horizontal bits are kept.
    line->setAlignment(m->cellAlignment(index.row() + m->fixedRows(), c) & Qt::AlignHorizontal_Mask);
    editor = line;
  }
  editor->setFont(option.font);
  // The grid must record the editor before it is used, because commitData and closeEditor only act
  // on the editor the grid holds.
  grid_->editorOpened(editor, index.row() + m->fixedRows(), c);
  return editor;
}

void FlexGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  grid_->editorReleased(editor);
  // The grid drops its pointer before the base class deletes the widget.
  QStyledItemDelegate::destroyEditor(editor, index);
}

void FlexGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  setEditorText(editor, index.data(Qt::EditRole).toString());
  // All text is selected, so typing replaces the old value.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
}

QString FlexGridDelegate::editorText(const QWidget* editor) {
  if (const auto* line = qobject_cast<const QLineEdit*>(editor)) return line->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->currentText();
  return {};
}

void FlexGridDelegate::setEditorText(QWidget* editor, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // findText gives -1 for text that is not in the list. The index is then cleared, and
    // setEditText still puts the text in the field, so values outside the list are kept.
    const int i = combo->findText(text, Qt::MatchExactly);
    combo->setCurrentIndex(i);
    combo->setEditText(text);
    if (combo->lineEdit()) combo->lineEdit()->selectAll();
  }
}

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // The selected look comes from the model's per-row flag, which list-box marks set, not only from
  // the view's selection.
  if (index.data(FlexGridModel::SelectedRole).toBool()) option->state |= QStyle::State_Selected;
}

bool FlexGridDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(watched);
  if (editor && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // commitData is emitted first so the grid stores the pending text before closeEditor applies
      // it. Returning true keeps the base class from handling the key again.
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}
