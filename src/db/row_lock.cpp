#include "db/row_lock.h"

#include "common/app_settings.h"
#include "common/err.h"
#include "db/connection.h"

namespace {

long long CountLocked(Connection* db, const QString& sql, const QVariantList& params) {
  RecordSet rs = params.isEmpty() ? db->query(sql) : db->query(sql, params);
  if (!rs.isOpen()) return -1;
  return rs.rowCount();
}

}  // namespace

long long LockRows(Connection* db, const QString& table, const QString& where,
                   const QVariantList& params) {
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return -1;
  }
  const QString kind = App().DBKind;
  if (kind == QLatin1String("SQLITE")) {
    const QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET RNo = RNo WHERE ") + where;
    return params.isEmpty() ? db->exec(sql) : db->exec(sql, params);
  }
  if (kind == QLatin1String("PG_SQL") || kind == QLatin1String("ORACLE")) {
    const QString sql = QStringLiteral("SELECT RNo FROM ") + table + QStringLiteral(" WHERE ") + where +
                        QStringLiteral(" FOR UPDATE");
    // A row another transaction changed while this one waited is checked against the
    // condition again as it now stands; when it no longer matches (renumbered), a second
    // statement, with a snapshot of its own, finds the row that took the number meanwhile.
    const long long n = CountLocked(db, sql, params);
    return n == 0 ? CountLocked(db, sql, params) : n;
  }
  if (kind == QLatin1String("ACCESS"))  // no row locks: the rows are only read
    return CountLocked(db, QStringLiteral("SELECT RNo FROM ") + table + QStringLiteral(" WHERE ") + where,
                       params);
  return CountLocked(db, QStringLiteral("SELECT RNo FROM ") + table +
                             QStringLiteral(" WITH (UPDLOCK, HOLDLOCK) WHERE ") + where,
                     params);
}

long long LockCategory(Connection* db, const QString& typeNoSql) {
  return LockRows(db, QStringLiteral("MenuType"), QStringLiteral("TypeNo = ") + typeNoSql);
}
