#include "app/tab_control.h"

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, &TabControl::onCurrentChanged);
}

void TabControl::restore(int index) {
  restoring_ = true;
  setCurrentIndex(index);
  restoring_ = false;
}

void TabControl::onCurrentChanged(int index) {
  if (restoring_) return;
  if (current_ < 0 || index < 0) {  // the first tab added, or the last one removed
    current_ = index;
    return;
  }
  if (entering_ >= 0) {  // a click while a switch is still running is not taken
    restore(entering_);
    return;
  }
  const int old = current_;
  bool cancel = false;
  entering_ = index;
  emit switching(old, index, cancel);
  entering_ = -1;
  if (cancel) {
    restore(old);
    return;
  }
  current_ = index;
  emit switched(index);
}
