/*
 * Runs head-office queries and turns read failures into a logged false result, with the reason
 * taken from the shared Err() state.
 */
#include "report/report_read.h"

#include "common/err.h"
#include "common/errlog.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"

bool ReportQuery(const QString& sql, RecordSet& rs) {
  Connection* hq = HQConnection();
  if (!hq) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  rs = hq->query(sql);
  return !rs.failed();
}

bool ReportReadFailed(const QString& routine, QString* error) {
  LogErrorQuiet(routine);
  if (error) *error = QStringLiteral("讀取資料失敗: ") + Err().Description;
  return false;
}
