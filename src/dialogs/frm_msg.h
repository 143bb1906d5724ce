#pragma once
// frmMsg: the message window that closes by itself. It beeps once a second and closes when
// the given number of seconds is reached; any key or a click closes it at once.
#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTimer;

class frmMsg : public QDialog {
  Q_OBJECT
 public:
  explicit frmMsg(QWidget* parent = nullptr);

  // Shows pvMsg modally for pvSeconds seconds.
  void SHOWMSG(const QString& pvMsg, int pvSeconds = 3);

  // One tick of the one-second timer.
  void Timer1_Timer();

  QTimer* timer() const { return Timer1; }
  int tickCount() const { return count_; }
  // Beeps sounded since SHOWMSG began.
  int beepCount() const { return beeps_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* lblCustName;
  QLabel* lblMsg;
  QLabel* imgLogo;
  QPlainTextEdit* txtMsg;
  QTimer* Timer1;
  int seconds_ = 3;
  int count_ = 0;
  int beeps_ = 0;
};
