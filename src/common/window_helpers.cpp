/*
 * Positions top-level windows and handles their input controls. CenterForm and
 * PlaceFormBottomRight place a window in its screen's available area, allowing for the caption.
 * EnterAsTab moves focus along the focus chain for Enter, Down and Up. ClearInputs, LockInputs and
 * UnlockInputs walk every descendant widget and sort each with kindOf into a text box, combo box,
 * option button, check box or none, so that parts of other controls are skipped. They then clear,
 * lock or unlock each control, painting it in the locked or editable back colour.
 */
#include "common/window_helpers.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>

namespace {

// Colours of locked and editable input controls (&H00E0E0E0 and &H00C0FFFF).
const QColor kLockedBack(0xE0, 0xE0, 0xE0);
const QColor kEditBack(0xFF, 0xFF, 0xC0);

// 375 twips in pixels of the window's screen.
int captionAllowance(const QScreen* screen) {
  // With no screen 96 dpi is assumed; at 1440 twips per inch, 375 twips are 375*96/1440 = 25
  // pixels at 96 dpi, and 37.5, rounded to 38, at 144 dpi.
  const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return qRound(375.0 * dpi / 1440.0);
}

QRect availableArea(QWidget* window, QScreen** screenOut) {
  QScreen* s = window->screen();
  if (!s) s = QGuiApplication::primaryScreen();
  *screenOut = s;
  // With no screen at all the area is taken as 1024 by 768 at the origin.
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The kinds of input control the helpers treat. A widget that is part of another control (the
// edit field of a combo box or spin box, the editor a grid opens in a cell) is not one.
enum class InputKind { None, TextBox, ComboBox, OptionButton, CheckBox };

bool partOfAnotherControl(const QWidget* w, const QWidget* window) {
  // The walk stops at the window, so a line edit inside a combo box or spin box, or a grid's cell
  // editor, is found; the window's own type never counts.
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return true;
  return false;
}

InputKind kindOf(const QWidget* w, const QWidget* window) {
  InputKind kind = InputKind::None;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
      qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
    kind = InputKind::TextBox;
  else if (qobject_cast<const QComboBox*>(w))
    kind = InputKind::ComboBox;
  else if (qobject_cast<const QRadioButton*>(w))
    kind = InputKind::OptionButton;
  else if (qobject_cast<const QCheckBox*>(w))
    kind = InputKind::CheckBox;
  // The parent walk runs only for widgets already recognised as input controls.
  if (kind != InputKind::None && partOfAnotherControl(w, window)) return InputKind::None;
  return kind;
}

void setBack(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, c);
  // A combo box without an edit field paints its face in the button colour.
  if (qobject_cast<QComboBox*>(w)) pal.setColor(QPalette::Button, c);
  w->setPalette(pal);
}

void setReadOnly(QWidget* w, bool readOnly) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(readOnly);
  else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setReadOnly(readOnly);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setReadOnly(readOnly);
  else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->setReadOnly(readOnly);
}

bool takesTabFocus(const QWidget* w, const QWidget* window) {
  // A tab target takes tab focus, passes focus to no proxy, is enabled, belongs to the same window
  // and would be visible whenever the window is.
  return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
         w->window() == window && w->isVisibleTo(const_cast<QWidget*>(window));
}

}  // namespace

void CenterForm(QWidget* window) {
  if (!window) return;
  QScreen* s = nullptr;
  const QRect a = availableArea(window, &s);
  const QSize size = window->frameGeometry().size();
  // Centred on the available area with the caption allowance taken off the height first; at 96 dpi
  // a 400-pixel frame in a 1000-pixel area starting at 0 lands at y = (1000-400-25)/2 = 287.
  window->move(a.x() + (a.width() - size.width()) / 2,
               a.y() + (a.height() - size.height() - captionAllowance(s)) / 2);
}

void PlaceFormBottomRight(QWidget* window) {
  if (!window) return;
  QScreen* s = nullptr;
  const QRect a = availableArea(window, &s);
  const QSize size = window->frameGeometry().size();
  // Flush with the right edge, with its bottom a caption allowance above the bottom of the
  // available area.
  window->move(a.x() + a.width() - size.width(),
               a.y() + a.height() - size.height() - captionAllowance(s));
}

void SelectAllText(QLineEdit* box) {
  if (box) box->selectAll();
}

bool EnterAsTab(QWidget* from, int key) {
  if (!from) return false;
  // Return, Enter and Down move forward and Up moves back; any other key returns false and is left
  // to the caller.
  const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
  const bool backward = key == Qt::Key_Up;
  if (!forward && !backward) return false;
  QWidget* window = from->window();
  QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
  // Stops after one full lap of the chain; when no other widget takes focus, the key still counts
  // as handled.
  while (w && w != from) {
    if (takesTabFocus(w, window)) {
      w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
  }
  return true;
}

void ClearInputs(QWidget* window) {
  if (!window) return;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const InputKind kind = kindOf(w, window);
    // Option buttons and check boxes keep their state.
    if (kind != InputKind::TextBox && kind != InputKind::ComboBox) continue;
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->clear();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->clear();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // Index -1 leaves no item chosen; an editable box also loses its typed text.
      c->setCurrentIndex(-1);
      if (c->isEditable()) c->clearEditText();
    }
  }
}

void LockInputs(QWidget* window) {
  if (!window) return;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    switch (kindOf(w, window)) {
      case InputKind::TextBox:
        setReadOnly(w, true);
        setBack(w, kLockedBack);
        break;
      case InputKind::ComboBox:
        // A combo box offers no read-only mode, so it is disabled instead.
        w->setEnabled(false);
        setBack(w, kLockedBack);
        break;
      case InputKind::OptionButton:
      // These are only disabled; their colours are left as they are.
      case InputKind::CheckBox: w->setEnabled(false); break;
      case InputKind::None: break;
    }
  }
}

void UnlockInputs(QWidget* window) {
  if (!window) return;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    switch (kindOf(w, window)) {
      case InputKind::TextBox: {
        // A text box without a tab stop is one the user only reads.
        const bool tabStop = w->focusPolicy() & Qt::TabFocus;
        setReadOnly(w, !tabStop);
        setBack(w, tabStop ? kEditBack : kLockedBack);
        break;
      }
      case InputKind::ComboBox:
        // Combo boxes and option buttons come back enabled whatever their tab policy; only text
        // boxes follow it.
        w->setEnabled(true);
        setBack(w, kEditBack);
        break;
      case InputKind::OptionButton: w->setEnabled(true); break;
      case InputKind::CheckBox:  // check boxes are left to their window
      case InputKind::None: break;
    }
  }
}
