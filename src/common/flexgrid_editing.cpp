// FlexGrid: keys and in-place editing. An edit runs beforeEdit when the editor would open,
// and on commit validateEdit with the typed text in editText(); a cancelled validation keeps
// the old cell text, an accepted one stores editText() and runs afterEdit. The editor is
// closed before validation, so a handler may open dialogs or reload the grid safely.
#include <QKeyEvent>

#include "common/flexgrid.h"
#include "common/flexgrid_delegate.h"
#include "common/flexgrid_model.h"

// These are the keys that move the current row; in list-box mode only they update the row marks.
bool IsRowMoveKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// The row and column are model coordinates, with fixed rows included. Fixed rows, fixed columns
// and hidden columns are never editable, and a false editable_ blocks every cell.
bool FlexGrid::canEditCell(int r, int c) const {
  return editable_ && r >= model_->fixedRows() && r < rows() && c >= model_->fixedCols() &&
         c < cols() && !colHidden(c);
}

void FlexGrid::editorOpened(QWidget* editor, int r, int c) {
  editor_ = editor;
  editRow_ = r;
  editCol_ = c;
  // Any earlier commit is dropped, so it cannot be applied to this new editor.
  pending_ = {};
}

void FlexGrid::editorReleased(QWidget* editor) {
  // Only the editor currently held clears the state; releasing an older editor leaves it as it is.
  if (editor == editor_) {
    editor_ = nullptr;
    editRow_ = editCol_ = -1;
  }
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger);
  if (!opens) return QTableView::edit(index, trigger, event);
  // No second editor opens while one is open, and none opens while redraw_ is off.
  if (!index.isValid() || editor_ || !redraw_) return false;
  const int r = index.row() + model_->fixedRows();
  const int c = index.column();
  if (!canEditCell(r, c)) return false;
  bool cancel = false;
  emit beforeEdit(r, c, cancel);
  // canEditCell is checked again because the beforeEdit handler may have changed the grid. The
  // view index is then rebuilt from r and c.
  if (cancel || !canEditCell(r, c)) return false;
  return QTableView::edit(viewIndex(r, c), trigger, event);
}

void FlexGrid::commitData(QWidget* editor) {
  if (!editor || editor != editor_) return;
  // The text is copied now, because the editor is closed before the edit is applied.
  pending_ = {true, editRow_, editCol_, FlexGridDelegate::editorText(editor)};
}

void FlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const PendingEdit p = editor == editor_ ? pending_ : PendingEdit{};
  pending_ = {};
  // The base class gets NoHint so the view does not move on by itself; moving happens below, and
  // only after validation accepts the edit.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  editorReleased(editor);
  if (!p.valid) return;  // abandoned with Esc
  // Applying the edit after the editor is closed lets validateEdit handlers open dialogs or reload
  // the grid.
  lastEditAccepted_ = applyEdit(p.row, p.col, p.text);
  if (!lastEditAccepted_) return;
  if (hint == QAbstractItemDelegate::EditNextItem) moveToNextCell();
  if (hint == QAbstractItemDelegate::EditPreviousItem) moveToPreviousCell();
}

bool FlexGrid::applyEdit(int r, int c, const QString& text) {
  if (!model_->validCell(r, c)) return false;
  editText_ = text;
  bool cancel = false;
  emit validateEdit(r, c, cancel);
  if (cancel) return false;
  model_->setText(r, c, editText_);
  emit afterEdit(r, c);
  return true;
}

bool FlexGrid::startEdit(int r, int c) {
  if (!canEditCell(r, c)) return false;
  if (editor_) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
  setCurrent(r, c);
  // This succeeds only if an editor actually opened, which means createEditor ran and editorOpened
  // set editor_.
  return edit(viewIndex(r, c), EditKeyPressed, nullptr) && editor_;
}

bool FlexGrid::commitEdit(int r, int c, const QString& newText) {
  if (editor_ && editRow_ == r && editCol_ == c) {
    FlexGridDelegate::setEditorText(editor_, newText);
    // The flag is reset first, so the result reflects only this commit and stays false when
    // nothing is applied.
    lastEditAccepted_ = false;
    commitData(editor_);
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    return lastEditAccepted_;
  }
  // For any other cell, an open editor is closed and the text goes through beforeEdit and
  // applyEdit with no editor at all.
  if (editor_) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
  if (!canEditCell(r, c)) return false;
  bool cancel = false;
  emit beforeEdit(r, c, cancel);
  if (cancel) return false;
  return applyEdit(r, c, newText);
}

bool FlexGrid::openEdit(int& r, int& c, QString& text) const {
  if (!editor_) return false;
  r = editRow_;
  c = editCol_;
  text = FlexGridDelegate::editorText(editor_);
  return true;
}

void FlexGrid::abandonEdit() {
  if (!editor_) return;
  // Clearing the pending edit makes closeEditor apply nothing.
  pending_ = {};
  closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

bool FlexGrid::resumeEdit(int r, int c, const QString& text) {
  if (!startEdit(r, c)) return false;
  // editor_ is set here, because startEdit returns true only when an editor opened.
  FlexGridDelegate::setEditorText(editor_, text);
  return true;
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
  cancelDefault_ = false;
  emit keyDown(e->key(), e->modifiers());
  // A keyDown handler that sets cancelDefault_ stops all default handling of the key.
  if (cancelDefault_) {
    cancelDefault_ = false;
    e->accept();
    return;
  }
  const int key = e->key();
  const Qt::KeyboardModifiers mods = e->modifiers();
  // Enter only moves on when no editor is open; while one is open, the delegate's event filter
  // handles Enter.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && editable_ && !editor_) {
    moveToNextCell();
    e->accept();
    return;
  }
  if (selMode_ != SelectionMode::ListBox) {
    QTableView::keyPressEvent(e);
    return;
  }
  if (key == Qt::Key_Space && (mods & Qt::ControlModifier)) {
    const int r = row();
    if (r >= model_->fixedRows()) {
      setMark(r, !isSelected(r));
      anchorRow_ = r;
    }
    e->accept();
    return;
  }
  const int before = row();
  QTableView::keyPressEvent(e);
  const int now = row();
  // Marks change only when a move key really changed the row and the new row is a data row.
  if (!IsRowMoveKey(key) || now == before || now < model_->fixedRows()) return;
  if (mods & Qt::ShiftModifier) {
    // An anchor that is out of range falls back to the row the move started from, so Shift+Down
    // from row 4 with no anchor marks rows 4 to 5.
    if (anchorRow_ < model_->fixedRows() || anchorRow_ >= rows()) anchorRow_ = before;
    clearMarks();
    markRange(anchorRow_, now);
  } else if (!(mods & Qt::ControlModifier)) {
    clearMarks();
    setMark(now, true);
    anchorRow_ = now;
  }
}
