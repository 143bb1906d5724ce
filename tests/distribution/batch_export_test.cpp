// The exports of a run without a window, on the small menu of app_menu.sql: the command
// line's choices, the tabs' checks, progress and summary on stdout, messages on stderr, the
// exit code and the files written.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "common/settings_store.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "distribution/batch_export_fixture.h"
#include "distribution/xx_files.h"
#include "support/test_env.h"
#include "support/batch_line.h"

namespace {

// An empty subclass gives the parameterised suite its own name. Each TEST_P below gets
// BatchExportFixture's SetUp, which loads app_menu.sql and the store overrides and sets
// ZRX_NO_PAUSE, once per back end.
class BatchExportTest : public BatchExportFixture {};

}  // namespace

TEST_P(BatchExportTest, SSFilesOfTheChosenStoresWithProgressSummaryAndLogs) {
  // The store list is given as "a02,A01": lower case and out of list order. The checks below show
  // that stores are matched without regard to case and exported in the order given.
  const int rc = Run({"--export-ss", "--stores", "a02,A01", "--date", Iso(tomorrow), "--ftp-root",
                      ftp.path()});
  // The stderr lines are attached to the failure message, so a wrong exit code shows the run's own
  // reason.
  EXPECT_EQ(rc, kBatchOk) << err.join('\n').toStdString();
  EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();

  // Each file name is "SS", the effective date as yyyyMMdd, an underscore and the store code.
  const QString a01 = "SS" + Ymd(tomorrow) + "_A01.txt";
  const QString a02 = "SS" + Ymd(tomorrow) + "_A02.txt";
  // FilesIn sorts by name, so A01 comes first here even though A02 was exported first.
  EXPECT_EQ(FilesIn(StoreSS()), QStringList({a01, a02}));
  // The stores are spelled as in the store list and exported in the order given.
  ASSERT_EQ(out.size(), 5) << out.join('\n').toStdString();
  // There are five stdout lines: a start line, one "[i/n]" line per store, a completion line and
  // the summary.
  EXPECT_EQ(out[0], "開始轉出檔案,請稍待...");
  EXPECT_EQ(out[1], "[1/2] 開始轉出A02的MENU");
  EXPECT_EQ(out[2], "[2/2] 開始轉出A01的MENU");
  EXPECT_EQ(out[3], "轉檔作業完成");
  EXPECT_TRUE(out[4].startsWith("SS files: 2 of 2 stores written, 0 failed, 0 not attempted, folder ")) << out[4].toStdString();

  // Each store's own view of the menu.
  const QStringList a01Lines = Lines(StoreSS() + "/" + a01);
  const QStringList a02Lines = Lines(StoreSS() + "/" + a02);
  // 'N01' is looked for with its quotes, as the item code appears in the file's rows.
  EXPECT_FALSE(a01Lines.join('\n').contains("'N01'"));  // category 1 is not sold at A01
  EXPECT_TRUE(a01Lines.join('\n').contains("'D01'"));
  // The whole row is compared, so A02's own prices 130, 160 and 190 from menu_category_store.sql
  // must replace the base menu's.
  EXPECT_TRUE(a02Lines.contains("1,1,'牛肉麵','N01','-',130,160,190,'','N','','','',''"))
      << a02Lines.join('\n').toStdString();

  // Each written store adds one SSMenu row to xxAPLOG with its file name. A total of 2 for two
  // stores means no other SSMenu row was logged.
  EXPECT_EQ(db->count("SELECT count(*) FROM xxAPLOG WHERE ActionID = 'SSMenu' AND LogMsg = '成功轉出:" +
                      a01 + "'"),
            1);
  EXPECT_EQ(db->count("SELECT count(*) FROM xxAPLOG WHERE ActionID = 'SSMenu'"), 2);
}

TEST_P(BatchExportTest, AllStoresInStoreListOrderWithTheTabsDefaults) {
  // No --date: tomorrow, as the tab starts; no --ftp-root: the window's FTPRoot setting.
  WriteSetting("ZRX", "ZRX", "FTPRoot", ftp.path());
  // --mat adds the TABLECSV_MATLIST section that is checked in B01's file below.
  EXPECT_EQ(Run({"--export-ss", "--all-stores", "--mat"}), kBatchOk) << err.join('\n').toStdString();
  const QString day = Ymd(tomorrow);
  EXPECT_EQ(FilesIn(StoreSS()),
            QStringList({"SS" + day + "_A01.txt", "SS" + day + "_A02.txt", "SS" + day + "_B01.txt"}));
  // Zone C before zone N; the closed store of zone XXX is not in the list.
  EXPECT_EQ(out[1], "[1/3] 開始轉出B01的MENU");
  EXPECT_EQ(out[2], "[2/3] 開始轉出A01的MENU");
  EXPECT_EQ(out[3], "[3/3] 開始轉出A02的MENU");
  EXPECT_TRUE(Lines(StoreSS() + "/SS" + day + "_B01.txt").contains("TABLECSV_MATLIST"));
}

// Every case must fail before anything is written. err holds exactly that case's one message,
// stdout stays empty and the StoreSS folder is never created.
TEST_P(BatchExportTest, FailedChecksWriteNothingAndSayWhy) {
  struct Case {
    QStringList args;
    QString message;
  };
  const QString root = ftp.path();
  const QString day = Iso(tomorrow);
  const Case cases[] = {
      {{"--export-ss", "--stores", "A01,Z99", "--date", day, "--ftp-root", root}, "not in the store list: Z99"},
      {{"--export-ss", "--stores", "X99", "--date", day, "--ftp-root", root}, "not in the store list: X99"},
      {{"--export-ss", "--stores", "A01", "--date", Iso(QDate::currentDate().addDays(-1)), "--ftp-root", root},
       "生效日期不可以小於今天"},
      {{"--export-ss", "--stores", "A01", "--date", day, "--ftp-root", root + "/missing"}, "FTP根目錄不存在"},
      {{"--export-ss", "--stores", "A01", "--date", day}, "請輸入FTP根目錄的位置"},
      {{"--export-xx", "--stores", "A01", "--date", day, "--ftp-root", root + "/missing"}, "FTP根目錄不存在"},
      {{"--export-xx", "--stores", "Q1", "--date", day, "--ftp-root", root}, "not in the store list: Q1"},
  };
  // The exact comparison of err assumes each Run leaves only its own lines in out and err.
  for (const Case& k : cases) {
    EXPECT_EQ(Run(k.args), kBatchFailed) << k.args.join(' ').toStdString();
    EXPECT_EQ(err, QStringList({k.message})) << k.args.join(' ').toStdString();
    EXPECT_TRUE(out.isEmpty()) << out.join('\n').toStdString();
    EXPECT_FALSE(QDir(StoreSS()).exists()) << k.args.join(' ').toStdString();
  }
  // Today is accepted.
  EXPECT_EQ(Run({"--export-ss", "--stores", "A01", "--date", Iso(QDate::currentDate()), "--ftp-root", root}),
            kBatchOk);

  // With no stores left, --all-stores resolves to nothing. That is refused with 未建立分店 rather than
  // run as zero stores.
  db->exec("DELETE FROM Store");
  EXPECT_EQ(Run({"--export-ss", "--all-stores", "--ftp-root", root}), kBatchFailed);
  EXPECT_EQ(err, QStringList({"未建立分店"}));
}

TEST_P(BatchExportTest, AStoreThatFailsIsReportedAndTheExitCodeSaysSo) {
  // The store databases cannot be reached: with 轉出代碼 ticked the store's file is not written.
  EXPECT_EQ(Run({"--export-ss", "--stores", "A01", "--date", Iso(tomorrow), "--ftp-root", ftp.path(),
                 "--code"}),
            kBatchFailed);
  const QString a01 = "SS" + Ymd(tomorrow) + "_A01.txt";
  // Two messages are expected: the connection error for A01, then the failed file with its name.
  ASSERT_EQ(err.size(), 2) << err.join('\n').toStdString();
  EXPECT_TRUE(err[0].startsWith("分店資料庫無法連線:A01")) << err[0].toStdString();
  EXPECT_EQ(err[1], "SSMENU檔轉出失敗,FileName = " + a01);
  // The summary still prints on failure and counts the store as failed, not as not attempted.
  EXPECT_TRUE(out.last().startsWith("SS files: 0 of 1 stores written, 1 failed, 0 not attempted, folder ")) << out.last().toStdString();
  EXPECT_FALSE(QFile::exists(StoreSS() + "/" + a01));
  // The failure is also written to xxAPLOG with the same text that went to stderr.
  EXPECT_EQ(db->count("SELECT count(*) FROM xxAPLOG WHERE LogMsg = 'SSMENU檔轉出失敗,FileName = " + a01 + "'"), 1);
}

TEST_P(BatchExportTest, SharedDataIntoTheChosenOrTheConfiguredFolder) {
  const QString chosen = ftp.path() + "/upd";
  // The --folder path "upd" does not exist beforehand, and the export writes StoreMenu.txt there.
  EXPECT_EQ(Run({"--export-shared", "--folder", chosen, "--menu", "--code"}), kBatchOk)
      << err.join('\n').toStdString();
  const QStringList lines = Lines(chosen + "/StoreMenu.txt");
  ASSERT_FALSE(lines.isEmpty());
  // The file starts with a FILEDATE_ line. Only the chosen kinds get a TABLECSV_ section: MENUITEM
  // from --menu and xxCODE from --code, but no SHIFT.
  EXPECT_TRUE(lines[0].startsWith("FILEDATE_"));
  EXPECT_TRUE(lines.contains("TABLECSV_MENUITEM"));
  EXPECT_TRUE(lines.contains("TABLECSV_xxCODE"));
  EXPECT_FALSE(lines.contains("TABLECSV_SHIFT"));
  EXPECT_EQ(out.first(), "轉出完成");
  // The last stdout line names the written file.
  EXPECT_TRUE(out.last().endsWith("StoreMenu.txt")) << out.last().toStdString();

  // Without --folder: the UpdateDir parameter, as the tab starts.
  const QString configured = ftp.path() + "/param";
  ASSERT_TRUE(SetParamValue("UpdateDir", configured));
  EXPECT_EQ(Run({"--export-shared", "--mat-list"}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_TRUE(Lines(configured + "/StoreMenu.txt").contains("TABLECSV_MATLIST"));
}

TEST_P(BatchExportTest, SharedDataRefusals) {
  // Choosing no data kind is refused before any file is written.
  EXPECT_EQ(Run({"--export-shared", "--folder", ftp.path()}), kBatchFailed);
  EXPECT_EQ(err, QStringList({"請勾選要轉出的資料類型"}));
  EXPECT_FALSE(QFile::exists(ftp.path() + "/StoreMenu.txt"));
  // Nothing chosen: a missing folder is not made for nothing.
  const QString fresh = ftp.path() + "/fresh";
  // The refusal also comes before the folder would be created, so "fresh" stays absent.
  EXPECT_EQ(Run({"--export-shared", "--folder", fresh}), kBatchFailed);
  EXPECT_EQ(err, QStringList({"請勾選要轉出的資料類型"}));
  EXPECT_FALSE(QFileInfo::exists(fresh));

  // Neither UpdateDir nor an FTP root: no folder to write to.
  EXPECT_EQ(Run({"--export-shared", "--menu"}), kBatchFailed);
  EXPECT_EQ(err, QStringList({"未設定存放目錄的位置"}));
}

TEST_P(BatchExportTest, XXFilesFromAnXXFileForEveryStore) {
  const QString input = ftp.path() + "/rows.txt";
  XXData rows;
  // The input holds one parameter row and one code row, written by ExportXXFile in the format the
  // --xx-file option reads.
  rows.params << XXParamRow{"PrintLogo", "Y"};
  rows.codes << XXCodeRow{"PAYTYPE", "01", "現金", ""};
  ASSERT_TRUE(ExportXXFile(input, rows));

  EXPECT_EQ(Run({"--export-xx", "--all-stores", "--date", Iso(tomorrow), "--ftp-root", ftp.path(),
                 "--xx-file", input}),
            kBatchOk)
      << err.join('\n').toStdString();
  const QString day = Ymd(tomorrow);
  EXPECT_EQ(FilesIn(StoreSS()),
            QStringList({"XX" + day + "_A01.txt", "XX" + day + "_A02.txt", "XX" + day + "_B01.txt"}));
  const QStringList expected = XXFileLines(rows);
  // Every store's XX file holds the same lines, those XXFileLines produces for the rows.
  EXPECT_EQ(Lines(StoreSS() + "/XX" + day + "_B01.txt"), expected);
  EXPECT_EQ(out[1], "[1/3] 開始轉出B01的參數代碼設定檔");
  EXPECT_TRUE(out.last().startsWith("XX files: 3 of 3 stores written, 0 failed")) << out.last().toStdString();
  // The rows become the tab's rows of the last export.
  EXPECT_EQ(Lines(XXWorkFilePath()), expected);
  EXPECT_TRUE(dir->readLog().contains("分店XX檔轉出成功: "));

  // Without --xx-file: the tab's rows of the last export.
  QDir(StoreSS()).removeRecursively();
  EXPECT_EQ(Run({"--export-xx", "--stores", "A02", "--date", Iso(tomorrow), "--ftp-root", ftp.path()}),
            kBatchOk);
  EXPECT_EQ(Lines(StoreSS() + "/XX" + day + "_A02.txt"), expected);
}

TEST_P(BatchExportTest, XXRowsThatCannotBeSentWriteNothing) {
  struct Case {
    // A case with no lines leaves the input absent, which tests the missing-file message.
    QStringList lines;  // the XX file; empty list: no file
    QString message;
  };
  const Case cases[] = {
      {{}, "the XX file does not exist: "},
      {{"PARAM,opdate,2024/01/01"}, "參數設定第1列資料錯誤:不能設OPDATE"},
      {{"PARAM,A,1", "CODE,,01,x,"}, "代碼設定第1列資料錯誤,沒有類別"},
      {{"  參數檔設定(識別碼,參數代號,設定值)"}, "沒有輸入資料(參數/代碼)"},
  };
  const QString input = ftp.path() + "/rows.txt";
  for (const Case& k : cases) {
    // The previous case's input is removed first, so an empty case really has no file.
    QFile::remove(input);
    if (!k.lines.isEmpty()) {
      QString error;
      ASSERT_TRUE(WriteStoreFile(input, k.lines, &error)) << error.toStdString();
    }
    EXPECT_EQ(Run({"--export-xx", "--all-stores", "--ftp-root", ftp.path(), "--xx-file", input}),
              kBatchFailed);
    ASSERT_EQ(err.size(), 1) << k.message.toStdString();
    // startsWith is used because a message can carry more text after the checked start, such as
    // the path of a missing file.
    EXPECT_TRUE(err[0].startsWith(k.message)) << err[0].toStdString();
    EXPECT_FALSE(QDir(StoreSS()).exists()) << k.message.toStdString();
    // A refused input must not become the work file, or a later run without --xx-file would send
    // it.
    EXPECT_FALSE(QFile::exists(XXWorkFilePath()));
  }
}

// No database is used here: ResolveBatchStores only matches the parsed store choice against a
// given list.
TEST(BatchStoresTest, ChosenStoresAreTheListsStores) {
  const QStringList list = {"B01", "A01", "A02"};
  struct Case {
    QStringList args;
    QStringList stores, unknown;
  };
  // The cases show four rules. --all-stores keeps the list's order, lower-case names take the
  // list's spelling, a repeated store counts once, and unknown names are returned as typed while
  // the resolved list comes back empty.
  const Case cases[] = {
      {{"--export-ss", "--all-stores"}, {"B01", "A01", "A02"}, {}},
      {{"--export-ss", "--stores", "a02,B01"}, {"A02", "B01"}, {}},
      {{"--export-ss", "--stores", "A01,a01"}, {"A01"}, {}},
      {{"--export-xx", "--stores", "A01,../x,Z9"}, {}, {"../x", "Z9"}},
  };
  for (const Case& k : cases) {
    const CommandLine cl = ParseCommandLine(k.args);
    ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    QStringList unknown;
    EXPECT_EQ(ResolveBatchStores(cl, list, unknown), k.stores) << k.args.join(' ').toStdString();
    EXPECT_EQ(unknown, k.unknown) << k.args.join(' ').toStdString();
  }
}

// BothBackends runs each TEST_P once per back end. REQUIRE_BACKEND in SetUp decides, for each back
// end, whether its run can go ahead.
INSTANTIATE_TEST_SUITE_P(Db, BatchExportTest, BothBackends, BackendParamName);
