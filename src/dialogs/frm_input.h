#pragma once
// frmInput: the text keypad. An editable display (typing goes straight into it) with letter
// buttons "A" to "Z", "-" and digit buttons; "確定" (Enter) confirms, "離開" (Esc) leaves.
#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;
class StatusLine;

class frmInput : public QDialog {
  Q_OBJECT
 public:
  explicit frmInput(QWidget* parent = nullptr);

  // True on "確定" with pvInputText = the display text; otherwise false, pvInputText untouched.
  // A non-empty pvHeader becomes the caption and the status line.
  bool ShowInput(QString& pvInputText, const QString& pvHeader,
                 const std::optional<QString>& pvDefault = std::nullopt);

  // Button handlers.
  void cmdNum_Click(const QString& caption);  // "0".."9", "00"
  void cmdChr_Click(const QString& caption);  // "A".."Z", "-"
  void cmdBack_Click();
  void cmdClear_Click();
  void cmdOK_Click();
  void cmdExit_Click();

  // Shown, the window has the focus in the display with the caret after its text.
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Enter confirms, Esc leaves; true when the key was one of them.
  bool Form_KeyDown(int key);

  QLineEdit* txtDisp;
  StatusLine* elaMsg;
  QPushButton* cmdOK;
  bool confirmed_ = false;
};
