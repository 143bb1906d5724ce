/*
 * Builds a FlexGrid, sizes it to 900 by 500, shows it and pumps events, then turns clicks, double
 * clicks and key presses into Qt events sent straight to the grid, its viewport or its open
 * editor. Events are pumped after each action, so the grid has reacted before the test checks it.
 * Cell positions come from the model index and visualRect, so a row in grid numbering is first
 * shifted past the fixed rows. The editor methods need an editor that is already open.
 */
#include "grid_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

#include "common/flexgrid_delegate.h"

GridDriver::GridDriver(const QString& header, const QStringList& rows)
    : grid_(std::make_unique<FlexGrid>()) {
  // An empty header keeps the grid's default format; each row string goes in through addItem.
  if (!header.isEmpty()) grid_->setFormatString(header);
  for (const QString& r : rows) grid_->addItem(r);
  grid_->resize(900, 500);
  // Showing the grid and processing events lays the view out, so later cellCentre calls read
  // laid-out cell rectangles.
  grid_->show();
  QApplication::processEvents();
}

QPoint GridDriver::cellCentre(int row, int col) const {
  // The model holds no fixed rows, so grid row r is model row r - fixedRows(); with one header
  // row, grid row 1 is model row 0.
  const QModelIndex idx = grid_->model()->index(row - grid_->fixedRows(), col);
  return grid_->visualRect(idx).center();
}

static void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers mods) {
  // The button that caused the event is always the left one, and buttons is the state after it:
  // LeftButton on a press, NoButton on a release.
  QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::LeftButton, buttons, mods);
  QApplication::sendEvent(target, &e);
}

void GridDriver::click(int row, int col, Qt::KeyboardModifiers mods) {
  const QPoint p = cellCentre(row, col);
  SendMouse(grid_->viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, mods);
  SendMouse(grid_->viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton, mods);
  QApplication::processEvents();
}

void GridDriver::doubleClick(int row, int col) {
  const QPoint p = cellCentre(row, col);
  SendMouse(grid_->viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::NoModifier);
  SendMouse(grid_->viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton, Qt::NoModifier);
  // The sequence is press, release, double-click event, release, so handlers that react to the
  // first press or release still run before the double click.
  SendMouse(grid_->viewport(), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::NoModifier);
  SendMouse(grid_->viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton, Qt::NoModifier);
  QApplication::processEvents();
}

void GridDriver::press(int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent e(QEvent::KeyPress, key, mods, text);
  // Keys go to the grid widget itself, not its viewport, so they reach the grid's own key
  // handling.
  QApplication::sendEvent(grid_.get(), &e);
  QApplication::processEvents();
}

void GridDriver::pressInEditor(int key, const QString& text) {
  QWidget* editor = grid_->editorWidget();
  // ASSERT_NE returns from this void method on failure, so no event is sent to a null editor.
  ASSERT_NE(editor, nullptr) << "no editor open";
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(editor, &e);
  QApplication::processEvents();
}

void GridDriver::typeInEditor(const QString& text) {
  QWidget* editor = grid_->editorWidget();
  ASSERT_NE(editor, nullptr) << "no editor open";
  // The text is set through the delegate in one step rather than typed key by key, so the editor's
  // whole content is replaced.
  FlexGridDelegate::setEditorText(editor, text);
}
