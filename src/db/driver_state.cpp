/*
 * Reaches under Qt's driver handles to the native PostgreSQL and ODBC handles, to tell a lost
 * connection from a statement that failed on its own, and to set an ODBC statement time-out.
 * OdbcHandle and PgConnOf unwrap the QVariant handles. DriverSaysDead reads only state the driver
 * already holds. FailureLostConnection adds a rule per driver and, for ODBC, runs a probe
 * statement when the driver cannot answer.
 */
#include "db/driver_state.h"

#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlResult>

namespace {

bool IsDriver(const QSqlDatabase& db, const char* name) {
  return db.isValid() && db.driverName() == QLatin1String(name);
}

// The handle a Qt ODBC object wraps (SQLHDBC of the driver, SQLHSTMT of a result), or null.
SQLHANDLE OdbcHandle(const QVariant& h) {
  if (!h.isValid() || !h.data()) return nullptr;
  // The QVariant holds the handle by value and data() points at that copy, so one dereference
  // yields the SQLHANDLE itself.
  return *static_cast<SQLHANDLE const*>(h.data());
}

SQLHANDLE OdbcConnectionHandle(const QSqlDatabase& db) {
  return IsDriver(db, "QODBC") ? OdbcHandle(db.driver()->handle()) : nullptr;
}

// Unknown is kept apart from Alive so that FailureLostConnection can fall back to a probe when the
// driver gives no answer.
enum class DeadAnswer { Alive, Dead, Unknown };

DeadAnswer OdbcConnectionDead(const QSqlDatabase& db) {
  SQLHANDLE dbc = OdbcConnectionHandle(db);
  if (!dbc) return DeadAnswer::Unknown;
  SQLUINTEGER dead = SQL_CD_FALSE;
  const SQLRETURN r = SQLGetConnectAttr(dbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
  // A driver that does not support SQL_ATTR_CONNECTION_DEAD returns an error here, and that case
  // is reported as Unknown rather than Alive.
  if (!SQL_SUCCEEDED(r)) return DeadAnswer::Unknown;
  return dead == SQL_CD_TRUE ? DeadAnswer::Dead : DeadAnswer::Alive;
}

// The PostgreSQL client connection under a QPSQL database, null otherwise.
PGconn* PgConnOf(const QSqlDatabase& db) {
  if (!IsDriver(db, "QPSQL")) return nullptr;
  const QVariant h = db.driver()->handle();
  if (!h.isValid() || !h.data()) return nullptr;
  const QByteArray type(h.typeName());
  // Checking the type name keeps a handle of another type from being cast to PGconn; both
  // spellings of the libpq struct name are accepted.
  if (!type.contains("PGconn") && !type.contains("pg_conn")) return nullptr;
  return *static_cast<PGconn* const*>(h.data());
}

}  // namespace

int PgSocketOf(const QSqlDatabase& db) {
  PGconn* pg = PgConnOf(db);
  return pg ? PQsocket(pg) : -1;
}

bool DriverSaysDead(const QSqlDatabase& db) {
  if (PGconn* pg = PgConnOf(db)) return PQstatus(pg) == CONNECTION_BAD;
  return OdbcConnectionDead(db) == DeadAnswer::Dead;
}

bool FailureLostConnection(const QSqlDatabase& db, const QSqlError& e) {
  if (!db.isValid()) return false;
  // A connection that is no longer open counts as lost, whatever e says.
  if (!db.isOpen()) return true;
  if (IsDriver(db, "QPSQL")) return e.type() == QSqlError::ConnectionError || DriverSaysDead(db);
  if (IsDriver(db, "QODBC")) {
    switch (OdbcConnectionDead(db)) {
      case DeadAnswer::Dead:
        return true;
      case DeadAnswer::Alive:
        return false;
      case DeadAnswer::Unknown: {
        QSqlQuery probe(db);
        // The probe runs on the same connection, so it costs a round trip only when the driver
        // cannot tell; if it also fails, the connection is taken as gone.
        return !probe.exec(QStringLiteral("SELECT 1"));
      }
    }
  }
  if (IsDriver(db, "QSQLITE")) {
    // Qt reports every failed step of SQLite as a connection error; the code says what it was.
    bool ok = false;
    // Extended SQLite codes keep the primary code in the low 8 bits: SQLITE_IOERR_READ (266) &
    // 0xff gives 10, which is SQLITE_IOERR. A native code that is empty or not a number leaves ok
    // false, so the answer is false.
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_NOTADB);
  }
  return e.type() == QSqlError::ConnectionError;
}

bool SetOdbcQueryTimeout(const QSqlDatabase& db, QSqlQuery& q, int seconds) {
  if (!IsDriver(db, "QODBC") || !q.result()) return false;
  SQLHANDLE stmt = OdbcHandle(q.result()->handle());
  if (!stmt) return false;
  const SQLRETURN r = SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT,
                                     reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), 0);
  return SQL_SUCCEEDED(r);
}
