#pragma once
// The item page's statements on the head-office connection. Failures leave Err() set.
#include <QString>

#include "db/recordset.h"

namespace ItemSql {

// True when the statement ran.
bool Exec(const QString& sql);
// The rows the statement changed; -1 on failure.
long long Count(const QString& sql);
// The query's rows; a closed set on failure.
RecordSet Open(const QString& sql);
// The first field of the first row as text ("" when there is no row); false on failure.
bool Scalar(const QString& sql, QString& value);
// The current-time expression of the database.
QString Now();

}  // namespace ItemSql
