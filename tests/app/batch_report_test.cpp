// Check reports of a run without a window: the file written through the composing code of the
// preview, the result on stdout, the reason of a failure on stderr and the exit code.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/batch_export.h"
#include "support/batch_line.h"
#include "support/test_env.h"

namespace {

// Run appends each run's stdout and stderr lines to out and err, so a test can compare the whole
// session; tests clear them between cases where each case is judged on its own.
class BatchReportTest : public ::testing::TestWithParam<Backend> {
 protected:
  // The lines of the runs so far.
  int Run(const QStringList& args) {
    QStringList runOut, runErr;
    const int rc = RunBatchLine(args, runOut, runErr);
    out << runOut;
    err << runErr;
    return rc;
  }
  QStringList out;
  QStringList err;
};

// An unreadable file gives empty bytes, so the content checks fail instead of aborting.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each format is checked by its first bytes (a PDF header, the PK of an xlsx zip) or for a known
// CSV line, and stdout gets one "written:" line per file, in run order.
TEST_P(BatchReportTest, WritesTheChosenReportAndFile) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("k.pdf"));
  EXPECT_EQ(Run({"--report", "kptype", "--kptype", "K", "--pdf", pdf}), kBatchOk);
  EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF"));
  const QString csv = folder.filePath(QStringLiteral("b.csv"));
  EXPECT_EQ(Run({"--report", "bom", "--category", "1", "--csv", csv}), kBatchOk);
  EXPECT_TRUE(QString::fromUtf8(FileBytes(csv)).contains(QStringLiteral("  麵條,份,1,1.5,2\r\n")));
  const QString xlsx = folder.filePath(QStringLiteral("b.xlsx"));
  EXPECT_EQ(Run({"--report", "bom", "--category", "1", "--xlsx", xlsx}), kBatchOk);
  EXPECT_TRUE(FileBytes(xlsx).startsWith("PK"));
  EXPECT_EQ(out, (QStringList{"written: " + pdf, "written: " + csv, "written: " + xlsx}));
  EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();
}

// err is cleared for each case but out is not, so the final isEmpty proves that no failing case
// wrote a result line. The last case, a folder that does not exist, has an empty reason;
// contains("") always holds, so only the prefix is checked for it.
TEST_P(BatchReportTest, NothingToShowOrNoFileIsAFailureWithItsReason) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("r.pdf"));
  const struct {
    QStringList args;
    const char* reason;
  } cases[] = {
      {{"--report", "kptype", "--kptype", "Q", "--pdf", path}, "沒有部門代碼為 Q 的品項"},
      {{"--report", "bom", "--category", "5", "--pdf", path}, "請先設定品項"},
      {{"--report", "bom", "--category", "9", "--pdf", path}, "沒有類別 9"},
      {{"--report", "bom", "--category", "1", "--pdf", folder.filePath("no/such/r.pdf")}, ""},
  };
  for (const auto& k : cases) {
    err.clear();
    EXPECT_EQ(Run(k.args), kBatchFailed) << k.args.join(' ').toStdString();
    ASSERT_EQ(err.size(), 1) << k.args.join(' ').toStdString();
    EXPECT_TRUE(err.front().startsWith(QStringLiteral("the report was not written: ")));
    EXPECT_TRUE(err.front().contains(QString::fromUtf8(k.reason))) << err.front().toStdString();
  }
  EXPECT_TRUE(out.isEmpty());
  // The first three cases share this path, and none of them created it.
  EXPECT_FALSE(QFile::exists(path));
}

TEST_P(BatchReportTest, AMenuThatCannotBeReadWritesNoFileAndExitsOne) {
  REQUIRE_BACKEND(GetParam());
  const struct {
    const char* breakSql;
    QStringList args;
  } cases[] = {
      {"DROP TABLE MenuItem", {"--report", "kptype", "--kptype", "K"}},
      {"DROP TABLE MatUsage", {"--report", "bom", "--category", "1"}},
      {"DROP TABLE MatList", {"--report", "bom", "--category", "1"}},
      {"DROP TABLE MenuType", {"--report", "bom", "--category", "1"}},
  };
  // Each case gets a fresh directory and database, because the statement below breaks a table for
  // the rest of that run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.breakSql);
    TempProgramDir dir;
    TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    db.exec(QString::fromUtf8(c.breakSql));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("r.csv"));
    out.clear();
    err.clear();
    // c is const, so the arguments are copied before the file option is appended.
    EXPECT_EQ(Run(QStringList(c.args) << "--csv" << path), kBatchFailed);
    EXPECT_TRUE(out.isEmpty()) << out.join('\n').toStdString();
    ASSERT_EQ(err.size(), 1) << err.join('\n').toStdString();
    EXPECT_TRUE(err.front().startsWith(QStringLiteral("the report was not written: 讀取資料失敗: ")))
        << err.front().toStdString();
    EXPECT_FALSE(QFile::exists(path));
  }
}

// Every test runs once for each backend in BothBackends.
INSTANTIATE_TEST_SUITE_P(Db, BatchReportTest, BothBackends, BackendParamName);

}  // namespace
