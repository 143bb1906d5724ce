/*
 * Runs the pick windows' queries on the head-office connection, setting Err() when no connection
 * is open.
 */
#include "dialogs/picker_query.h"

#include "common/err.h"
#include "db/adodb.h"

RecordSet PickerQuery(const QString& sql) {
  Connection* c = HQConnection();
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("head-office connection not open"));
    return {};
  }
  return c->query(sql);
}
