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

// Focus in the display with the caret after its text, nothing selected (how the keypads open).
void FocusDisplayAtEnd(QLineEdit* display);
