#pragma once
// PC and TC files hold one row per line: a text value holding a line break would end the line
// inside the value and shift every later field when the file is loaded. Such a file is not
// written; the user corrects the row first.
#include <QString>
#include <QStringList>

// "" when no line holds a CR or LF; otherwise the message naming the first such line (its
// number in the file) and its text up to the break.
QString LineBreakRefusal(const QStringList& lines);
