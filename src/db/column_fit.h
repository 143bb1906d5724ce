#pragma once
// Whether a value read from a file fits the column it goes into, checked before the row is
// written: the databases differ where it does not (PostgreSQL refuses the statement, SQLite
// stores any value in any column), so a loader refuses the value itself, alike everywhere.
#include <QList>
#include <QString>

#include "db/file_literal.h"

class Connection;

enum class ColumnType { Text, Integer, Decimal, Float, DateTime, Other };

// A column as the table declares it.
struct ColumnDecl {
  QString name;
  ColumnType type = ColumnType::Other;
  int width = -1;   // Text: the most characters (-1: no limit); Decimal: the precision
  int scale = -1;   // Decimal: digits after the decimal mark
  qint64 minimum = 0, maximum = 0;  // Integer: the range of the type
  bool notNull = false;
};

// The type of a declared type name as the databases spell it ("varchar(40)", "character
// varying", "nvarchar", "integer", "smallint", "int", "numeric(15,4)", "money", "timestamp",
// "datetime", ...). width and scale come from the parentheses when the text has them.
ColumnDecl ColumnDeclFromType(const QString& name, const QString& declared);

// The declared columns of a table (information_schema, or SQLite's table_info), in table
// order. False after a database error (Err() holds it) or when the table has no columns.
bool TableColumnDecls(Connection* db, const QString& table, QList<ColumnDecl>& columns);

// The declaration of a column by name (any case); a column of type Other when there is none.
ColumnDecl FindColumnDecl(const QList<ColumnDecl>& columns, const QString& name);

// Why the value cannot be stored in the column, naming the column ("" when it fits): a text
// longer than the column, a value that is not a number in a number column, a fraction in a
// whole-number column, a number out of the column's range or with more decimals than it
// keeps, a value that is not a date in a date column, NULL in a column that refuses it.
QString ColumnMisfit(const FileLiteral& value, const ColumnDecl& column);
