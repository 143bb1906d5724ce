#pragma once
// One database connection over a connection string in its stored form:
// name=value pairs separated by ";" (Provider, Data Source, Initial Catalog, User ID, Password...).
//   Provider=PostgreSQL...   -> QPSQL (Data Source = host or socket folder, Port, Initial Catalog)
//   Provider=MSDASQL...      -> QODBC (the remaining pairs form the ODBC connection string)
//   Provider=SQLOLEDB...     -> QODBC through FreeTDS (SQL Server)
//   Provider=SQLite          -> QSQLITE (Data Source = a file; a bare name is DAT/name.db)
// Errors never throw: a failed statement sets Err() and returns a closed record set or -1.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

#include "db/conn_string.h"
#include "db/recordset.h"

class StatementWatchdog;

class Connection {
 public:
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // One open attempt with the given log-in time-out; commandTimeout 0 means no limit.
  // Returns null on failure with Err() set.
  static std::unique_ptr<Connection> open(const QString& connStr, int loginTimeoutSec = 9,
                                          int commandTimeoutSec = 0);

  RecordSet query(const QString& sql);  // closed set on failure
  long long exec(const QString& sql);   // rows affected, -1 on failure
  // The same with values bound to the statement's "?" placeholders in order, for values that
  // come from outside (files): they never become statement text. A null QVariant binds NULL.
  RecordSet query(const QString& sql, const QVariantList& params);
  long long exec(const QString& sql, const QVariantList& params);
  // Transaction control, limited by the command time-out like every statement. A transaction
  // whose connection was opened again (reopen) since begin() is over: its statements and its
  // commit fail with TransactionInterruptedText, and its rollback only ends it (the server
  // dropped it with the old connection).
  bool begin();
  bool commit();
  bool rollback();

  bool isOpen() const;
  void close();
  QString connectionString() const { return connStr_; }
  QString providerName() const { return provider_; }
  QString dataSource() const { return dataSource_; }
  QString driverName() const;  // QPSQL, QODBC, QSQLITE
  QSqlDatabase& db() { return db_; }

  // True when the connection was open and has since been lost (server gone, connection cut by
  // the statement watch, database file unreachable): every further statement would fail until
  // reopen(). Found after a failed statement on every driver, from the driver's own state
  // where it has one, else by a trivial statement.
  bool lost() const;
  // One new open attempt of the same connection with the same settings. The object stays the
  // same, so pointers to it stay valid. False with Err() set.
  bool reopen();

 private:
  Connection();
  // Opens db_ as set up; false with Err() set. A SQLite file must exist and be a database.
  bool openDatabase();
  void afterOpen();
  // Sets Err() from a failed statement and notes whether it lost the connection.
  void noteFailure(const QSqlError& e);
  // False with Err() set when no statement may run now (closed, or its transaction is over).
  bool readyForStatement();
  QString adaptSql(const QString& sql) const;
  // Runs the statement (prepared with params when bound); false with Err() set on failure.
  bool run(QSqlQuery& q, const QString& sql, const QVariantList* params);
  RecordSet readRows(QSqlQuery& q);
  // Arms the statement watch while it lives (nothing without a watch).
  class Watch;

  QString connStr_;
  QString provider_;
  QString dataSource_;
  QString name_;
  QString sqliteFile_;  // the database file of a SQLite connection
  QSqlDatabase db_;
  int commandTimeoutSec_ = 0;
  bool lost_ = false;
  bool inTransaction_ = false;
  bool transactionInterrupted_ = false;
  std::unique_ptr<StatementWatchdog> watchdog_;  // PostgreSQL with a command time-out
};

// The error of a statement, commit or rollback of a transaction whose connection was lost and
// opened again since the transaction began: nothing of it was written.
extern const QString TransactionInterruptedText;
// The error of a commit whose connection was lost before the server answered: the server may
// or may not have written the change.
extern const QString CommitOutcomeUnknownText;

// Reads one setting of a connection string (case-insensitive name, quotes removed); "" when
// missing.
QString ConnStrValue(const QString& connStr, const QString& name);
// The connection string with every password value replaced by "****", for messages and logs.
QString MaskPassword(const QString& connStr);
