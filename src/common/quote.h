#pragma once
#include <QString>

// Leading and trailing blanks (spaces) removed; tabs, line breaks and full-width spaces are
// part of the value. The trimming QuoteStr applies, for texts shown as they are stored.
QString TrimBlanks(const QString& text);
// "'" & text trimmed of blanks with every "'" doubled & "'". Used for every text value put into SQL.
QString QuoteStr(const QString& text);
// Removes one leading and one trailing quote (single or double) of a value read from a file.
QString StripQuotes(const QString& text);
