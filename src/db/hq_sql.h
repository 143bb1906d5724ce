#pragma once
// How the pages read numbers typed into a grid and put values into
// their SQL on the head-office connection: numbers as their numeric value, texts through
// QuoteStr, the current time as NowSQL.
#include <QString>

#include "db/recordset.h"

// True when the text, blanks trimmed, is a number ("12", "-3", "1.5", "1e3").
bool IsNumericText(const QString& text);
// True when the text is a number without a fractional part that fits an integer column
// (category and list numbers).
bool IsWholeNumberText(const QString& text);
// The numeric value of a text as it enters SQL (a text that is not a number gives "0").
QString SqlNumber(const QString& text);
// The database's current-time expression.
QString NowSql();

// A statement on the head-office connection: rows affected, -1 after an error (in Err()).
long long ExecHQ(const QString& sql);
// A query on the head-office connection: a closed set after an error (in Err()).
RecordSet QueryHQ(const QString& sql);
