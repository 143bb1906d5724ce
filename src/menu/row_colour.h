#pragma once
// The colour the 設定顏色 buttons of the item grids give the marked rows.
#include <QString>

class QPushButton;

struct RowColour {
  QString code;        // "&H00BBGGRR", or "" for the default colour
  long colour = 0xFFFFFF;  // the cell background (BGR)
};

// Asks the colour chooser, showing current first. A cancelled chooser takes the colour away:
// the rows get the default colour (white) and an empty code. A chosen colour also paints the
// button.
RowColour AskRowColour(const QString& current, QPushButton* button);
