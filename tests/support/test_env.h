#pragma once
// What every test executable shares: the QApplication, the PostgreSQL server started by the
// test command, throwaway databases, a temporary program folder and scripted prompts.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "common/app_settings.h"
#include "db/connection.h"

enum class Backend { PG, SQLite };
inline const char* BackendName(Backend b) { return b == Backend::PG ? "PG" : "SQLite"; }
inline void PrintTo(Backend b, std::ostream* os) { *os << BackendName(b); }

// Connection string of the PostgreSQL server of the test command (catalogue "postgres"),
// "" when none was started.
QString PgServerConnStr();
// The same server with another catalogue.
QString PgConnStrFor(const QString& catalog);

// Skips the test when no server runs, or fails it when the test command demands one.
#define REQUIRE_PG()                                                               \
  do {                                                                             \
    if (PgServerConnStr().isEmpty()) {                                             \
      if (qEnvironmentVariableIsSet("ZRX_REQUIRE_PG")) FAIL() << "no PostgreSQL";  \
      GTEST_SKIP() << "no PostgreSQL server (run the README's test command)";      \
    }                                                                              \
  } while (0)

// A temporary program folder laid out as installed: <tmp>/bin (program folder), <tmp>/DAT,
// <tmp>/LOG. App() is reset to its defaults and pointed at these folders, and the per-user
// settings store at <tmp>/settings.ini; both restored on exit.
class TempProgramDir {
 public:
  TempProgramDir();
  ~TempProgramDir();
  QString root() const { return dir_.path(); }
  QString bin() const;
  QString dat() const;
  QString log() const;
  // Writes DAT/IDPARAM.INI with section PARAM and the given lines ("Key=Value").
  void writeIni(const QStringList& lines) const;
  QString readLog() const;  // LOG/ZRX0103.LOG as UTF-8
  QString readErr() const;  // LOG/ZRX0103.ERR as UTF-8

 private:
  QTemporaryDir dir_;
  AppSettings saved_;
  QString savedStore_;
};

// A throwaway head-office database with the tables of the wider system (sql/postgresql/
// head_office.sql) and optionally a fixture script from tests/fixtures. It becomes the
// HQConnection with the dialect values set; dropped at the end.
class TestDb {
 public:
  explicit TestDb(Backend backend, const QString& fixture = QString(), bool withTables = true);
  ~TestDb();
  bool ok() const { return ok_; }
  QString error() const { return error_; }
  Backend backend() const { return backend_; }
  QString connStr() const { return connStr_; }
  QString catalog() const { return catalog_; }
  Connection& conn();
  // Runs a statement or query on the database (fails the test on error).
  long long exec(const QString& sql);
  QString scalar(const QString& sql);  // first field of the first row, "" when none
  int count(const QString& sql);       // numeric value of scalar()
  bool runFixture(const QString& fixture);

 private:
  Backend backend_;
  bool ok_ = false;
  QString error_;
  QString connStr_;
  QString catalog_;
  QString sqliteFile_;
  std::unique_ptr<QTemporaryDir> sqliteDir_;
};

QString FixturePath(const QString& name);
// A file of the source tree the tests were built from, e.g. "scripts/pg-server.sh".
QString SourceTreePath(const QString& name);
QString SqlDialectDir(Backend b);  // the built-in sql/postgresql for both back ends

// Parameterised tests over both back ends: INSTANTIATE_TEST_SUITE_P(Db, Suite, BothBackends, BackendParamName)
inline const auto BothBackends = ::testing::Values(Backend::PG, Backend::SQLite);
inline std::string BackendParamName(const ::testing::TestParamInfo<Backend>& info) {
  return BackendName(info.param);
}
#define REQUIRE_BACKEND(b) \
  do {                     \
    if ((b) == Backend::PG) REQUIRE_PG(); \
  } while (0)
