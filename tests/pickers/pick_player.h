#pragma once
// Plays the user of the pick windows: while a PlayPicker lives, each pick window that opens is
// shown (not modal) and handed to the next queued step, which clicks and types on it. A window
// the step left open closes without a choice. Nothing waits for a person.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "dialogs/picker_modal.h"

class FlexGrid;
class QDialog;
class QWidget;

class PlayPicker {
 public:
  using Step = std::function<void(QDialog* window)>;
  PlayPicker();
  explicit PlayPicker(Step step);
  ~PlayPicker();
  PlayPicker& then(Step step);
  int shown() const { return shown_; }
  // objectName of every window shown, in order.
  QStringList windows() const { return windows_; }

 private:
  std::deque<Step> steps_;
  PickerPlayer previous_;
  int shown_ = 0;
  QStringList windows_;
};

// Presses and releases the left mouse button over a cell (scrolled into view first).
void ClickCell(FlexGrid* fg, int row, int col = 0,
               Qt::KeyboardModifiers mods = Qt::NoModifier);
// Presses and releases the left mouse button in the list below its last row.
void ClickBelowRows(FlexGrid* fg);
// Sends a key press and release (through the widget's event filters).
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Clicks the button with this caption; fails the test when the window has none.
void ClickButton(QWidget* window, const QString& caption);
// The visible button with this caption, or nullptr.
bool HasVisibleButton(QWidget* window, const QString& caption);
// Cells of a row, tab-separated.
QString RowText(const FlexGrid* fg, int row);
