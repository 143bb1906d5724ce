#pragma once
// Window placement and the helpers for a window's input controls, found by name prefix:
// "txt" text boxes, "cbo" combo boxes, "opt" option buttons, "chk" check boxes.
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
// Every "txt" and "cbo" control gets an empty text.
void ClearInputs(QWidget* window);
// "txt": read-only, grey; "cbo": disabled, grey; "opt" and "chk": disabled.
void LockInputs(QWidget* window);
// Text boxes: read-only grey without a tab stop, otherwise editable light yellow;
// combo boxes: enabled, light yellow; option buttons: enabled.
void UnlockInputs(QWidget* window);
