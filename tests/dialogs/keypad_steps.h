#pragma once
// What a test does on a keypad window: click a button (by caption or object name) or press a
// key where the focus is (or on a named control).
#include <QString>
#include <vector>

class QWidget;

struct PadStep {
  enum Kind { Click, ClickNamed, Key, KeyOn } kind;
  QString what;  // caption, object name, or (KeyOn) the control's object name
  int key = 0;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  QString text;  // the text a typed key carries
};

inline PadStep Click(const QString& caption) { return {PadStep::Click, caption}; }
inline PadStep ClickNamed(const QString& name) { return {PadStep::ClickNamed, name}; }
inline PadStep Key(int key, const QString& text = QString(),
                   Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return {PadStep::Key, QString(), key, mods, text};
}
inline PadStep KeyOn(const QString& control, int key, const QString& text = QString(),
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return {PadStep::KeyOn, control, key, mods, text};
}

// Runs the steps on the showing window.
void RunPadSteps(QWidget* window, const std::vector<PadStep>& steps);
