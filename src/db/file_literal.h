#pragma once
// The one reader of the values in files loaded into the database (PC, TC and menu files):
// each value is an SQL literal as the file writers write it, taken apart into a typed value
// that reaches SQL only as a bound parameter. A file value never becomes statement text.
//   'text'  "text"   quoted text; doubled apostrophes ('') read as one
//   120  -3.5        a bare number (taken as written)
//   (empty)  NULL    NULL
//   #2024/05/01#     a date, optionally with a time (#2024/05/01 10:30:00#)
// Anything else is malformed: the caller refuses the line or the file.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class LiteralKind { Null, Text, Number, Date };

struct FileLiteral {
  LiteralKind kind = LiteralKind::Null;
  QString text;    // Text: the text without its quotes; Number: the number as written
  QDateTime date;  // Date

  bool isNull() const { return kind == LiteralKind::Null; }
  // The value as the routines read a field: "" for NULL, the date as "yyyy/MM/dd HH:mm:ss".
  QString plain() const;
  // The value to bind: a null QVariant for NULL, otherwise plain() (the database converts it
  // to the column's type, dates in the form the date literals of the program use).
  QVariant bindValue() const;
};

// Parses one value (blanks around it are ignored). False with *error naming the problem.
bool ParseFileLiteral(const QString& value, FileLiteral& out, QString* error = nullptr);

// Splits a value line at the commas outside quoted texts, so that a text holding a comma stays
// one value. Values are returned as written (not trimmed, quotes kept).
QStringList SplitValueLine(const QString& line);

// Splits a value line and parses every value. False at the first malformed value, with *error
// naming its position (1-based) and the problem.
bool ParseValueLine(const QString& line, QList<FileLiteral>& out, QString* error = nullptr);
