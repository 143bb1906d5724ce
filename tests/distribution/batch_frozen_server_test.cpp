// A command-line SS export whose database server stops answering in the middle of the run (its
// processes frozen with SIGSTOP): the statement watch of the connection cuts the connection after
// the configured statement time-out, and the run ends with its message and a non-zero exit
// instead of waiting for ever. The server is a throwaway cluster of this test's own, continued
// and stopped at the end whatever happens.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "app/console_prompts.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "distribution/ss_export.h"
#include "support/test_env.h"

namespace {

// A port no one listens on now, as the system hands it out.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

// A PostgreSQL cluster of scripts/pg-server.sh that lives as long as this object.
class ThrowawayServer {
 public:
  ThrowawayServer()
      : dir_(QStringLiteral("/tmp/zrx-frozen-%1").arg(QCoreApplication::applicationPid())),
        port_(FreePort()) {
    started_ = Script({QStringLiteral("start"), dir_, QString::number(port_)});
  }
  ~ThrowawayServer() {
    freeze(false);
    Script({QStringLiteral("stop"), dir_});
  }
  bool started() const { return started_; }
  QString connStr() const {
    return QStringLiteral("Provider=PostgreSQL;Data Source=127.0.0.1;Port=%1;User ID=postgres;"
                          "Password=;Initial Catalog=postgres")
        .arg(port_);
  }
  // Stops (SIGSTOP) or continues (SIGCONT) the postmaster and every server process.
  void freeze(bool on) {
    QFile pidFile(dir_ + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) return;
    const QByteArray postmaster = pidFile.readLine().trimmed();
    QList<QByteArray> pids{postmaster};
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(QString::fromLatin1(postmaster)));
    if (children.open(QIODevice::ReadOnly))
      pids += children.readAll().simplified().split(' ');
    for (const QByteArray& pid : pids)
      if (pid.toInt() > 0) ::kill(pid.toInt(), on ? SIGSTOP : SIGCONT);
    frozen_ = on;
  }

 private:
  bool Script(const QStringList& args) {
    const QString script = SourceTreePath(QStringLiteral("scripts/pg-server.sh"));
    return QProcess::execute(QStringLiteral("bash"), QStringList{script} + args) == 0;
  }

  QString dir_;
  int port_;
  bool started_ = false;
  bool frozen_ = false;
};

// Restores an environment variable when it goes out of scope.
struct EnvRestore {
  QByteArray name, value;
  ~EnvRestore() { qputenv(name.constData(), value); }
};

TEST(BatchFrozenServer, ExportEndsWithNonZeroExitWithinTheStatementTimeout) {
  REQUIRE_PG();  // the machine has PostgreSQL
  qputenv("ZRX_NO_PAUSE", "1");
  ThrowawayServer server;
  ASSERT_TRUE(server.started());
  TempProgramDir dir;
  // A short statement time-out for the test: the watch cuts after 1 + 2 seconds.
  dir.writeIni({"ConnectTimeout=2", "StatementTimeout=1"});

  EnvRestore env{"ZRX_TEST_PG", qgetenv("ZRX_TEST_PG")};
  qputenv("ZRX_TEST_PG", server.connStr().toUtf8());
  TestDb db(Backend::PG, QStringLiteral("app_menu.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  RunMenuSchemaUpgrade(false);
  // The head-office connection as the program opens it, with the limits of the INI file.
  SetHQConnection(ConnectADO(db.connStr()));
  ASSERT_TRUE(HQConnection());
  // Continue the server before the test database is dropped, whatever happened.
  struct Thaw {
    ThrowawayServer& s;
    ~Thaw() { s.freeze(false); }
  } thaw{server};

  QTemporaryDir ftp;
  const CommandLine cl = ParseCommandLine(
      {"--export-ss", "--stores", "A01,A02", "--date",
       QDate::currentDate().addDays(1).toString("yyyy-MM-dd"), "--ftp-root", ftp.path()});
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  QStringList out, err;
  BatchConsole io{[&](const QString& l) {
                    out << l;
                    // The first store has begun: the server stops answering.
                    if (l.startsWith("[1/2]")) server.freeze(true);
                  },
                  [&](const QString& l) { err << l; }};
  ConsolePrompts console(io.err);
  QElapsedTimer clock;
  clock.start();
  const int rc = RunBatchExport(cl, io);
  const qint64 elapsed = clock.elapsed();

  EXPECT_EQ(rc, kBatchFailed);
  EXPECT_TRUE(out.contains(QStringLiteral("[1/2] 開始轉出A01的MENU"))) << out.join('\n').toStdString();
  EXPECT_TRUE(err.join('\n').contains(SSExportStoppedMessage(0, {"A01", "A02"}).split("\r\n").last()))
      << err.join('\n').toStdString();
  // Statement time-out plus the watch's grace, well short of the default limits.
  EXPECT_LT(elapsed, 60000);
  SetHQConnection(nullptr);
}

}  // namespace
