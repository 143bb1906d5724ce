#pragma once
// frmInput: the text keypad. An editable display (typing goes straight into it) with letter
// buttons "A" to "Z", "-" and digit buttons; "確定" (Enter) confirms, "離開" (Esc) leaves.
#include <QString>
#include <optional>

#include "dialogs/keypad_window.h"

class frmInput : public TextKeypadWindow {
  Q_OBJECT
 public:
  explicit frmInput(QWidget* parent = nullptr);

  // True on "確定" with pvInputText = the display text; otherwise false, pvInputText untouched.
  // A non-empty pvHeader becomes the caption and the status line.
  bool ShowInput(QString& pvInputText, const QString& pvHeader,
                 const std::optional<QString>& pvDefault = std::nullopt);
};
