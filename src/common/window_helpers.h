#pragma once
// Window placement and the helpers for a window's input controls, found by their type,
// whatever their names: text boxes (line, text and spin boxes), combo boxes, option buttons
// (radio buttons) and check boxes. The parts of another control (a combo box's edit field, a
// grid's cell editor) are not controls of their own.
class QWidget;
class QLineEdit;

// Centres the window on the available screen area, 375 twips higher than the middle.
void CenterForm(QWidget* window);
// Puts the window in the bottom-right corner of the available screen area.
void PlaceFormBottomRight(QWidget* window);
// Selects the whole text (called when a text box gets the focus).
void SelectAllText(QLineEdit* box);
// Enter or Down moves the focus to the next control in tab order, Up to the previous one.
// True when the key was handled.
bool EnterAsTab(QWidget* from, int key);
// Every text box and combo box gets an empty text.
void ClearInputs(QWidget* window);
// Text boxes: read-only, grey; combo boxes: disabled, grey; option buttons and check boxes:
// disabled.
void LockInputs(QWidget* window);
// Text boxes: read-only grey without a tab stop, otherwise editable light yellow;
// combo boxes: enabled, light yellow; option buttons: enabled.
void UnlockInputs(QWidget* window);
