#pragma once
#include <QString>

// "'" & text trimmed with every "'" doubled & "'". Used for every text value put into SQL.
QString QuoteStr(const QString& text);
// Removes one leading and one trailing quote (single or double) of a value read from a file.
QString StripQuotes(const QString& text);
