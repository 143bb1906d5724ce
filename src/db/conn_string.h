#pragma once
// Reading a connection string in its stored form: name=value settings separated by ";".
// A value may be enclosed in double or single quotes (a doubled quote inside stands for one
// quote) or, as ODBC writes them, in braces (a doubled "}" stands for one); ";" and "=" inside
// such a value belong to the value. The connection is built and the password hidden from the
// same reading.
#include <QList>
#include <QString>

struct ConnSetting {
  QString name;     // trimmed
  QString value;    // trimmed, quotes removed (braces kept: ODBC takes them as written)
  int valueStart;   // where the value as written (with its quotes) starts in the string
  int valueLength;  // and its length there
};

QList<ConnSetting> ParseConnStr(const QString& connStr);

// A value as a setting of a connection string, written so that ParseConnStr reads it back
// unchanged: as it is when nothing in it would be read otherwise, else between double quotes
// with every double quote inside doubled (a value holding ";", starting with a quote or "{",
// or with blanks at either end).
QString QuoteConnValue(const QString& value);
