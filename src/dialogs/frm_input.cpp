#include "dialogs/frm_input.h"

#include <QKeyEvent>
#include <QLineEdit>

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

  const TextKeypadControls controls = BuildTextKeypad(
      this, LetterCaptions() << QStringLiteral("-"),
      {.onChr = [this](const QString& cap) { cmdChr_Click(cap); },
       .onNum = [this](const QString& cap) { cmdNum_Click(cap); },
       .onBack = [this] { cmdBack_Click(); },
       .onClear = [this] { cmdClear_Click(); },
       .onExit = [this] { cmdExit_Click(); },
       .onOK = [this] { cmdOK_Click(); }});
  txtDisp = controls.txtDisp;
  elaMsg = controls.elaMsg;
  cmdOK = controls.cmdOK;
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
  if (visible) FocusDisplayAtEnd(txtDisp);
}
