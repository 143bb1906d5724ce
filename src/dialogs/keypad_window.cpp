/*
 * Implements the keypad dialog base and its text variant. A subclass constructor builds its
 * layout, calling addDisplay early and addStatusLine last, because openPad writes to txtDisp and
 * elaMsg and the status-line step routes the key presses of every existing child through
 * eventFilter. openPad resets the display and confirmed_, then runs the dialog modally.
 * cmdOK_Click and cmdExit_Click set confirmed_ before closing, and openPad reads it after exec
 * returns. Key presses reaching either eventFilter or keyPressEvent go to keyDown, which offers
 * them to the subclass's Form_KeyDown before handling Enter and Esc.
 */
#include "dialogs/keypad_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/keypad_parts.h"
#include "dialogs/window_frame.h"

KeypadWindow::KeypadWindow(QWidget* parent, const QString& name, const QString& defaultCaption)
    : QDialog(parent), defaultCaption_(defaultCaption) {
  SetUpWindowFrame(this, name, defaultCaption);
}

void KeypadWindow::addDisplay(QVBoxLayout* box) {
  txtDisp = new QLineEdit(this);
  txtDisp->setObjectName(QStringLiteral("txtDisp"));
  QFont f = txtDisp->font();
  f.setPointSize(24);
  f.setBold(true);
  txtDisp->setFont(f);
  box->addWidget(txtDisp);
}

void KeypadWindow::addStatusLine(QVBoxLayout* box) {
  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);
  // This must follow every other control, because a control created after this call would not pass
  // its keys through the filter.
  FilterKeysOf(this, this);
}

bool KeypadWindow::openPad(QString& pvInputText, const QString& caption, const QString& status,
                           const std::optional<QString>& pvDefault) {
  setWindowTitle(caption);
  elaMsg->setText(status);
  txtDisp->setEchoMode(QLineEdit::Normal);
  txtDisp->setText(pvDefault.value_or(QString()));
  // It is reset on each opening, so a window kept between calls cannot report an earlier
  // confirmation when it is now closed another way, such as with the close box.
  confirmed_ = false;
  adjustSize();
  PlaceFormBottomRight(this);
  // exec blocks until accept or reject. Any close other than cmdOK_Click leaves confirmed_ false,
  // and pvInputText is then not written.
  exec();
  if (!confirmed_) return false;
  pvInputText = txtDisp->text();
  return true;
}

void KeypadWindow::cmdOK_Click() {
  confirmed_ = true;
  accept();
}

void KeypadWindow::cmdExit_Click() {
  confirmed_ = false;
  reject();
}

void KeypadWindow::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // focusOnOpen runs after QDialog::setVisible, so it replaces the focus the dialog set while
  // showing. It runs only on showing, never on hiding.
  if (visible) focusOnOpen();
}

bool KeypadWindow::Form_KeyDown(int, Qt::KeyboardModifiers) { return false; }

bool KeypadWindow::keyDown(int key, Qt::KeyboardModifiers mods) {
  // The subclass sees every key first. Returning true there keeps Enter and Esc from confirming or
  // leaving.
  if (Form_KeyDown(key, mods)) return true;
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

bool KeypadWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // A key that was used is swallowed here, so the control that had the focus never receives it.
    // Unused keys go on to that control.
    if (keyDown(k->key(), k->modifiers())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void KeypadWindow::keyPressEvent(QKeyEvent* event) {
  if (keyDown(event->key(), event->modifiers())) return;
  QDialog::keyPressEvent(event);
}

TextKeypadWindow::TextKeypadWindow(QWidget* parent, const QString& name,
                                   const QString& defaultCaption, const QStringList& letters)
    : KeypadWindow(parent, name, defaultCaption) {
  auto* box = new QVBoxLayout(this);
  addDisplay(box);

  auto* pads = new QHBoxLayout;
  // The letter grid is six keys per row with stretch 2 against the digit pad's 1, so the letters
  // take two thirds of the spare width.
  pads->addLayout(KeyGrid(this, letters, 6, 18, [this](const QString& cap) { cmdChr_Click(cap); }),
                  2);
  auto* digits =
      KeyGrid(this, DigitCaptions(), 3, 24, [this](const QString& cap) { cmdNum_Click(cap); });
  auto* cmdBack = MakeBackButton(this);
  connect(cmdBack, &QPushButton::clicked, this, &TextKeypadWindow::cmdBack_Click);
  // Row 3, column 2 is the free cell after "0" and "00" in the three-per-row digit grid.
  digits->addWidget(cmdBack, 3, 2);
  pads->addLayout(digits, 1);
  box->addLayout(pads);

  auto* bar = new QHBoxLayout;
  auto* cmdClear = MakeKeyButton(this, QStringLiteral("清除"), QStringLiteral("cmdClear"), 16);
  connect(cmdClear, &QPushButton::clicked, this, &TextKeypadWindow::cmdClear_Click);
  auto* cmdExit = MakeKeyButton(this, QStringLiteral("離開"), QStringLiteral("cmdExit"), 16);
  connect(cmdExit, &QPushButton::clicked, this, &TextKeypadWindow::cmdExit_Click);
  cmdOK = MakeKeyButton(this, QStringLiteral("確定"), QStringLiteral("cmdOK"), 16);
  connect(cmdOK, &QPushButton::clicked, this, &TextKeypadWindow::cmdOK_Click);
  bar->addWidget(cmdClear);
  bar->addWidget(cmdExit);
  bar->addWidget(cmdOK);
  box->addLayout(bar);

  addStatusLine(box);
}

bool TextKeypadWindow::openWithHeader(QString& pvInputText, const QString& pvHeader,
                                      const std::optional<QString>& pvDefault) {
  // With an empty header the default caption becomes the title, and the status line is set to the
  // empty header.
  return openPad(pvInputText, pvHeader.isEmpty() ? defaultCaption() : pvHeader, pvHeader,
                 pvDefault);
}

void TextKeypadWindow::cmdNum_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
  // The clicked button takes the focus, so the focus is put back in the display for typing.
  txtDisp->setFocus();
}

void TextKeypadWindow::cmdChr_Click(const QString& caption) {
  AppendToDisplay(txtDisp, caption);
}

void TextKeypadWindow::cmdBack_Click() {
  BackSpaceDisplay(txtDisp);
}

void TextKeypadWindow::cmdClear_Click() {
  txtDisp->clear();
  txtDisp->setFocus();
}

void TextKeypadWindow::focusOnOpen() { FocusDisplayAtEnd(txtDisp); }
