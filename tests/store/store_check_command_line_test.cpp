// zrx0103 --store-check (--stores ...|--all-stores) (--csv|--xlsx) FILE on the chain of
// store_check.sql: the file the tab's 存入csv檔 saves after its check, the options and the
// refusals.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "store/store_check_page.h"
#include "store_check_fixture.h"
#include "support/batch_line.h"

namespace {

// Reads a whole file, or gives an empty array when the file cannot be opened, so a file that was
// never written compares as empty.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds to the store chain a temporary output folder and the stdout and stderr lines captured from
// each batch run.
class StoreCheckCommandLine : public StoreChainTest {
 protected:
  void SetUp() override {
    StoreChainTest::SetUp();
    // Stops here when the base setup skipped this back end or failed fatally, so no output folder
    // is checked on a half-built chain.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(out.isValid());
  }
  // Runs one batch command line, fills both line lists and returns its exit code, which the tests
  // compare with kBatchOk or kBatchFailed.
  int Run(const QStringList& args) { return RunBatchLine(args, stdoutLines, stderrLines); }

  QTemporaryDir out;
  QStringList stdoutLines, stderrLines;
};

}  // namespace

// Parsing only, with no database: "S2,S1" keeps the order given, and the relative "c.xlsx" is
// resolved against the folder "/o" passed as the second argument.
TEST(StoreCheckOptions, NeedStoresAndOneFile) {
  const CommandLine cl = ParseCommandLine({"--store-check", "--stores", "S2,S1", "--xlsx", "c.xlsx"}, "/o");
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  EXPECT_EQ(cl.exportKind, BatchExport::StoreCheck);
  EXPECT_EQ(cl.stores, (QStringList{"S2", "S1"}));
  EXPECT_EQ(cl.reportFileKind, ReportFileKind::Xlsx);
  EXPECT_EQ(cl.reportFile, "/o/c.xlsx");
  const struct {
    QStringList args;
    const char* error;
  } bad[] = {
      {{"--store-check", "--all-stores"}, "--store-check needs the file to write: --csv or --xlsx FILE"},
      {{"--store-check", "--csv", "a.csv"}, "--store-check needs --stores or --all-stores"},
      {{"--store-check", "--all-stores", "--pdf", "a.pdf"}, "--pdf is not an option of --store-check"},
      {{"--store-check", "--all-stores", "--csv", "a", "--xlsx", "b"}, "writes one file"},
  };
  // Each refused combination must yield an error that contains the expected text; a longer message
  // still passes.
  for (const auto& b : bad)
    EXPECT_TRUE(ParseCommandLine(b.args).error.contains(QString::fromUtf8(b.error)))
        << ParseCommandLine(b.args).error.toStdString();
  EXPECT_TRUE(CommandLineHelp().contains("--store-check"));
}

TEST_P(StoreCheckCommandLine, WritesTheFileTheTabSavesAfterItsCheck) {
  // The tab: 全部分店檢查, then 存入csv檔.
  StoreCheckPage page(elaMsg.get());
  page.fgStore = fgStore.get();
  page.SetupGrid();
  ASSERT_TRUE(page.FillItems());
  page.cmdListAllStore->click();
  const QString byTab = out.filePath("tab.csv");
  // The save dialog is scripted to accept and hand back the tab's path, so the click writes there
  // with no real dialog.
  prompts->answer(true, byTab);
  page.cmdSaveListCSV->click();
  ASSERT_FALSE(Bytes(byTab).isEmpty());

  const QString csv = out.filePath("line.csv");
  EXPECT_EQ(Run({"--store-check", "--all-stores", "--csv", csv}), kBatchOk) << stderrLines.join('\n').toStdString();
  EXPECT_TRUE(stderrLines.isEmpty()) << stderrLines.join('\n').toStdString();
  // The command line must write byte for byte what the tab saved after the same check.
  EXPECT_EQ(Bytes(csv), Bytes(byTab));
  EXPECT_TRUE(stdoutLines.last().startsWith("store check: 3 stores, ")) << stdoutLines.last().toStdString();

  const QString xlsx = out.filePath("check.xlsx");
  // The lower-case "s2" is accepted as a store.
  EXPECT_EQ(Run({"--store-check", "--stores", "s2", "--xlsx", xlsx}), kBatchOk) << stderrLines.join('\n').toStdString();
  // An xlsx file is a zip container, so its first four bytes are the zip local-file signature.
  EXPECT_TRUE(Bytes(xlsx).startsWith("PK\x03\x04"));
}

TEST_P(StoreCheckCommandLine, StoresOutsideTheListAndUnwritableFilesFail) {
  const QString csv = out.filePath("c.csv");
  // One unknown store fails the whole run before any file is written, and only that store is
  // reported.
  EXPECT_EQ(Run({"--store-check", "--stores", "S1,X9", "--csv", csv}), kBatchFailed);
  EXPECT_EQ(stderrLines, QStringList{"not in the store list: X9"});  // zone XXX: closed
  EXPECT_FALSE(QFile::exists(csv));
  // A folder that does not exist makes the write fail; the error line begins with a fixed prefix.
  EXPECT_EQ(Run({"--store-check", "--stores", "S1", "--csv", out.filePath("missing/c.csv")}), kBatchFailed);
  EXPECT_TRUE(stderrLines.value(0).startsWith("the file was not written: ")) << stderrLines.value(0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, StoreCheckCommandLine, BothBackends, BackendParamName);
