#include "common/busy_guard.h"

#include <QApplication>

BusyGuard::BusyGuard(QWidget* w) : w_(w) {
  if (w) {
    wasEnabled_ = w->isEnabled();
    w->setEnabled(false);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyGuard::~BusyGuard() {
  // The error box may already have put the pointer back.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (w_) w_->setEnabled(wasEnabled_);
}
