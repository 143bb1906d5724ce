#include "common/busy_guard.h"

#include <QApplication>

namespace {

// Disabling a window disables every widget it owns, its child windows too, and a child window
// stays disabled when it is shown later. The hidden ones (kept for their next use) are enabled
// again; a window disabled on its own (not through its owner) stays so. Visible windows of the
// busy window's (a store's menu left open) wait as the busy window does.
void KeepHiddenOwnedWindowsUsable(QWidget* w) {
  for (QWidget* child : w->findChildren<QWidget*>()) {
    if (child->isWindow() && child->isHidden() && !child->testAttribute(Qt::WA_ForceDisabled))
      child->setEnabled(true);
  }
}

}  // namespace

BusyGuard::BusyGuard(QWidget* w) : w_(w) {
  if (w) {
    wasEnabled_ = w->isEnabled();
    w->setEnabled(false);
    KeepHiddenOwnedWindowsUsable(w);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyGuard::~BusyGuard() {
  // The error box may already have put the pointer back.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (w_) w_->setEnabled(wasEnabled_);
}
