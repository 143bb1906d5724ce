#pragma once
// What the code pick lists (frmCombo, frmPickF1, frmPickF2, frmSelect) share: their window of
// one list over a bar of buttons, and which rows and keys pick.
#include <QString>

class FlexGrid;
class QDialog;
class QHBoxLayout;

struct CodeListShape {
  QString name;     // the window's object name
  QString caption;  // the window's caption
  QString header;   // the list's header line; empty keeps the list's own
  int widthTwips = 0;
  int heightTwips = 0;
};

struct CodeListParts {
  FlexGrid* fgCode = nullptr;
  QHBoxLayout* bar = nullptr;  // empty; the window adds its buttons
};

// Sets window up as a code pick list: its name and caption, the list fgCode (read-only, a
// click or a cursor move selects the whole row) taking the spare height above the button bar,
// and its size.
CodeListParts SetUpCodeList(QDialog* window, const CodeListShape& shape);

// A data row of the list: below its header rows and within the list.
bool IsDataRow(const FlexGrid* list, int row);
// Enter or Space: the keys that take the current row of a code list.
bool IsPickKey(int key);
