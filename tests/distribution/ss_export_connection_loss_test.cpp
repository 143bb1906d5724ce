// The SS export run when the head-office connection goes away between two stores: one message
// that names how many stores were written and which were not, no further store tried, and a
// status line that says the run stopped.
#include <gtest/gtest.h>

#include "db/adodb.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);

// Ends the server process of the head-office connection from a second connection.
void TerminateHQBackend(const QString& connStr) {
  const QString pid = HQConnection()->query("SELECT pg_backend_pid()").text(0);
  auto admin = Connection::open(connStr);
  ASSERT_TRUE(admin);
  ASSERT_EQ(admin->query("SELECT pg_terminate_backend(" + pid + ")").text(0).toLower(), "true");
}

TEST(SSExportConnectionLoss, RunStopsAfterOneMessageNamingWrittenAndUnwrittenStores) {
  REQUIRE_PG();
  SSChain chain(Backend::PG);
  ASSERT_TRUE(chain.ok()) << chain.error().toStdString();
  const QStringList stores{"A01", "B01", "A02", "A01"};
  QStringList statuses;
  const SSExportResult r =
      RunSSExport(chain.ftpRoot(), kUseDate, stores, SSExportOptions(), [&](const QString& text) {
        statuses << text;
        if (text == QStringLiteral("開始轉出B01的MENU")) TerminateHQBackend(chain.db->connStr());
      });

  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.written, QStringList{SSFileName(kUseDate, "A01")});
  EXPECT_EQ(r.notWritten, (QStringList{"B01", "A02", "A01"}));
  EXPECT_TRUE(chain.fileBytes(SSFileName(kUseDate, "B01")).isEmpty());

  // Exactly one question or message: the one naming the counts and the stores.
  ASSERT_EQ(chain.prompts->asked.size(), 1);
  EXPECT_EQ(chain.prompts->asked.front().kind, PromptKind::MessageBox);
  EXPECT_EQ(chain.prompts->lastText(), SSExportStoppedMessage(1, {"B01", "A02", "A01"}));
  EXPECT_TRUE(chain.prompts->lastText().contains("已轉出1家分店"));
  EXPECT_TRUE(chain.prompts->lastText().endsWith("B01,A02,A01"));

  // No later store was started, and the status line does not claim success.
  EXPECT_FALSE(statuses.contains(QStringLiteral("開始轉出A02的MENU")));
  EXPECT_FALSE(statuses.contains(QStringLiteral("轉檔作業完成")));
  EXPECT_EQ(statuses.last(), SSExportStoppedStatus);
}

}  // namespace
