#pragma once
// What an edit of a cell of fg3 does: the message of a refused text, the text the cell keeps
// and the statement that stores it on the row.
#include <QString>

struct Fg3EditResult {
  QString message;   // non-empty: the edit is refused with this status text
  QString cellText;  // the text the cell receives (numbers as their value, codes upper-cased)
  QString sql;       // the update of the row; empty when nothing is stored
  QString column;    // the PriceChange column it writes
  bool number = false;  // whether that column holds a number
};

// True for the columns that cannot be edited (key, category number, item name, rno).
bool IsFg3ReadOnlyCol(int col);

// The edit of `text` into column `col` of the row whose RNo is `rno`.
Fg3EditResult Fg3Edit(int col, const QString& text, const QString& rno);
