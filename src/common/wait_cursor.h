#pragma once
// The busy pointer for the length of a scope, with the window left enabled (a grid keeps the
// focus of its edit; a report's preview opens with the normal pointer once the scope ends).
#include <QApplication>

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() {
    // The error box may already have put the pointer back.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
