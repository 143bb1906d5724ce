// The SS export run when the head-office connection goes away between two stores, through
// PostgreSQL and through its ODBC driver: one message that names how many stores were written
// and which were not, no further store tried, and a status line that says the run stopped.
// The command line's summary tells the stores written, failed and not attempted apart.
#include <gtest/gtest.h>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "app/console_prompts.h"
#include "common/err.h"
#include "db/adodb.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"
#include "support/throwaway_server.h"

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);

class SSExportConnectionLoss : public ::testing::TestWithParam<Driver> {
 protected:
  void SetUp() override {
    REQUIRE_PG();
    chain = std::make_unique<SSChain>(Backend::PG);
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
    if (GetParam() == Driver::PgOdbc) {
      SetHQConnection(Connection::open(PgOdbcConnStr(chain->db->connStr())));
      ASSERT_NE(HQConnection(), nullptr) << Err().Description.toStdString();
    }
  }
  std::unique_ptr<SSChain> chain;
};

TEST_P(SSExportConnectionLoss, RunStopsAfterOneMessageNamingWrittenAndUnwrittenStores) {
  const QStringList stores{"A01", "B01", "A02", "A01"};
  QStringList statuses;
  const SSExportResult r =
      RunSSExport(chain->ftpRoot(), kUseDate, stores, SSExportOptions(), [&](const QString& text) {
        statuses << text;
        if (text == QStringLiteral("開始轉出B01的MENU")) TerminateHQBackend(chain->db->connStr());
      });

  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.written, QStringList{SSFileName(kUseDate, "A01")});
  EXPECT_EQ(r.failed, QStringList{SSFileName(kUseDate, "B01")});
  EXPECT_EQ(r.notWritten, (QStringList{"B01", "A02", "A01"}));
  EXPECT_EQ(r.notAttempted, (QStringList{"A02", "A01"}));
  EXPECT_TRUE(chain->fileBytes(SSFileName(kUseDate, "B01")).isEmpty());

  // Exactly one question or message: the one naming the counts and the stores.
  ASSERT_EQ(chain->prompts->asked.size(), 1);
  EXPECT_EQ(chain->prompts->asked.front().kind, PromptKind::MessageBox);
  EXPECT_EQ(chain->prompts->lastText(), SSExportStoppedMessage(1, {"B01", "A02", "A01"}));
  EXPECT_TRUE(chain->prompts->lastText().contains("已轉出1家分店"));
  EXPECT_TRUE(chain->prompts->lastText().endsWith("B01,A02,A01"));

  // No later store was started, and the status line does not claim success.
  EXPECT_FALSE(statuses.contains(QStringLiteral("開始轉出A02的MENU")));
  EXPECT_FALSE(statuses.contains(QStringLiteral("轉檔作業完成")));
  EXPECT_EQ(statuses.last(), SSExportStoppedStatus);
}

TEST_P(SSExportConnectionLoss, CommandLineSummaryCountsStoresNotAttemptedApart) {
  const CommandLine cl = ParseCommandLine({"--export-ss", "--stores", "A01,B01,A02", "--date",
                                           kUseDate.toString("yyyy-MM-dd"), "--ftp-root",
                                           chain->ftpRoot()});
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  QStringList out, err;
  const BatchConsole io{[&](const QString& l) {
                          out << l;
                          if (l.startsWith("[2/3]")) TerminateHQBackend(chain->db->connStr());
                        },
                        [&](const QString& l) { err << l; }};
  ConsolePrompts console(io.err);
  EXPECT_EQ(RunBatchExport(cl, io), kBatchFailed);
  ASSERT_FALSE(out.isEmpty());
  EXPECT_TRUE(out.last().startsWith("SS files: 1 of 3 stores written, 1 failed, 1 not attempted, folder "))
      << out.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Drivers, SSExportConnectionLoss, ::testing::Values(Driver::PG, Driver::PgOdbc),
                         DriverParamName);

}  // namespace
