/*
 * Builds the numeric keypad on KeypadWindow: a right-aligned read-only display, the digit keys
 * laid out by KeyGrid with "." at row 3, column 2, and a fourth column holding back, 清除, 離開 and 確定
 * from top to bottom. ShowInput and ShowInput2 both go through openPad and differ only in the
 * caption and status text. The digit buttons and Form_KeyDown add characters through
 * AppendToDisplay.
 */
#include "dialogs/frm_num_key.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_errors.h"
#include "dialogs/keypad_parts.h"

frmNumKey::frmNumKey(QWidget* parent)
    : KeypadWindow(parent, QStringLiteral("frmNumKey"), QStringLiteral("數字輸入視窗")) {
  auto* box = new QVBoxLayout(this);
  addDisplay(box);
  // Read-only, so the text changes only through the keypad buttons and the keys that Form_KeyDown
  // handles.
  txtDisp->setReadOnly(true);
  txtDisp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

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

  addStatusLine(box);
}

bool frmNumKey::ShowInput(QString& pvInputText, const std::optional<QString>& pvDefault) {
  return RunLogged(QStringLiteral("frmNumKey_ShowInput"), false, [&] {
    // Uses the window's default caption, with the fixed prompt as the status line.
    return openPad(pvInputText, defaultCaption(), QStringLiteral("請輸入數字.."), pvDefault);
  });
}

bool frmNumKey::ShowInput2(QString& pvInputText, const QString& pvHead,
                           const std::optional<QString>& pvDefault) {
  return RunLogged(QStringLiteral("frmNumKey_ShowInput2"), false, [&] {
    // An empty pvHead falls back to the default caption, which then serves as both the caption and
    // the status line.
    const QString head = pvHead.isEmpty() ? defaultCaption() : pvHead;
    return openPad(pvInputText, head, head, pvDefault);
  });
}

void frmNumKey::focusOnOpen() { cmdOK->setFocus(); }

void frmNumKey::cmdNum_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
  // Focus goes back to 確定 after each digit button, as focusOnOpen sets it on opening.
  cmdOK->setFocus();
}

void frmNumKey::cmdDot_Click() { AppendToDisplay(txtDisp, QStringLiteral(".")); }

void frmNumKey::cmdBack_Click() { BackSpaceDisplay(txtDisp); }

void frmNumKey::cmdClear_Click() { txtDisp->clear(); }

bool frmNumKey::Form_KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Key_0 to Key_9 are consecutive codes, so Key_7 gives '0' + 7, which is '7'.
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
    default:
      // Any other key is reported as not handled.
      return false;
  }
}
