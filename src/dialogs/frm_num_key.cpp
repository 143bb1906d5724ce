#include "dialogs/frm_num_key.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/keypad_parts.h"

namespace {
const QString kDefaultCaption = QStringLiteral("數字輸入視窗");
}

frmNumKey::frmNumKey(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmNumKey"));
  setWindowTitle(kDefaultCaption);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* box = new QVBoxLayout(this);
  txtDisp = new QLineEdit(this);
  txtDisp->setObjectName(QStringLiteral("txtDisp"));
  txtDisp->setReadOnly(true);
  txtDisp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont f = txtDisp->font();
  f.setPointSize(24);
  f.setBold(true);
  txtDisp->setFont(f);
  box->addWidget(txtDisp);

  auto* keys = KeyGrid(this, DigitCaptions(), 3, 24,
                       [this](const QString& cap) { cmdNum_Click(cap); });
  auto* cmdDot = MakeKeyButton(this, QStringLiteral("."), QStringLiteral("cmdDot"));
  connect(cmdDot, &QPushButton::clicked, this, &frmNumKey::cmdDot_Click);
  keys->addWidget(cmdDot, 3, 2);

  auto* cmdBack = MakeBackButton(this);
  connect(cmdBack, &QPushButton::clicked, this, &frmNumKey::cmdBack_Click);
  keys->addWidget(cmdBack, 0, 3);
  cmdClear = MakeKeyButton(this, QStringLiteral("清除"), QStringLiteral("cmdClear"), 16);
  connect(cmdClear, &QPushButton::clicked, this, &frmNumKey::cmdClear_Click);
  keys->addWidget(cmdClear, 1, 3);
  cmdExit = MakeKeyButton(this, QStringLiteral("離開"), QStringLiteral("cmdExit"), 16);
  connect(cmdExit, &QPushButton::clicked, this, &frmNumKey::cmdExit_Click);
  keys->addWidget(cmdExit, 2, 3);
  cmdOK = MakeKeyButton(this, QStringLiteral("確定"), QStringLiteral("cmdOK"), 16);
  connect(cmdOK, &QPushButton::clicked, this, &frmNumKey::cmdOK_Click);
  keys->addWidget(cmdOK, 3, 3);
  box->addLayout(keys);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  FilterKeysOf(this, this);
}

bool frmNumKey::ShowInput(QString& pvInputText, const std::optional<QString>& pvDefault) {
  return RunLogged(QStringLiteral("frmNumKey_ShowInput"), false, [&] {
    return openPad(pvInputText, kDefaultCaption, QStringLiteral("請輸入數字.."), pvDefault);
  });
}

bool frmNumKey::ShowInput2(QString& pvInputText, const QString& pvHead,
                           const std::optional<QString>& pvDefault) {
  return RunLogged(QStringLiteral("frmNumKey_ShowInput2"), false, [&] {
    const QString head = pvHead.isEmpty() ? kDefaultCaption : pvHead;
    return openPad(pvInputText, head, head, pvDefault);
  });
}

bool frmNumKey::openPad(QString& pvInputText, const QString& caption, const QString& status,
                        const std::optional<QString>& pvDefault) {
  setWindowTitle(caption);
  elaMsg->setText(status);
  txtDisp->setEchoMode(QLineEdit::Normal);
  txtDisp->setText(pvDefault.value_or(QString()));
  confirmed_ = false;
  adjustSize();
  PlaceFormBottomRight(this);
  cmdOK->setFocus();
  exec();
  if (!confirmed_) return false;
  pvInputText = txtDisp->text();
  return true;
}

void frmNumKey::cmdNum_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
  cmdOK->setFocus();
}

void frmNumKey::cmdDot_Click() { AppendToDisplay(txtDisp, QStringLiteral(".")); }

void frmNumKey::cmdBack_Click() { BackSpaceDisplay(txtDisp); }

void frmNumKey::cmdClear_Click() { txtDisp->clear(); }

void frmNumKey::cmdOK_Click() {
  confirmed_ = true;
  accept();
}

void frmNumKey::cmdExit_Click() {
  confirmed_ = false;
  reject();
}

bool frmNumKey::Form_KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    AppendToDisplay(txtDisp, QString(QChar('0' + (key - Qt::Key_0))));
    return true;
  }
  // The decimal point of the main keyboard, or the keypad's decimal key (a comma on some
  // keyboard layouts).
  if (key == Qt::Key_Period || (key == Qt::Key_Comma && (mods & Qt::KeypadModifier))) {
    AppendToDisplay(txtDisp, QStringLiteral("."));
    return true;
  }
  switch (key) {
    case Qt::Key_Backspace:
      BackSpaceDisplay(txtDisp);
      return true;
    case Qt::Key_Delete:
      txtDisp->clear();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      cmdOK_Click();
      return true;
    case Qt::Key_Escape:
      cmdExit_Click();
      return true;
    default:
      return false;
  }
}

bool frmNumKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (Form_KeyDown(k->key(), k->modifiers())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmNumKey::keyPressEvent(QKeyEvent* event) {
  if (Form_KeyDown(event->key(), event->modifiers())) return;
  QDialog::keyPressEvent(event);
}
