#pragma once
// What the keypad windows (frmNumKey, frmANumKey, frmInput) share: the display txtDisp, the
// status line elaMsg and "確定"; how an opening method prepares the window, shows it and gives
// the display text; "確定" and "離開"; and the keyboard of the window wherever its focus is
// (Enter confirms, Esc leaves, unless the window uses the key itself).
//
// TextKeypadWindow adds what the two text keypads (frmANumKey, frmInput) share: their layout
// of letter and digit keys, the button handlers and the focus in the display.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class StatusLine;

class KeypadWindow : public QDialog {
  Q_OBJECT
 public:
  void cmdOK_Click();    // confirms and closes
  void cmdExit_Click();  // closes without confirming

  // Shown, the window puts the focus where it opens with (focusOnOpen).
  void setVisible(bool visible) override;

 protected:
  // Named name, with the caption defaultCaption until an opening method sets another.
  KeypadWindow(QWidget* parent, const QString& name, const QString& defaultCaption);

  const QString& defaultCaption() const { return defaultCaption_; }
  // The steps every opening method takes: the caption and the status line, no masking, the
  // display starting with pvDefault (or empty), placed at the bottom-right corner of the
  // screen, shown modally. True when "確定" closed it, with pvInputText = the display text;
  // otherwise false and pvInputText untouched.
  bool openPad(QString& pvInputText, const QString& caption, const QString& status,
               const std::optional<QString>& pvDefault);

  // The display txtDisp (24 pt bold) added to box.
  void addDisplay(QVBoxLayout* box);
  // The status line elaMsg added to box, the last control: then the keys of every control of
  // the window go through the window's key handling.
  void addStatusLine(QVBoxLayout* box);

  // The window's own keys; true when the key was used. Keys it leaves go on to Enter and Esc.
  virtual bool Form_KeyDown(int key, Qt::KeyboardModifiers mods);
  // Where the focus goes when the window is shown.
  virtual void focusOnOpen() = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  QLineEdit* txtDisp = nullptr;
  StatusLine* elaMsg = nullptr;
  QPushButton* cmdOK = nullptr;

 private:
  bool keyDown(int key, Qt::KeyboardModifiers mods);

  QString defaultCaption_;
  bool confirmed_ = false;
};

class TextKeypadWindow : public KeypadWindow {
  Q_OBJECT
 public:
  // Button handlers.
  void cmdNum_Click(const QString& caption);  // "0".."9", "00"
  void cmdChr_Click(const QString& caption);  // a letter or sign key
  void cmdBack_Click();
  void cmdClear_Click();

 protected:
  // Lays out the display (24 pt bold, typing goes straight into it), the keys of `letters`
  // six to a row beside the digit keys and the back-space button, the bar "清除" "離開"
  // "確定", and the status line.
  TextKeypadWindow(QWidget* parent, const QString& name, const QString& defaultCaption,
                   const QStringList& letters);

  // openPad with a heading: a non-empty pvHeader is the caption, else the default caption;
  // the status line shows pvHeader.
  bool openWithHeader(QString& pvInputText, const QString& pvHeader,
                      const std::optional<QString>& pvDefault);

  // The focus in the display with the caret after its text (the dialog's own focus handling
  // would select the whole text).
  void focusOnOpen() override;
};
