/*
 * DriveModal shares one State with a chain of zero-delay timer passes. Each pass looks for a
 * visible active modal widget and, until one shows, queues the next pass, up to kMaxPasses of
 * them. It then runs the steps once on that widget. The destructor marks State done so that any
 * pending pass stops, and it fails the test when no pass ever ran the steps.
 */
#include "modal_timer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

struct DriveModal::State {
  std::function<void(QWidget*)> steps;
  bool ran = false;
  bool done = false;
};

namespace {

// Event-loop passes to wait for the window before giving up.
constexpr int kMaxPasses = 5000;

void Poll(std::shared_ptr<DriveModal::State> state, int pass) {
  QTimer::singleShot(0, [state, pass] {
    if (state->done) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      if (pass < kMaxPasses) Poll(state, pass + 1);
      return;
    }
    state->ran = true;
    state->done = true;
    QPointer<QWidget> guard(modal);
    state->steps(modal);
    // A window the steps left visible is rejected or closed, so that its own event loop returns
    // and the call under test can finish.
    if (guard && guard->isVisible()) {
      ADD_FAILURE() << "the steps left " << guard->objectName().toStdString() << " open";
      if (auto* d = qobject_cast<QDialog*>(guard.data())) d->reject();
      else guard->close();
    }
  });
}

}  // namespace

DriveModal::DriveModal(std::function<void(QWidget*)> steps)
    : state_(std::make_shared<State>()) {
  state_->steps = std::move(steps);
  Poll(state_, 0);
}

DriveModal::~DriveModal() {
  if (!state_->ran) ADD_FAILURE() << "no modal window showed";
  state_->done = true;
}
