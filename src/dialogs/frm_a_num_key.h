#pragma once
// frmANumKey: the alphanumeric keypad. An editable display (typing goes straight into it)
// with letter buttons "A" to "Z", "%", ".", "-" and digit buttons; Enter or "確定" confirms.
#include <QString>
#include <optional>

#include "dialogs/keypad_window.h"

class frmANumKey : public TextKeypadWindow {
  Q_OBJECT
 public:
  explicit frmANumKey(QWidget* parent = nullptr);

  // True on "確定" with pvInputText = the display text; otherwise false, pvInputText untouched.
  // A non-empty pvHeader becomes the caption and the status line.
  bool ShowInput2(QString& pvInputText, const QString& pvHeader,
                  const std::optional<QString>& pvDefault = std::nullopt);

 protected:
  // Esc is not a key of this window.
  bool Form_KeyDown(int key, Qt::KeyboardModifiers mods) override;
  // When the window is shown or activated the focus goes to the display.
  void changeEvent(QEvent* event) override;
};
