#pragma once
// A menu text file as the menu merge reads it ("MenuType.txt", "MenuItem.txt" or
// "MenuNote.txt", code page 950): line 1 names columns of the table in any order (any case,
// quotes around a name ignored), every further line holds one row, its values written as SQL
// literals in the header's order. A column "RNO" is read but never written.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "db/file_literal.h"

class Connection;

struct MenuMergeFile {
  QString path;
  QString table;        // MenuType, MenuItem or MenuNote
  QStringList header;   // the header's names upper-cased, quotes removed
  QStringList columns;  // the table's spelling of each name; "" for RNO
  QStringList lines;    // the data lines as read (header not included)
  QList<QByteArray> rawLines;  // the same lines' bytes as the file holds them

  // The position of a header name (upper case); -1 when the header lacks it.
  int indexOf(const QString& name) const { return header.indexOf(name); }
};

// Reads the file and checks its header against the table's columns on db. False with *error
// (a message for the user naming the file) when the file cannot be read or is not in code
// page 950, has no header, lacks one of the required names, or names a column the table does
// not have or one column twice.
bool ReadMenuMergeFile(Connection* db, const QString& path, const QString& table,
                       const QStringList& required, MenuMergeFile& file, QString* error);

// The values of one data line, one per header name. False when a value is not a literal or
// the line holds another number of values than the header has names.
bool ParseMenuMergeLine(const MenuMergeFile& file, const QString& line, QList<FileLiteral>& values);

// The whole number a value holds (a bare number or a quoted one, as "3" or '3'); false for
// NULL, text and fractions.
bool MenuMergeWholeNumber(const FileLiteral& value, qlonglong& number);
