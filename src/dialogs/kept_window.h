#pragma once
// The prompt windows are created once and kept between questions.
#include <QPointer>
#include <QWidget>

#include "common/prompts.h"

// The window of one kind, created on first use and kept; it follows the prompt owner.
template <class W>
W* Kept(QPointer<W>& window) {
  QWidget* owner = promptOwner();
  if (!window) {
    window = new W(owner);
  } else if (window->parentWidget() != owner) {
    window->setParent(owner, window->windowFlags());
  }
  return window.data();
}
