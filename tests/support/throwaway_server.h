#pragma once
// A PostgreSQL cluster of the test's own (scripts/pg-server.sh) for what the shared test server
// must not go through: frozen (SIGSTOP), stopped and started again, or asking for a password.
// Continued and removed when the object goes. The port is a free one the system hands out, or
// the first free one of ZRX_SPARE_PG_PORTS ("45150-45159") when that is set.
#include <gtest/gtest.h>

#include <QString>
#include <string>

class ThrowawayServer {
 public:
  ThrowawayServer();
  ~ThrowawayServer();
  ThrowawayServer(const ThrowawayServer&) = delete;
  ThrowawayServer& operator=(const ThrowawayServer&) = delete;

  bool started() const { return started_; }
  int port() const { return port_; }
  // Connection strings of the superuser (no password) to a catalogue of this server.
  QString connStr(const QString& catalog = QStringLiteral("postgres")) const;
  // Stops (SIGSTOP) or continues (SIGCONT) the postmaster and every server process.
  void freeze(bool on);
  // Stops the server, keeping its cluster; resume() starts it again on the same port.
  bool halt();
  bool resume();
  // A login role whose connections from 127.0.0.1 must give this password (SCRAM).
  bool addPasswordRole(const QString& role, const QString& password);

 private:
  bool script(const QStringList& args) const;

  QString dir_;
  int port_ = 0;
  bool started_ = false;
};

// The PostgreSQL connection string pg (Provider=PostgreSQL) as a connection through the
// PostgreSQL ODBC driver to the same server, catalogue and user.
QString PgOdbcConnStr(const QString& pg);

// The drivers a head-office connection can go through, for tests run over each of them.
enum class Driver { PG, PgOdbc, SQLite };
const char* DriverName(Driver d);
std::string DriverParamName(const ::testing::TestParamInfo<Driver>& info);

// Ends the server process of the head-office connection from a second connection opened with
// adminConnStr, and waits until it has ended.
void TerminateHQBackend(const QString& adminConnStr);
