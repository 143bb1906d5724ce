#pragma once
// Drives a FlexGrid as a user would: a shown grid of a fixed size, mouse clicks on cells and
// key presses on the grid or its editor, all delivered as events.
#include <QKeyEvent>
#include <QString>
#include <memory>

#include "common/flexgrid.h"

class GridDriver {
 public:
  // A grid with the header line and rows of tab-separated cells, shown offscreen.
  explicit GridDriver(const QString& header = QString(), const QStringList& rows = {});
  FlexGrid& grid() { return *grid_; }
  FlexGrid* operator->() { return grid_.get(); }

  void click(int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void doubleClick(int row, int col);
  void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString());
  // A key sent to the open editor (fails the test when none is open).
  void pressInEditor(int key, const QString& text = QString());
  // Types a text into the open editor, replacing what it holds.
  void typeInEditor(const QString& text);

 private:
  QPoint cellCentre(int row, int col) const;
  std::unique_ptr<FlexGrid> grid_;
};
