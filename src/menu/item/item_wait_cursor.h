#pragma once
// The busy pointer while a confirmed follow-up runs; the window stays enabled so that the
// grid keeps the focus of the edit.
#include <QApplication>

class ItemWaitCursor {
 public:
  ItemWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~ItemWaitCursor() {
    // The error box may already have put the pointer back.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  ItemWaitCursor(const ItemWaitCursor&) = delete;
  ItemWaitCursor& operator=(const ItemWaitCursor&) = delete;
};
