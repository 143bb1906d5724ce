// The price-change files on the command line: the options, and one run of each without a
// window on the menu of pc_files.sql (result on stdout, failures on stderr, the exit code).
#include <QDir>
#include <QFileInfo>

#include "app/batch_export.h"
#include "app/batch_price_change.h"
#include "app/command_line.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "pc_file_fixture.h"
#include "pricechange/pc_file_writer.h"
#include "support/batch_line.h"

// Dates may be written with "-" or "/". A relative --folder or load file is resolved against the
// start folder given as the second argument.
TEST(PCFileCommandLineTest, OptionsOfThePriceChangeFiles) {
  {
    const CommandLine cl = ParseCommandLine(
        {"--gen-pc", "2024-05-01", "--end", "2024/05/31", "--folder", "pc", "--dev"}, "/srv/start");
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::GenPC);
    EXPECT_EQ(cl.pcBegin, QDate(2024, 5, 1));
    EXPECT_EQ(cl.pcEnd, QDate(2024, 5, 31));
    EXPECT_EQ(cl.folder, "/srv/start/pc");
    EXPECT_TRUE(cl.dev);
  }
  {
    // Without --end the batch is open-ended, and an empty folder leaves the choice of folder to
    // the run.
    const CommandLine cl = ParseCommandLine({"--gen-pc", "2024-05-01"});
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_FALSE(cl.pcEnd.isValid());
    EXPECT_TRUE(cl.folder.isEmpty());
  }
  {
    const CommandLine cl = ParseCommandLine({"--load-pc", "in/PC20240501.txt"}, "/srv/start");
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::LoadPC);
    EXPECT_EQ(cl.loadFile, "/srv/start/in/PC20240501.txt");
  }
  {
    // An absolute load path is kept unchanged.
    const CommandLine cl = ParseCommandLine({"--load-tc", "/x/TC20240501.txt"});
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    EXPECT_EQ(cl.exportKind, BatchExport::LoadTC);
    EXPECT_EQ(cl.loadFile, "/x/TC20240501.txt");
  }
  struct Bad {
    QStringList args;
    const char* error;
  };
  // Each bad line is checked for a part of its error text, so the full message may say more.
  const QList<Bad> bad{
      {{"--gen-pc"}, "請先指定變價日期"},
      {{"--gen-pc", ""}, "請先指定變價日期"},
      {{"--gen-pc", "2024-13-01"}, "--gen-pc needs a date"},
      {{"--gen-pc", "2024-05-01", "--end", "2024-04-01"}, "--end cannot be before"},
      {{"--end", "2024-05-31"}, "--end belongs to --gen-pc"},
      {{"--load-pc"}, "--load-pc needs a file"},
      {{"--load-pc", "a.txt", "--load-tc", "b.txt"}, "choose one export"},
      {{"--load-tc", "a.txt", "--folder", "/x"}, "--folder is not an option of --load-tc"},
      {{"--gen-pc", "2024-05-01", "--stores", "A01"}, "--stores is not an option of --gen-pc"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.args.join(' ').toStdString());
    EXPECT_TRUE(ParseCommandLine(b.args).error.contains(QString::fromUtf8(b.error)))
        << ParseCommandLine(b.args).error.toStdString();
  }
  // The help text lists every price-change option.
  for (const char* option : {"--gen-pc", "--end", "--load-pc", "--load-tc"})
    EXPECT_TRUE(CommandLineHelp().contains(QString::fromLatin1(option))) << option;
}

namespace {

class PCFileBatchTest : public PCFileTest {
 protected:
  // Runs one command line without a window, collects its stdout and stderr lines, and returns the
  // exit code.
  int Run(const QStringList& args) { return RunBatchLine(args, out, err); }
  QStringList out, err;
};

}  // namespace

TEST_P(PCFileBatchTest, GenPCWritesTheBeginAndEndFilesIntoTheTabsFolder) {
  // Without --folder the files go to the folder saved for the tab, which DefaultPriceChangeDir
  // returns.
  WriteSetting(QStringLiteral("QJVA"), QStringLiteral("ZRX0103"), QStringLiteral("SaveDir"), files.path());
  EXPECT_EQ(DefaultPriceChangeDir(), files.path());
  EXPECT_EQ(Run({"--gen-pc", "2024-05-01", "--end", "2024-05-31"}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();
  ASSERT_FALSE(out.isEmpty());
  EXPECT_EQ(out[0], QStringLiteral("產生變價檔:PC20240501.txt,PC20240531.txt"));
  // The last output line sums up the batch: its dates and the 3 items of the menu.
  EXPECT_TRUE(out.last().startsWith(QStringLiteral("PC files: batch 2024/05/01 - 2024/05/31, 3 items")))
      << out.last().toStdString();
  EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("PC20240501.txt"))));
  EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("PC20240531.txt"))));

  // The open-ended batch: its begin file only, into the UpdateDir parameter's folder.
  QTemporaryDir update;
  // For the open-ended run the UpdateDir parameter gives the folder instead of the saved one.
  ASSERT_TRUE(SetParamValue(QStringLiteral("UpdateDir"), update.path()));
  EXPECT_EQ(Run({"--gen-pc", "2024-05-01"}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_EQ(QDir(update.path()).entryList(QDir::Files), QStringList{"PC20240501.txt"});
}

TEST_P(PCFileBatchTest, GenPCFailuresAreToldAndWriteNothing) {
  // A folder that does not exist fails the run with one stderr line.
  EXPECT_EQ(Run({"--gen-pc", "2024-05-01", "--folder", Path("missing")}), kBatchFailed);
  ASSERT_EQ(err.size(), 1);
  EXPECT_TRUE(err[0].startsWith(QStringLiteral("設定變價檔存放資料夾錯誤")));
  // This test saves no folder setting, so a run without --folder has no folder.
  EXPECT_EQ(Run({"--gen-pc", "2024-05-01"}), kBatchFailed);
  EXPECT_TRUE(err.join('\n').contains(QStringLiteral("沒有設定變價檔存放資料夾")));
  // A batch date with no items fails the run and writes nothing.
  EXPECT_EQ(Run({"--gen-pc", "2024-06-01", "--folder", files.path()}), kBatchFailed);
  EXPECT_TRUE(err.join('\n').contains(QStringLiteral("has no items"))) << err.join('\n').toStdString();
  EXPECT_TRUE(QDir(files.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(PCFileBatchTest, LoadPCAndLoadTCRunTheLoaders) {
  const QString pc = WriteFile(QStringLiteral("PC20240501.txt"),
                               {PCHeader(), QStringLiteral("1,1,'牛肉麵','-',131,0,0,'K','N','N01','','','',''")});
  EXPECT_EQ(Run({"--load-pc", pc}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_EQ(out.value(0), QStringLiteral("異動品項數: 1"));
  EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|1|131|"));
  // A PC load is recorded in the load log together with the file name.
  EXPECT_TRUE(LoadLog().contains(QStringLiteral("處理變價檔:") + pc));

  const QString tc = WriteFile(QStringLiteral("TC20240501.txt"),
                               {QStringLiteral("TABLECSV_MENUTYPE"), QStringLiteral("TypeNo,TypeName"),
                                QStringLiteral("2,'*DELETE*'")});
  EXPECT_EQ(Run({"--load-tc", tc}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_EQ(out.value(0), QStringLiteral("異動類別數: 1"));
  // Deleting category 2 leaves no menu item in type 2.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo = 2")), 0);
}

// The usable lines are loaded, but a run that skipped lines did not load the file whole: it
// says which and how many, and exits non-zero.
TEST_P(PCFileBatchTest, LoadPCThatSkipsLinesExitsNonZeroAndSaysHowMany) {
  const QString pc = WriteFile(QStringLiteral("PC20240501.txt"),
                               {PCHeader(), QStringLiteral("1,1,'牛肉麵','-',131,0,0,'K','N','N01','','','',''"),
                                QStringLiteral("8,1,'無類別','-',1,0,0,'K','N','','','','',''"),
                                QStringLiteral("1,2.5,'陽春麵','-',1,0,0,'K','N','','','','','','x'")});
  EXPECT_EQ(Run({"--load-pc", pc}), kBatchFailed);
  EXPECT_EQ(out.value(0), QStringLiteral("異動品項數: 1"));
  EXPECT_EQ(err, (QStringList{QStringLiteral("變價檔項目類別無法對應, Line:3: 類別 8"),
                              QStringLiteral("變價檔資料格式錯誤, Line:4: 有 15 個值, 第一行有 14 個欄位"),
                              QStringLiteral("2 lines of ") + QDir::toNativeSeparators(pc) +
                                  QStringLiteral(" skipped")}));
  EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|1|131|"));
}

TEST_P(PCFileBatchTest, LoadFailuresExitNonZeroWithTheReason) {
  EXPECT_EQ(Run({"--load-pc", Path("PC20990101.txt")}), kBatchFailed);
  // A missing file is one stderr line, with the path in native separators.
  EXPECT_EQ(err, QStringList{QDir::toNativeSeparators(Path("PC20990101.txt")) + QStringLiteral("檔案找不到")});
  const QString tc = WriteFile(QStringLiteral("TC20240501.txt"),
                               {QStringLiteral("TABLECSV_MENUTYPE"), QStringLiteral("TypeNo,Nonsense"),
                                QStringLiteral("2,'x'")});
  const QStringList before = MenuRows();
  // A refused TC file gives a general line and a reason line on stderr, nothing on stdout, and
  // leaves the menu unchanged.
  EXPECT_EQ(Run({"--load-tc", tc}), kBatchFailed);
  ASSERT_EQ(err.size(), 2) << err.join('\n').toStdString();
  EXPECT_TRUE(err[0].startsWith(QStringLiteral("類別更新檔處理錯誤"))) << err[0].toStdString();
  EXPECT_TRUE(err[0].endsWith(QStringLiteral("檔案內容均未載入")));
  EXPECT_TRUE(err[1].contains(QStringLiteral("類別更新檔欄位名稱錯誤: Nonsense")));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(MenuRows(), before);
}

INSTANTIATE_TEST_SUITE_P(Db, PCFileBatchTest, BothBackends, BackendParamName);
