#pragma once
// Writes that go only over what their user saw. Several head-office users share one server: an
// UPDATE of a value a window loaded adds to its WHERE the condition that the column still holds
// the value loaded, so that it changes no row when another user changed the value meanwhile
// (the caller then tells its user and shows the value now stored). The comparison is NULL-aware
// and written in the dialect of the head-office connection (App().DBKind).
#include <QString>
#include <QStringList>

// "expr IS NOT DISTINCT FROM value" (PostgreSQL), "expr IS value" (SQLite),
// "(expr = value OR (expr IS NULL AND value IS NULL))" (every other kind). valueSql is an SQL
// expression or literal, "NULL" included.
QString NullSafeEqualSql(const QString& expr, const QString& valueSql);

// A text as an SQL literal exactly as it stands: apostrophes doubled, nothing trimmed.
QString ExactTextSql(const QString& text);

// " AND " + the condition that the text column still holds the text a window showed. The
// windows show NULL as an empty text, so an empty text stands for NULL or ''; and since every
// text is stored through QuoteStr, a text also matches its stored form without blanks at
// either end.
QString SameTextSql(const QString& column, const QString& shown);
// The same for a value the window shows in a form that more than one stored text gives: the
// column holds any one of forms.
QString SameTextSql(const QString& column, const QStringList& forms);

// " AND " + the condition that the number column still holds the number a window showed,
// compared by numeric value. An empty text stands for NULL or 0 (an empty number cell is
// stored as 0).
QString SameNumberSql(const QString& column, const QString& shown);

// An expression giving the exact text of a date-time column (fractions of a second
// included), the version of a record: read with the record, compared on the write.
QString TimeStampTextSql(const QString& column);

// " AND " + the condition that the date-time column still holds the version read through
// TimeStampTextSql (an empty text: NULL, a record never updated).
QString SameTimeStampSql(const QString& column, const QString& stamp);
