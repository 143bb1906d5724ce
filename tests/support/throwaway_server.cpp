/*
 * Runs a private PostgreSQL cluster through scripts/pg-server.sh: the constructor picks a port and
 * starts it in a folder under /tmp named after the process and a counter, and the destructor
 * continues any frozen processes before stopping it. freeze signals the postmaster and its child
 * processes found through /proc, halt and resume stop and restart the cluster, and addPasswordRole
 * adds a login that needs a SCRAM password. It also turns connection strings into ODBC ones and
 * can end the head-office connection's server process.
 */
#include "support/throwaway_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <csignal>

#include "common/err.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "support/test_env.h"

namespace {

bool PortFree(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(quint16(port));
  // Whether a bind to this loopback port succeeds now; the socket is closed at once, so the port
  // may be taken again before the server starts.
  const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return free;
}

// A port no one listens on now, as the system hands it out.
int SystemPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  // Binding to port 0 lets the system choose; getsockname reads the port it chose, and 0 is
  // returned if either call fails.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

int ChoosePort() {
  const QStringList range = qEnvironmentVariable("ZRX_SPARE_PG_PORTS").split(QLatin1Char('-'));
  // With e.g. "45150-45159" the ports are tried in order and the first free one is taken; a
  // malformed or fully taken range falls back to a system port.
  if (range.size() == 2)
    for (int p = range[0].toInt(); p > 0 && p <= range[1].toInt(); ++p)
      if (PortFree(p)) return p;
  return SystemPort();
}

}  // namespace

ThrowawayServer::ThrowawayServer() : port_(ChoosePort()) {
  static int count = 0;
  // The counter keeps the folders of several servers in one process apart.
  dir_ = QStringLiteral("/tmp/zrx-throwaway-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
  started_ = script({QStringLiteral("start"), dir_, QString::number(port_)});
}

ThrowawayServer::~ThrowawayServer() {
  // Stopped processes are continued first so the stop script can shut them down.
  freeze(false);
  script({QStringLiteral("stop"), dir_});
}

bool ThrowawayServer::script(const QStringList& args) const {
  const QString path = SourceTreePath(QStringLiteral("scripts/pg-server.sh"));
  // Success is an exit code of 0 from bash running the script; a crash or a failure to start gives
  // another value.
  return QProcess::execute(QStringLiteral("bash"), QStringList{path} + args) == 0;
}

QString ThrowawayServer::connStr(const QString& catalog) const {
  return QStringLiteral("Provider=PostgreSQL;Data Source=127.0.0.1;Port=%1;User ID=postgres;"
                        "Password=;Initial Catalog=%2")
      .arg(port_)
      .arg(catalog);
}

void ThrowawayServer::freeze(bool on) {
  QFile pidFile(dir_ + QStringLiteral("/data/postmaster.pid"));
  if (!pidFile.open(QIODevice::ReadOnly)) return;
  // The first line of postmaster.pid is the postmaster's process id.
  const QByteArray postmaster = pidFile.readLine().trimmed();
  QList<QByteArray> pids{postmaster};
  // Linux lists the direct children, the server processes, in /proc/<pid>/task/<pid>/children; if
  // that cannot be read, only the postmaster is signalled.
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(QString::fromLatin1(postmaster)));
  if (children.open(QIODevice::ReadOnly)) pids += children.readAll().simplified().split(' ');
  for (const QByteArray& pid : pids)
    if (pid.toInt() > 0) ::kill(pid.toInt(), on ? SIGSTOP : SIGCONT);
}

bool ThrowawayServer::halt() { return script({QStringLiteral("halt"), dir_}); }

bool ThrowawayServer::resume() {
  return script({QStringLiteral("resume"), dir_, QString::number(port_)});
}

bool ThrowawayServer::addPasswordRole(const QString& role, const QString& password) {
  auto admin = Connection::open(connStr());
  if (!admin) return false;
  if (admin->exec(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN SUPERUSER PASSWORD ") +
                  QuoteStr(password)) < 0)
    return false;
  // The role's line goes before the cluster's "trust" lines, which would let it in without.
  QFile hba(dir_ + QStringLiteral("/data/pg_hba.conf"));
  if (!hba.open(QIODevice::ReadOnly)) return false;
  const QByteArray rest = hba.readAll();
  hba.close();
  if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  hba.write("host all " + role.toUtf8() + " 127.0.0.1/32 scram-sha-256\n" + rest);
  hba.close();
  // pg_reload_conf makes the server reread pg_hba.conf; success here means only that the query
  // ran.
  RecordSet reload = admin->query(QStringLiteral("SELECT pg_reload_conf()"));
  return reload.isOpen();
}

QString PgOdbcConnStr(const QString& pg) {
  // Each value is taken from the PostgreSQL string by key, e.g. Data Source becomes Server and
  // Initial Catalog becomes Database.
  return QStringLiteral("Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=%1;Port=%2;"
                        "Database=%3;UID=%4;PWD=%5")
      .arg(ConnStrValue(pg, QStringLiteral("Data Source")), ConnStrValue(pg, QStringLiteral("Port")),
           ConnStrValue(pg, QStringLiteral("Initial Catalog")),
           ConnStrValue(pg, QStringLiteral("User ID")), ConnStrValue(pg, QStringLiteral("Password")));
}

const char* DriverName(Driver d) {
  return d == Driver::PG ? "PG" : d == Driver::PgOdbc ? "PgOdbc" : "SQLite";
}

std::string DriverParamName(const ::testing::TestParamInfo<Driver>& info) {
  return DriverName(info.param);
}

void TerminateHQBackend(const QString& adminConnStr) {
  // pg_backend_pid on the HQConnection gives the id of the server process serving it.
  const QString pid = HQConnection()->query("SELECT pg_backend_pid()").text(0);
  ASSERT_FALSE(pid.isEmpty());
  auto admin = Connection::open(adminConnStr);
  ASSERT_TRUE(admin);
  // (waiting until the server process has ended)
  ASSERT_EQ(admin->query("SELECT pg_terminate_backend(" + pid + ", 10000)").text(0).toLower(), "true");
}
