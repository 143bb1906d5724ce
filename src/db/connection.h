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

 private:
  Connection() = default;
  QString adaptSql(const QString& sql) const;
  // Runs the statement (prepared with params when bound); false with Err() set on failure.
  bool run(QSqlQuery& q, const QString& sql, const QVariantList* params);
  RecordSet readRows(QSqlQuery& q);

  QString connStr_;
  QString provider_;
  QString dataSource_;
  QString name_;
  QSqlDatabase db_;
};

// Reads one setting of a connection string (case-insensitive name, quotes removed); "" when
// missing.
QString ConnStrValue(const QString& connStr, const QString& name);
// The connection string with every password value replaced by "****", for messages and logs.
QString MaskPassword(const QString& connStr);
