/*
 * Reads a table's column names from an empty result and finds the table's own spelling of a given
 * name.
 */
#include "db/table_columns.h"

#include "db/connection.h"
#include "db/recordset.h"

bool TableColumns(Connection* db, const QString& table, QStringList& names) {
  // 1 <> 1 matches no row, so only the column layout comes back.
  RecordSet rs = db->query(QStringLiteral("Select * from ") + table + QStringLiteral(" Where 1 <> 1 "));
  if (!rs.isOpen()) return false;
  names.clear();
  for (int i = 0; i < rs.fieldCount(); ++i) names << rs.fieldName(i);
  return true;
}

QString TableColumnSpelling(const QStringList& columns, const QString& name) {
  const QString wanted = name.trimmed();
  if (wanted.isEmpty()) return {};
  // The first column that matches without regard to case wins.
  for (const QString& c : columns)
    if (c.compare(wanted, Qt::CaseInsensitive) == 0) return c;
  return {};
}
