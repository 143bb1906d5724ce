/*
 * Runs test steps from inside a modal window's own event loop. WhenModal starts Poll, which
 * reposts itself through zero-delay timers until the expected window (or any window, when null is
 * given) is the visible active modal widget. It then runs the steps once and fails and closes any
 * window they left open. ModalSteps shares a ModalState with the pending poll: ran records that
 * the steps ran, and cancelled stops the polling once the handle is gone. The other functions send
 * synthetic key and mouse events or click buttons by caption.
 */
#include "modal_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

// Event-loop passes to wait for the window before giving up (no clock involved).
constexpr int kMaxPasses = 2000;

// Returns null unless the active modal widget is visible and, when one is expected, is that exact
// window.
QWidget* CurrentModal(QWidget* expected) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return nullptr;
  if (expected && modal != expected) return nullptr;
  return modal;
}

// A QDialog is rejected so that its exec returns the rejected result; any other widget is just
// closed.
void CloseLeftOpen(QWidget* modal) {
  if (!modal || !modal->isVisible()) return;
  ADD_FAILURE() << "the steps left " << modal->objectName().toStdString() << " open";
  if (auto* d = qobject_cast<QDialog*>(modal))
    d->reject();
  else
    modal->close();
}

// The window is held as a QPointer so that a deleted window reads as null. hadExpected tells that
// case apart from "any window". The steps and state are shared pointers so that every reposted
// lambda keeps them alive.
void Poll(QPointer<QWidget> expected, bool hadExpected,
          std::shared_ptr<std::function<void(QWidget*)>> steps,
          std::shared_ptr<ModalState> state, int pass) {
  // A zero-delay shot fires on the next pass of whichever loop is running, including the modal
  // window's nested loop. That is how the steps run while the opening call is still blocked.
  QTimer::singleShot(0, [=] {
    if (state->cancelled) return;
    if (hadExpected && !expected) {
      ADD_FAILURE() << "the window was deleted before it showed";
      return;
    }
    QWidget* modal = CurrentModal(expected.data());
    if (!modal) {
      // Past the limit the steps are dropped; ModalSteps reports it.
      if (pass < kMaxPasses) Poll(expected, hadExpected, steps, state, pass + 1);
      return;
    }
    // The steps may close or delete the window, so it is checked afterwards through a guard.
    QPointer<QWidget> guard(modal);
    state->ran = true;
    (*steps)(modal);
    CloseLeftOpen(guard.data());
  });
}

}  // namespace

// A moved-from handle has a null state and reports nothing. Setting cancelled stops any poll still
// queued.
ModalSteps::~ModalSteps() {
  if (!state_) return;
  if (!state_->ran) ADD_FAILURE() << "the modal window never showed";
  state_->cancelled = true;
}

ModalSteps WhenModal(QWidget* window, std::function<void(QWidget* modal)> steps) {
  auto state = std::make_shared<ModalState>();
  // Whether a window was given is recorded now, because later the QPointer cannot tell null from
  // deleted.
  Poll(QPointer<QWidget>(window), window != nullptr,
       std::make_shared<std::function<void(QWidget*)>>(std::move(steps)), state, 0);
  return ModalSteps(state);
}

// sendEvent delivers each event synchronously, and the release follows the press.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// The press carries the left button as held, and the release carries no buttons.
void ClickAt(QWidget* w, const QPoint& pos) {
  const QPointF local(pos);
  const QPointF global(w->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// Returns the first match in findChildren order, so duplicate captions resolve to one button.
QAbstractButton* ButtonByCaption(QWidget* window, const QString& caption) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

void ClickCaption(QWidget* window, const QString& caption) {
  QAbstractButton* b = ButtonByCaption(window, caption);
  if (!b) {
    ADD_FAILURE() << "no button " << caption.toStdString();
    return;
  }
  b->click();
}
