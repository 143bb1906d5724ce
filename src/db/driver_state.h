#pragma once
// What each database driver says about its connection beyond Qt's interface: whether a failed
// statement came from a connection that is gone, and the statement time-out of ODBC statements.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

typedef struct pg_conn PGconn;

// The socket of that connection, -1 when there is none.
int PgSocketOf(const QSqlDatabase& db);

// True when the driver knows, without asking the server, that the connection is gone:
// PostgreSQL's connection status, ODBC's SQL_ATTR_CONNECTION_DEAD. False when it does not know.
bool DriverSaysDead(const QSqlDatabase& db);

// True when the statement that failed with e failed because the connection is gone (server
// stopped, connection cut, database file unreachable), not because of the statement:
// - PostgreSQL: a connection error or a bad connection status;
// - ODBC: the driver's SQL_ATTR_CONNECTION_DEAD, or, for a driver without it, a trivial
//   statement that fails as well;
// - SQLite: an I/O error, a file that cannot be opened or is no database (any other error,
//   a broken constraint for one, leaves the connection as it was).
bool FailureLostConnection(const QSqlDatabase& db, const QSqlError& e);

// Gives a statement prepared on an ODBC database a time-out (SQL_ATTR_QUERY_TIMEOUT, seconds).
// False when the database is no ODBC database or the driver refuses the attribute.
bool SetOdbcQueryTimeout(const QSqlDatabase& db, QSqlQuery& q, int seconds);
