#include "dialogs/frm_input.h"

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
const QString kDefaultCaption = QStringLiteral("文數字輸入視窗");
}

frmInput::frmInput(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmInput"));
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
  auto* letters = KeyGrid(this, LetterCaptions() << QStringLiteral("-"), 6, 18,
                          [this](const QString& cap) { cmdChr_Click(cap); });
  pads->addLayout(letters, 2);
  auto* digits = KeyGrid(this, DigitCaptions(), 3, 24,
                         [this](const QString& cap) { cmdNum_Click(cap); });
  auto* cmdBack = MakeBackButton(this);
  connect(cmdBack, &QPushButton::clicked, this, &frmInput::cmdBack_Click);
  digits->addWidget(cmdBack, 3, 2);
  pads->addLayout(digits, 1);
  box->addLayout(pads);

  auto* bar = new QHBoxLayout;
  auto* cmdClear = MakeKeyButton(this, QStringLiteral("清除"), QStringLiteral("cmdClear"), 16);
  connect(cmdClear, &QPushButton::clicked, this, &frmInput::cmdClear_Click);
  auto* cmdExit = MakeKeyButton(this, QStringLiteral("離開"), QStringLiteral("cmdExit"), 16);
  connect(cmdExit, &QPushButton::clicked, this, &frmInput::cmdExit_Click);
  cmdOK = MakeKeyButton(this, QStringLiteral("確定"), QStringLiteral("cmdOK"), 16);
  connect(cmdOK, &QPushButton::clicked, this, &frmInput::cmdOK_Click);
  bar->addWidget(cmdClear);
  bar->addWidget(cmdExit);
  bar->addWidget(cmdOK);
  box->addLayout(bar);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  FilterKeysOf(this, this);
}

bool frmInput::ShowInput(QString& pvInputText, const QString& pvHeader,
                         const std::optional<QString>& pvDefault) {
  return RunLogged(QStringLiteral("frmInput_ShowInput"), false, [&] {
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

void frmInput::cmdNum_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
  txtDisp->setFocus();
}

void frmInput::cmdChr_Click(const QString& caption) { AppendToDisplay(txtDisp, caption); }

void frmInput::cmdBack_Click() { BackSpaceDisplay(txtDisp); }

void frmInput::cmdClear_Click() {
  txtDisp->clear();
  txtDisp->setFocus();
}

void frmInput::cmdOK_Click() {
  confirmed_ = true;
  accept();
}

void frmInput::cmdExit_Click() {
  confirmed_ = false;
  reject();
}

bool frmInput::Form_KeyDown(int key) {
  switch (key) {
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

bool frmInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && Form_KeyDown(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDialog::eventFilter(watched, event);
}

void frmInput::keyPressEvent(QKeyEvent* event) {
  if (Form_KeyDown(event->key())) return;
  QDialog::keyPressEvent(event);
}

// The window opens with the focus in the display and the caret after its text (the dialog's
// own focus handling would select the whole text).
void frmInput::setVisible(bool visible) {
  QDialog::setVisible(visible);
  if (!visible) return;
  txtDisp->setFocus();
  txtDisp->deselect();
  txtDisp->setCursorPosition(txtDisp->text().size());
}
