#pragma once
// Pieces the keypad windows share: their large buttons and the edits of the display.
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;
class StatusLine;

// Keypad button with a large bold caption. It is never a default button: Enter is the
// window's own key.
QPushButton* MakeKeyButton(QWidget* parent, const QString& caption, const QString& name,
                           int pointSize = 24);
// The back-space button (a picture of a left arrow), named cmdBack.
QPushButton* MakeBackButton(QWidget* parent);
// A grid of key buttons, perRow to a row in the order given; a click calls onClick(caption).
QGridLayout* KeyGrid(QWidget* parent, const QStringList& captions, int perRow, int pointSize,
                     const std::function<void(const QString&)>& onClick);
// The digit keys in keypad order: "7" "8" "9" / "4" "5" "6" / "1" "2" "3" / "0" "00".
QStringList DigitCaptions();
// "A" to "Z".
QStringList LetterCaptions();
// Object name of a key button: "cmdNum" + digits for "0".."9" and "00"; "cmdChr" + letter for
// "A".."Z"; cmdChrDot, cmdChrPercent, cmdChrMinus for the signs.
QString KeyButtonName(const QString& caption);

// Adds text at the end of the display.
void AppendToDisplay(QLineEdit* display, const QString& text);
// Removes the last character of the display when there is one.
void BackSpaceDisplay(QLineEdit* display);
// Routes the key presses of the window's controls through filter (the window's key handler).
void FilterKeysOf(QWidget* window, QObject* filter);

// What the text keypads (frmANumKey, frmInput) do when their keys are clicked.
struct TextKeypadHandlers {
  std::function<void(const QString&)> onChr;  // a letter or sign key, its caption
  std::function<void(const QString&)> onNum;  // a digit key, its caption
  std::function<void()> onBack, onClear, onExit, onOK;
};

// The controls of a text keypad its window keeps.
struct TextKeypadControls {
  QLineEdit* txtDisp = nullptr;
  StatusLine* elaMsg = nullptr;
  QPushButton* cmdOK = nullptr;
};

// Lays out a text keypad in window: the display (24 pt bold), the keys of `letters` six to a
// row beside the digit keys and the back-space button, the bar "清除" "離開" "確定", and the
// status line. The key presses of every control are routed through the window's own filter.
TextKeypadControls BuildTextKeypad(QWidget* window, const QStringList& letters,
                                   const TextKeypadHandlers& handlers);

// Focus in the display with the caret after its text, nothing selected (how the keypads open).
void FocusDisplayAtEnd(QLineEdit* display);
