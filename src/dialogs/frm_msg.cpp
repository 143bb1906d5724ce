/*
 * Shows a frameless, fixed-size message window with the customer name, the file description and an
 * optional logo above a read-only message box. SHOWMSG resets the counters, starts a one-second
 * timer and blocks in exec(). Each Timer1_Timer tick beeps and raises the window until the tick
 * count reaches seconds_, and then it accepts. A key press or a click on the dialog, or on the
 * message box and its viewport through the event filter, accepts at once.
 */
#include "dialogs/frm_msg.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

#include "common/app_settings.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"

namespace {
// The program's file description.
const QString kFileDescription = QStringLiteral("總部單品檔案設定");
}  // namespace

frmMsg::frmMsg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmMsg"));
  setFixedSize(520, 300);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0x00, 0x00, 0xC0));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(12, 12, 64, 64);
  imgLogo->setScaledContents(true);

  lblCustName = new QLabel(this);
  lblCustName->setObjectName(QStringLiteral("lblCustName"));
  lblCustName->setGeometry(88, 12, 420, 30);
  QFont cf = lblCustName->font();
  cf.setPointSize(16);
  cf.setBold(true);
  lblCustName->setFont(cf);

  lblMsg = new QLabel(this);
  lblMsg->setObjectName(QStringLiteral("lblMsg"));
  lblMsg->setGeometry(88, 46, 420, 26);

  txtMsg = new QPlainTextEdit(this);
  txtMsg->setObjectName(QStringLiteral("txtMsg"));
  txtMsg->setReadOnly(true);
  txtMsg->setGeometry(12, 88, 496, 200);
  QFont mf = txtMsg->font();
  mf.setPointSize(16);
  mf.setBold(true);
  txtMsg->setFont(mf);
  QPalette mp = txtMsg->palette();
  mp.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
  mp.setColor(QPalette::Text, QColor(0xC0, 0x00, 0x00));
  txtMsg->setPalette(mp);
  // Both the text box and its viewport are filtered because in a scroll area the mouse presses
  // arrive at the viewport; without the second filter a click on the text would not close the
  // window.
  txtMsg->installEventFilter(this);
  txtMsg->viewport()->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &frmMsg::Timer1_Timer);
  // The timer stops on every close, including the key and click paths that call accept() directly.
  connect(this, &QDialog::finished, Timer1, &QTimer::stop);

  // Form_Load.
  lblCustName->setText(App().CustName);
  lblMsg->setText(kFileDescription);
  if (!App().LogoFile.isEmpty() && QFileInfo::exists(App().LogoFile))
    imgLogo->setPixmap(QPixmap(App().LogoFile));
  txtMsg->clear();
}

void frmMsg::SHOWMSG(const QString& pvMsg, int pvSeconds) {
  RunLoggedVoid(QStringLiteral("frmMsg_ShowMsg"), [&] {
    if (isVisible()) hide();
    seconds_ = pvSeconds;
    count_ = 0;
    beeps_ = 0;
    Timer1->setInterval(1000);
    txtMsg->setPlainText(pvMsg);
    CenterForm(this);
    Timer1->start();
    exec();
    Timer1->stop();
  });
}

void frmMsg::Timer1_Timer() {
  ++count_;
  // With pvSeconds 3, ticks 1 and 2 beep and tick 3 stops the timer and accepts, so the window
  // stays about three seconds and beeps twice; with pvSeconds of 1 or less it closes on the first
  // tick without a beep.
  if (count_ < seconds_) {
    ++beeps_;
    QApplication::beep();
    activateWindow();
    raise();
    return;
  }
  Timer1->stop();
  accept();
}

bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
    accept();
    // Returning true consumes the event, so the text box never sees the key or click.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmMsg::keyPressEvent(QKeyEvent*) { accept(); }

void frmMsg::mousePressEvent(QMouseEvent*) { accept(); }
