#include "dialogs/frm_a_num_key.h"

#include <QKeyEvent>
#include <QLineEdit>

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

  const QStringList chars = LetterCaptions() << QStringLiteral("%") << QStringLiteral(".")
                                             << QStringLiteral("-");
  const TextKeypadControls controls = BuildTextKeypad(
      this, chars,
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
  if (visible) FocusDisplayAtEnd(txtDisp);
}

void frmANumKey::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtDisp->setFocus();
}
