/*
 * Runs PadSteps in order against a showing keypad: each step is a click by caption, a click by
 * object name, or a key sent to the focused control or to a named child. A failed ASSERT returns
 * from the whole run, so any later steps are skipped.
 */
#include "keypad_steps.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "modal_driver.h"

void RunPadSteps(QWidget* window, const std::vector<PadStep>& steps) {
  for (const PadStep& s : steps) {
    switch (s.kind) {
      case PadStep::Click:
        ClickCaption(window, s.what);
        break;
      case PadStep::ClickNamed: {
        auto* b = window->findChild<QAbstractButton*>(s.what);
        ASSERT_NE(b, nullptr) << s.what.toStdString();
        b->click();
        break;
      }
      case PadStep::Key: {
        // With nothing focused, the key goes to the window itself.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        PressKey(target, s.key, s.mods, s.text);
        break;
      }
      case PadStep::KeyOn: {
        auto* target = window->findChild<QWidget*>(s.what);
        ASSERT_NE(target, nullptr) << s.what.toStdString();
        PressKey(target, s.key, s.mods, s.text);
        break;
      }
    }
  }
}
