#pragma once
// frmNumKey: the numeric keypad. A read-only display filled by the buttons "0" to "9", "00"
// and "." or by the digit keys; "確定" (Enter) confirms, "離開" (Esc) leaves.
#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;
class StatusLine;

class frmNumKey : public QDialog {
  Q_OBJECT
 public:
  explicit frmNumKey(QWidget* parent = nullptr);

  // True on "確定" with pvInputText = the display text; otherwise false, pvInputText untouched.
  bool ShowInput(QString& pvInputText, const std::optional<QString>& pvDefault = std::nullopt);
  // As ShowInput; a non-empty pvHead becomes the caption and the status line.
  bool ShowInput2(QString& pvInputText, const QString& pvHead,
                  const std::optional<QString>& pvDefault = std::nullopt);

  // Button handlers.
  void cmdNum_Click(const QString& caption);  // "0".."9", "00"
  void cmdDot_Click();
  void cmdBack_Click();
  void cmdClear_Click();
  void cmdOK_Click();
  void cmdExit_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool openPad(QString& pvInputText, const QString& caption, const QString& status,
               const std::optional<QString>& pvDefault);
  // The keyboard of the window; true when the key was used.
  bool Form_KeyDown(int key, Qt::KeyboardModifiers mods);

  QLineEdit* txtDisp;
  StatusLine* elaMsg;
  QPushButton* cmdOK;
  QPushButton* cmdExit;
  QPushButton* cmdClear;
  bool confirmed_ = false;
};
