#pragma once
// Typing into a grid cell and pressing a key on a grid, as a user would.
#include <QApplication>
#include <QKeyEvent>
#include <QString>

#include "common/flexgrid.h"

// Opens the cell's editor and commits the text; true when the edit was accepted.
inline bool TypeIntoCell(FlexGrid* fg, int row, int col, const QString& text) {
  if (!fg->startEdit(row, col)) return false;
  return fg->commitEdit(row, col, text);
}

// Sends a key to the grid as the keyboard would.
inline void PressOnGrid(FlexGrid* fg, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(fg, &e);
}
