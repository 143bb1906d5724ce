/*
 * PlayPicker installs a player through SetPickerPlayer for its whole lifetime and puts back the
 * previous player when it is destroyed. The player counts each window it is handed and records its
 * objectName. It then processes pending events and runs the front queued step on that window. The
 * free helpers click cells, keys and buttons by sending press and release events, or by finding a
 * button by its caption.
 */
#include "pick_player.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/flexgrid.h"

PlayPicker::PlayPicker() {
  previous_ = SetPickerPlayer([this](QDialog* w) {
    ++shown_;
    windows_ << w->objectName();
    QApplication::processEvents();
    // A window with no step left fails the test and is handed back untouched.
    if (steps_.empty()) {
      ADD_FAILURE() << "no step for " << w->objectName().toStdString();
      return;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(w);
  });
}

// Delegates to the default constructor, so the player is installed before the step is queued.
PlayPicker::PlayPicker(Step step) : PlayPicker() { then(std::move(step)); }

PlayPicker::~PlayPicker() {
  SetPickerPlayer(previous_);
  // Steps still queued here mean fewer windows opened than the test expected, e.g. two steps
  // queued but only one window shown.
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " step(s) never played";
}

PlayPicker& PlayPicker::then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

namespace {
// Press and release land on the same point. The release carries NoButton as its button state
// because the left button is up by then.
void SendClick(QWidget* target, const QPoint& pos, Qt::KeyboardModifiers mods) {
  const QPointF local(pos);
  const QPointF global(target->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    mods);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                      Qt::NoButton, mods);
  QApplication::sendEvent(target, &release);
}
}  // namespace

void ClickCell(FlexGrid* fg, int row, int col, Qt::KeyboardModifiers mods) {
  ASSERT_FALSE(fg->isRowHidden(row)) << "row " << row << " is hidden";
  fg->showCell(row, col);
  // The model row is the grid row minus the fixed rows. For example, grid row 1 with one fixed row
  // is model row 0. Columns are not offset.
  const QRect rect = fg->visualRect(fg->model()->index(row - fg->fixedRows(), col));
  ASSERT_TRUE(rect.isValid() && fg->viewport()->rect().contains(rect.center()))
      << "row " << row << " is not in view";
  SendClick(fg->viewport(), rect.center(), mods);
}

void ClickBelowRows(FlexGrid* fg) {
  const QRect area = fg->viewport()->rect();
  // Aims 5 px in from the left and 2 px above the viewport's bottom edge. The assertion below
  // needs the rows to leave that spot empty.
  const QPoint pos(area.left() + 5, area.bottom() - 2);
  ASSERT_FALSE(fg->indexAt(pos).isValid()) << "the rows fill the list";
  SendClick(fg->viewport(), pos, Qt::NoModifier);
}

void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &release);
}

void ClickButton(QWidget* window, const QString& caption) {
  // Picks the first button whose text matches exactly, including any & marker, e.g. "&X取消".
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->text() == caption) {
      b->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

bool HasVisibleButton(QWidget* window, const QString& caption) {
  // isVisibleTo checks the button against the window, so the check also works before the window
  // itself is shown.
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->text() == caption && b->isVisibleTo(window)) return true;
  return false;
}

QString RowText(const FlexGrid* fg, int row) {
  QStringList cells;
  for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(row, c);
  return cells.join(QLatin1Char('\t'));
}
