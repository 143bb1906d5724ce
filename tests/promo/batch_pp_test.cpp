// --export-pp: the PP file written without a window, its summary line and exit code.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "promo/pp_file.h"
#include "support/test_env.h"
#include "support/batch_line.h"

namespace {

class BatchPPTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Each run gets its own program folder and database for the backend under test. The output
  // folder must exist, since the tests write into it.
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    ASSERT_TRUE(out.isValid());
  }
  int Run(const QStringList& args) { return RunBatchLine(args, stdoutLines, stderrLines); }
  // The promotion runs from 0000/00/00 to 9999/99/99 with an empty StoreID, so it is in force on
  // the current date, which the file name uses.
  void AddOpenPromo() {
    db->exec("INSERT INTO PROMOL2 (PromoName, PDateB, PDateE, MatchItem, MatchQty, PriceCode, StoreID) "
             "VALUES ('全店', '0000/00/00', '9999/99/99', '紅茶', 1, '5', '')");
  }
  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
  QTemporaryDir out;
  QStringList stdoutLines, stderrLines;
};

}  // namespace

// --export-pp accepts --folder but not --stores, and it cannot be combined with a second export.
TEST(BatchPPCommandLine, ExportPPTakesAFolderOnly) {
  const CommandLine cl = ParseCommandLine({"--export-pp", "--folder", "/tmp/pp"});
  EXPECT_TRUE(cl.error.isEmpty());
  EXPECT_EQ(cl.exportKind, BatchExport::PP);
  EXPECT_EQ(cl.folder, QStringLiteral("/tmp/pp"));
  EXPECT_EQ(ParseCommandLine({"--export-pp", "--stores", "A01"}).error,
            QStringLiteral("--stores is not an option of --export-pp"));
  EXPECT_FALSE(ParseCommandLine({"--export-pp", "--export-ss"}).error.isEmpty());
  EXPECT_TRUE(CommandLineHelp().contains("--export-pp"));
}

TEST_P(BatchPPTest, WritesThePPFileWithASummaryLine) {
  AddOpenPromo();
  // The expected path uses today's date, the same as the run.
  const QString path = QDir(out.path()).filePath(PPFileName(QDate::currentDate()));
  EXPECT_EQ(Run({"--export-pp", "--folder", out.path()}), kBatchOk) << stderrLines.join('\n').toStdString();
  EXPECT_TRUE(QFile::exists(path));
  ASSERT_FALSE(stdoutLines.isEmpty());
  // The last output line gives the promotion count and the written path with native separators.
  EXPECT_EQ(stdoutLines.last(),
            QStringLiteral("PP file: 1 promotions written to ") + QDir::toNativeSeparators(path));
}

TEST_P(BatchPPTest, TheFolderOfTheSettingServesWithoutFolder) {
  AddOpenPromo();
  // Without --folder, the run writes to the folder saved in the PPOut setting.
  SavePPOutSetting(out.path());
  EXPECT_EQ(Run({"--export-pp"}), kBatchOk);
  EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath(PPFileName(QDate::currentDate()))));
}

TEST_P(BatchPPTest, NothingWrittenEndsWithAFailure) {
  // An empty promotion table fails the run with one error line and leaves the folder empty.
  EXPECT_EQ(Run({"--export-pp", "--folder", out.path()}), kBatchFailed);
  EXPECT_EQ(stderrLines, QStringList{QStringLiteral("沒有促銷資料")});
  EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());

  // The next two runs check a folder that does not exist, then no --folder and no setting; the
  // error names the PPOut setting.
  EXPECT_EQ(Run({"--export-pp", "--folder", out.path() + "/missing"}), kBatchFailed);
  EXPECT_TRUE(stderrLines.value(0).startsWith("the folder does not exist: "));
  EXPECT_EQ(Run({"--export-pp"}), kBatchFailed);
  EXPECT_TRUE(stderrLines.value(0).contains("PPOut"));
}

TEST_P(BatchPPTest, APromotionThatWouldShiftTheStoresFieldsFailsTheRunNamingIt) {
  AddOpenPromo();
  // A comma in the name would shift the fields of the line after it. The run fails, the error
  // names the promotion, and no file is written.
  db->exec("UPDATE PROMOL2 SET PromoName = '買一,送一'");
  EXPECT_EQ(Run({"--export-pp", "--folder", out.path()}), kBatchFailed);
  EXPECT_EQ(stderrLines.value(0), QStringLiteral("促銷資料轉出錯誤"));
  EXPECT_TRUE(stderrLines.join('\n').contains(QStringLiteral("促銷「買一,送一」的促銷名稱含有逗號")))
      << stderrLines.join('\n').toStdString();
  EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, BatchPPTest, BothBackends, BackendParamName);
