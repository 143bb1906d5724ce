// Every reader of the check reports with its query made to fail: the failure is reported as
// such (false, the reason in Err()), never as "no rows", on both back ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/err.h"
#include "db/adodb.h"
#include "report/bom_check_data.h"
#include "report/kptype_check_data.h"
#include "support/test_env.h"

namespace {

// Each case names a check-report reader, SQL that breaks what it reads, and a lambda that calls
// it; the suite runs every case on both back ends. The test first requires the reader to succeed
// on the fixture menu. It then breaks a table, a column or the connection, clears the error and
// expects false with a non-empty Err().Description. A second suite writes reports to a path that
// already holds a file. It expects the write to fail with the read-failure text, the old content
// untouched and the routine named in the error file.
struct ReadFailureCase {
  const char* name;
  const char* breakSql;  // makes the reader's query fail; "" closes the head-office connection
  std::function<bool()> read;
};

// Some readers appear several times, each time with a different table or column removed, so every
// source they read from gets its own failure.
const ReadFailureCase kCases[] = {
    {"CodesWithoutItemTable", "DROP TABLE MenuItem",
     [] {
       std::vector<QStringList> codes;
       return ReadKPTypeCodes(codes);
     }},
    {"CodesWithoutCodeTable", "DROP TABLE xxCODE",
     [] {
       std::vector<QStringList> codes;
       return ReadKPTypeCodes(codes);
     }},
    {"CodesWithoutConnection", "",
     [] {
       std::vector<QStringList> codes;
       return ReadKPTypeCodes(codes);
     }},
    {"DepartmentItems", "ALTER TABLE MenuItem RENAME COLUMN ItemName TO ItemName2",
     [] {
       std::vector<QStringList> items;
       return ReadKPTypeCheckItems(QStringLiteral("K"), items);
     }},
    {"Category", "DROP TABLE MenuType",
     [] {
       std::optional<BomCheckCategory> category;
       return ReadBomCheckCategory(QStringLiteral("1"), category);
     }},
    {"CategoryItemNames", "DROP TABLE MenuItem",
     [] {
       QStringList names;
       return ReadBomCheckItemNames(QStringLiteral("1"), names);
     }},
    {"Usage", "DROP TABLE MatUsage",
     [] {
       std::vector<BomCheckItem> items;
       return ReadBomCheckItems({QStringLiteral("牛肉麵")}, items);
     }},
    {"MaterialUnit", "DROP TABLE MatList",
     [] {
       std::vector<BomCheckItem> items;
       return ReadBomCheckItems({QStringLiteral("牛肉麵")}, items);
     }},
};

class CheckReportReadFailureTest
    : public ::testing::TestWithParam<std::tuple<Backend, ReadFailureCase>> {};

TEST_P(CheckReportReadFailureTest, AFailedQueryIsAFailureNotAnEmptyResult) {
  const auto& [backend, c] = GetParam();
  REQUIRE_BACKEND(backend);
  TempProgramDir dir;
  // Both fixtures are loaded so that every reader, department or material, has rows before
  // anything is broken.
  TestDb db(backend, QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  ASSERT_TRUE(db.runFixture(QStringLiteral("kptype_check.sql")));
  // Asserting success first means a later false comes from the breakage, not from an empty menu.
  ASSERT_TRUE(c.read()) << "the reader works on the intact menu";
  // An empty breakSql clears the head-office connection instead of running SQL.
  if (QString::fromUtf8(c.breakSql).isEmpty())
    SetHQConnection(nullptr);
  else
    db.exec(QString::fromUtf8(c.breakSql));
  // The error is cleared just before the second read, so the description checked belongs to this
  // read.
  ClearErr();
  EXPECT_FALSE(c.read());
  EXPECT_FALSE(Err().Description.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Db, CheckReportReadFailureTest, ::testing::Combine(BothBackends, ::testing::ValuesIn(kCases)),
    [](const ::testing::TestParamInfo<std::tuple<Backend, ReadFailureCase>>& info) {
      return std::string(BackendName(std::get<0>(info.param))) + "_" +
             std::get<1>(info.param).name;
    });

// The reports written without a window: no file, an existing one left as it was, the reason
// given and the failure in the error file under the report's routine.
class CheckReportWriteFailureTest : public ::testing::TestWithParam<Backend> {};

TEST_P(CheckReportWriteFailureTest, NoFileWhenTheMenuCannotBeRead) {
  REQUIRE_BACKEND(GetParam());
  // Each case pairs the SQL that breaks the menu with the routine name expected in the error file
  // and a call to the writer.
  const struct {
    const char* breakSql;
    const char* routine;
    std::function<bool(const QString&, QString*)> write;
  } cases[] = {
      {"DROP TABLE MenuItem", "WriteKPTypeCheckReport",
       [](const QString& path, QString* error) {
         return WriteKPTypeCheckReport(QStringLiteral("K"), ReportFileKind::Csv, path, error);
       }},
      {"DROP TABLE MenuType", "WriteBomCheckReport",
       [](const QString& path, QString* error) {
         return WriteBomCheckReport(QStringLiteral("1"), ReportFileKind::Csv, path, error);
       }},
      {"DROP TABLE MenuItem", "WriteBomCheckReport",
       [](const QString& path, QString* error) {
         return WriteBomCheckReport(QStringLiteral("1"), ReportFileKind::Csv, path, error);
       }},
      {"DROP TABLE MatList", "WriteBomCheckReport",
       [](const QString& path, QString* error) {
         return WriteBomCheckReport(QStringLiteral("1"), ReportFileKind::Pdf, path, error);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.breakSql);
    // A fresh program folder and database per case, so one case's dropped table cannot affect the
    // next.
    TempProgramDir dir;
    TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    db.exec(QString::fromUtf8(c.breakSql));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("r.out"));
    {
      // Pre-fills the target with "old", so the test can later prove the file was neither replaced
      // nor truncated.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("old");
    }
    QString error;
    EXPECT_FALSE(c.write(path, &error));
    // The returned reason must start with the read-failure text 讀取資料失敗: .
    EXPECT_TRUE(error.startsWith(QStringLiteral("讀取資料失敗: "))) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    // The error file must name the failing routine in the form 處理程序: (routine).
    EXPECT_TRUE(dir.readErr().contains(QStringLiteral("處理程序: (") +
                                       QString::fromUtf8(c.routine) + QStringLiteral(")")))
        << dir.readErr().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Db, CheckReportWriteFailureTest, BothBackends, BackendParamName);

}  // namespace
