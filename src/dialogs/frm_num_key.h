#pragma once
// frmNumKey: the numeric keypad. A read-only display filled by the buttons "0" to "9", "00"
// and "." or by the digit keys; "確定" (Enter) confirms, "離開" (Esc) leaves.
#include <QString>
#include <optional>

#include "dialogs/keypad_window.h"

class frmNumKey : public KeypadWindow {
  Q_OBJECT
 public:
  explicit frmNumKey(QWidget* parent = nullptr);

  // True on "確定" with pvInputText = the display text; otherwise false, pvInputText untouched.
  bool ShowInput(QString& pvInputText, const std::optional<QString>& pvDefault = std::nullopt);
  // As ShowInput; a non-empty pvHead becomes the caption and the status line.
  bool ShowInput2(QString& pvInputText, const QString& pvHead,
                  const std::optional<QString>& pvDefault = std::nullopt);

  // Button handlers ("確定" and "離開" are the keypad's own).
  void cmdNum_Click(const QString& caption);  // "0".."9", "00"
  void cmdDot_Click();
  void cmdBack_Click();
  void cmdClear_Click();

 protected:
  // The digit keys and the decimal point append, Backspace removes the last character,
  // Delete empties the display.
  bool Form_KeyDown(int key, Qt::KeyboardModifiers mods) override;
  // The window opens with the focus on "確定".
  void focusOnOpen() override;

 private:
  QPushButton* cmdExit;
  QPushButton* cmdClear;
};
