#include "dialogs/frm_a_num_key.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/keypad_parts.h"

namespace {
const QString kDefaultCaption = QStringLiteral("英文數字輸入視窗");
}

frmANumKey::frmANumKey(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmANumKey"));
  setWindowTitle(kDefaultCaption);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* box = new QVBoxLayout(this);
  txtDisp = new QLineEdit(this);
  txtDisp->setObjectName(QStringLiteral("txtDisp"));
  QFont f = txtDisp->font();
  f.setPointSize(24);
  f.setBold(true);
  txtDisp->setFont(f);
  box->addWidget(txtDisp);

  auto* pads = new QHBoxLayout;
  const QStringList chars = LetterCaptions() << QStringLiteral("%") << QStringLiteral(".")
                                             << QStringLiteral("-");
  auto* letters =
      KeyGrid(this, chars, 6, 18, [this](const QString& cap) { cmdChr_Click(cap); });
  pads->addLayout(letters, 2);
  auto* digits = KeyGrid(this, DigitCaptions(), 3, 24,
                         [this](const QString& cap) { cmdNum_Click(cap); });
  auto* cmdBack = MakeBackButton(this);
  connect(cmdBack, &QPushButton::clicked, this, &frmANumKey::cmdBack_Click);
  digits->addWidget(cmdBack, 3, 2);
  pads->addLayout(digits, 1);
  box->addLayout(pads);

  auto* bar = new QHBoxLayout;
  auto* cmdClear = MakeKeyButton(this, QStringLiteral("清除"), QStringLiteral("cmdClear"), 16);
  connect(cmdClear, &QPushButton::clicked, this, &frmANumKey::cmdClear_Click);
  auto* cmdExit = MakeKeyButton(this, QStringLiteral("離開"), QStringLiteral("cmdExit"), 16);
  connect(cmdExit, &QPushButton::clicked, this, &frmANumKey::cmdExit_Click);
  cmdOK = MakeKeyButton(this, QStringLiteral("確定"), QStringLiteral("cmdOK"), 16);
  connect(cmdOK, &QPushButton::clicked, this, &frmANumKey::cmdOK_Click);
  bar->addWidget(cmdClear);
  bar->addWidget(cmdExit);
  bar->addWidget(cmdOK);
  box->addLayout(bar);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  FilterKeysOf(this, this);
}

bool frmANumKey::ShowInput2(QString& pvInputText, const QString& pvHeader,
                            const std::optional<QString>& pvDefault) {
  // The alphanumeric keypad records its errors under the numeric keypad's name.
  return RunLogged(QStringLiteral("frmNumKey_ShowInput2"), false, [&] {
    setWindowTitle(pvHeader.isEmpty() ? kDefaultCaption : pvHeader);
    elaMsg->setText(pvHeader);
    txtDisp->setEchoMode(QLineEdit::Normal);
    txtDisp->setText(pvDefault.value_or(QString()));
    confirmed_ = false;
    adjustSize();
    PlaceFormBottomRight(this);
    exec();
    if (!confirmed_) return false;
    pvInputText = txtDisp->text();
    return true;
  });
}

void frmANumKey::caretToEnd() { txtDisp->setCursorPosition(txtDisp->text().size()); }

void frmANumKey::cmdNum_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
  caretToEnd();
  txtDisp->setFocus();
}

void frmANumKey::cmdChr_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
  caretToEnd();
}

void frmANumKey::cmdBack_Click() {
  BackSpaceDisplay(txtDisp);
  caretToEnd();
}

void frmANumKey::cmdClear_Click() {
  txtDisp->clear();
  txtDisp->setFocus();
}

void frmANumKey::cmdOK_Click() {
  confirmed_ = true;
  accept();
}

void frmANumKey::cmdExit_Click() {
  confirmed_ = false;
  reject();
}

// Enter confirms wherever the focus is. Esc is not a key of this window.
bool frmANumKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdOK_Click();
      return true;
    }
    if (key == Qt::Key_Escape) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmANumKey::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    cmdOK_Click();
    return;
  }
  if (key == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

// The window opens with the focus in the display and the caret after its text (the dialog's
// own focus handling would select the whole text).
void frmANumKey::setVisible(bool visible) {
  QDialog::setVisible(visible);
  if (!visible) return;
  txtDisp->setFocus();
  txtDisp->deselect();
  txtDisp->setCursorPosition(txtDisp->text().size());
}

void frmANumKey::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtDisp->setFocus();
}
