// A command-line SS export whose database server stops answering in the middle of the run (its
// processes frozen with SIGSTOP): the statement watch of the connection cuts the connection after
// the configured statement time-out, and the run ends with its message and a non-zero exit
// instead of waiting for ever. The server is a throwaway cluster of this test's own, continued
// and stopped at the end whatever happens.
#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "app/console_prompts.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "distribution/ss_export.h"
#include "support/test_env.h"
#include "support/throwaway_server.h"

namespace {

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
