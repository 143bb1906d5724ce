#pragma once
// The columns a file may name: the column names of files loaded into the head-office tables
// are checked against the table's real columns before any row is written.
#include <QString>
#include <QStringList>

class Connection;

// The column names of a table as the database spells them; false after a database error
// (Err() holds it).
bool TableColumns(Connection* db, const QString& table, QStringList& names);

// The table's own spelling of name, compared without regard to case (blanks around name
// ignored); "" when the table has no such column.
QString TableColumnSpelling(const QStringList& columns, const QString& name);
