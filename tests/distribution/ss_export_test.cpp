// The SS file export on a small chain: the exact bytes of a store's file, the options, the
// run over several stores with its logs, and the stores that fail.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>

#include "common/big5.h"
#include "db/adodb.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"

namespace {

// Every test exports for tomorrow. FileOf names a store's file for that date, relative to the
// StoreSS folder.
const QDate kUseDate = QDate::currentDate().addDays(1);

QString FileOf(const QString& store) { return SSFileName(kUseDate, store); }

// Turns on the five section options and leaves noMenuNote and exportAvailQty as SSExportOptions
// sets them. The ss_chain_A01.txt fixture is compared against this set.
SSExportOptions AllOptions() {
  SSExportOptions o;
  o.exportCode = o.exportShift = o.exportReportTime = o.exportTable = o.exportMat = true;
  return o;
}

class SSExport : public ::testing::TestWithParam<Backend> {
 protected:
  // Each test gets a fresh chain, so changes a test makes to the tables or files never reach the
  // next test.
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
  }
  void TearDown() override { chain.reset(); }

  // Clears the status lines first, so that after each call they hold only that run's messages.
  SSExportResult Run(const QStringList& stores, const SSExportOptions& options) {
    statuses.clear();
    return RunSSExport(chain->ftpRoot(), kUseDate, stores, options,
                       [this](const QString& text) { statuses << text; });
  }
  QStringList Lines(const QString& store) const { return chain->fileLines(FileOf(store)); }
  QStringList Section(const QString& store, const QString& name) const {
    return chain->section(FileOf(store), name);
  }
  // Counts the application-log rows of program ZRX, action SSMenu, whose message is exactly the
  // given text. The text is spliced into the SQL as a literal.
  int AppLogRows(const QString& message) {
    return chain->db->count("SELECT count(*) FROM xxAPLOG WHERE ProgID = 'ZRX' AND ActionID = 'SSMenu' "
                            "AND LogMsg = '" + message + "'");
  }
  // Sure prompts are the run's blocking messages, such as store-database and bad-store-ID errors.
  int SureMessages() const { return chain->prompts->countKind(PromptKind::Sure); }

  std::unique_ptr<SSChain> chain;
  QStringList statuses;
};

TEST_P(SSExport, StoreFileHasExactlyTheExpectedBytes) {
  const SSExportResult r = Run({"A01"}, AllOptions());
  EXPECT_EQ(r.written, QStringList{FileOf("A01")});
  EXPECT_TRUE(r.failed.isEmpty());
  EXPECT_EQ(chain->fileBytes(FileOf("A01")), ExpectedSSFile("ss_chain_A01.txt", GetParam()));
  // The run must leave no temporary file behind. QDir::System widens the listing so that any
  // leftover entry is still found.
  EXPECT_TRUE(QDir(chain->folder()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left
}

// ExportSSMenuFile needs the folder to exist already, so the test creates it first. The function
// gives the written name back through its output parameter.
TEST_P(SSExport, SingleStoreExportWritesTheSameFile) {
  QDir().mkpath(chain->folder());
  QString fileName;
  EXPECT_TRUE(ExportSSMenuFile(chain->folder(), kUseDate, "A01", AllOptions(), fileName));
  EXPECT_EQ(fileName, FileOf("A01"));
  EXPECT_EQ(chain->fileBytes(fileName), ExpectedSSFile("ss_chain_A01.txt", GetParam()));
}

TEST_P(SSExport, RunReportsEachStoreAndLogsItsResult) {
  const SSExportResult r = Run({"A01", "B01"}, SSExportOptions());
  EXPECT_EQ(r.written, (QStringList{FileOf("A01"), FileOf("B01")}));
  EXPECT_EQ(r.folder, chain->folder());
  // The order is one opening line, one start line per store in list order, then the completion
  // line.
  EXPECT_EQ(statuses, (QStringList{"開始轉出檔案,請稍待...", "開始轉出A01的MENU",
                                   "開始轉出B01的MENU", "轉檔作業完成"}));
  EXPECT_EQ(AppLogRows("成功轉出:" + FileOf("A01")), 1);
  EXPECT_EQ(AppLogRows("成功轉出:" + FileOf("B01")), 1);
  // The side items left out at A01, once each.
  const QString log = chain->dir->readLog();
  // The side items left out at A01 must each be logged once, even though the run covers two
  // stores.
  EXPECT_EQ(log.count("S1:商業午餐=>10001/麵包"), 1) << log.toStdString();
  EXPECT_EQ(log.count("S1:停售套餐=>10002/果汁"), 1) << log.toStdString();
  EXPECT_EQ(SureMessages(), 0);
}

// Each store is first exported alone and its file recorded, then deleted. ASSERT_NE makes sure the
// two files differ, so any leakage between stores would show. Both run orders must then reproduce
// the stand-alone bytes.
TEST_P(SSExport, EachStoreOfARunGetsTheFileOfARunOverItAlone) {
  // The head-office lines are composed once per run: a store's overrides never reach the
  // files of the stores after it.
  SSExportOptions o;
  o.exportMat = o.exportAvailQty = true;
  QMap<QString, QByteArray> alone;
  for (const QString& store : {QString("A01"), QString("B01")}) {
    Run({store}, o);
    alone[store] = chain->fileBytes(FileOf(store));
    ASSERT_FALSE(alone[store].isEmpty());
    QFile::remove(chain->folder() + FileOf(store));
  }
  ASSERT_NE(alone["A01"], alone["B01"]);
  for (const QStringList& order : {QStringList{"A01", "B01"}, QStringList{"B01", "A01"}}) {
    SCOPED_TRACE(order.join(",").toStdString());
    Run(order, o);
    for (const QString& store : order) EXPECT_EQ(chain->fileBytes(FileOf(store)), alone[store]);
  }
}

TEST_P(SSExport, StoreWithoutOverridesGetsTheHeadOfficeMenu) {
  Run({"B01"}, SSExportOptions());
  // B01's only override is its own 牛肉麵 row; category 5, 乾麵 and the side items stay.
  EXPECT_EQ(Section("B01", "TABLECSV_MENUTYPE").size(), 2 + 5);
  const QStringList items = Section("B01", "TABLECSV_MENUITEM");
  EXPECT_TRUE(items.contains("1,1,'牛肉麵','ZZZ','N',999,999,999,'K','N','','','',''"));
  EXPECT_TRUE(items.contains("1,3,'乾麵','B003','N',50,0,0,'K','N','','','',''"));
  EXPECT_TRUE(items.contains("5,1,'季節麵','','N',99,0,0,'K','N','','','',''"));
  // Both set items are exported, so 果汁 of 停售套餐 is too.
  EXPECT_TRUE(items.contains("10002,1,'果汁','','N',0,0,0,'B','N','','停售套餐','',''"));
  EXPECT_EQ(Section("B01", "TABLECSV_MENUNOTE").size(), 2 + 4);
}

// Deleting category 3 removes the set items. With no set item written, the side-item check is
// skipped: 果汁 is still exported and nothing about 停售套餐 is logged.
TEST_P(SSExport, SideItemsAreNotCheckedWhenNoSetItemWasWritten) {
  chain->db->exec("DELETE FROM MenuItem WHERE TypeNo = 3");
  Run({"A01"}, SSExportOptions());
  const QStringList items = Section("A01", "TABLECSV_MENUITEM");
  EXPECT_TRUE(items.contains("10002,1,'果汁','','N',0,0,0,'B','N','','停售套餐','',''"));
  EXPECT_FALSE(chain->dir->readLog().contains("S1:停售套餐"));
}

// The first two cases, with an empty CustApp, follow the check box. CXA turns the column on
// without the tick, and CXB leaves it off. Each case overwrites the global CustApp before its run.
TEST_P(SSExport, AvailableQuantityFollowsTheCheckBoxOrTheProductionProfile) {
  struct Case {
    QString custApp;
    bool ticked;
    bool expected;
  } cases[] = {{"", false, false}, {"", true, true}, {"CXA", false, true}, {"CXB", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.custApp.toStdString() + (c.ticked ? " ticked" : ""));
    App().CustApp = c.custApp;
    SSExportOptions o;
    o.exportAvailQty = c.ticked;
    Run({"A01"}, o);
    const QStringList items = Section("A01", "TABLECSV_MENUITEM");
    ASSERT_GE(items.size(), 4);
    // items[0] is the section line and items[1] the column line. With the quantity on, the column
    // line gets ", AvailQty " appended, spaces included, and every value row gets one more quoted
    // value.
    const QString columns =
        "TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ImgFile,"
        "Remark,AvailTime,CtrlFlag";
    if (c.expected) {
      EXPECT_EQ(items[1], columns + ", AvailQty ");
      EXPECT_EQ(items[2], "1,1,'牛肉麵','B001','N',130,0,185,'B','N','b2.jpg','r1','11-14','X','5'");
      // No quantity (NULL) is written '0': the stores' AvailQty column is numeric.
      EXPECT_EQ(items[3], "1,7,'陽春麵','Y007','N',65,75,85,'K','N','','','','','0'");
    } else {
      EXPECT_EQ(items[1], columns);
      EXPECT_EQ(items[2], "1,1,'牛肉麵','B001','N',130,0,185,'B','N','b2.jpg','r1','11-14','X'");
    }
  }
}

TEST_P(SSExport, OptionsLeaveTheirSectionsOut) {
  SSExportOptions o;
  o.noMenuNote = true;
  // noMenuNote drops MENUNOTE, and the other sections stay off by default, so only MENUTYPE and
  // MENUITEM remain.
  Run({"A01"}, o);
  QStringList sections;
  for (const QString& line : Lines("A01"))
    if (line.startsWith("TABLECSV")) sections << line;
  EXPECT_EQ(sections, (QStringList{"TABLECSV_MENUTYPE", "TABLECSV_MENUITEM"}));
}

TEST_P(SSExport, StoreDatabaseSectionsFollowTheirCheckBoxes) {
  SSExportOptions o;
  // value(2) is the first value row, after the section and column lines. Shift and code sections
  // stay out because their options are off.
  o.exportTable = true;  // no table areas: TBLINFO alone
  Run({"A01"}, o);
  EXPECT_TRUE(Section("A01", "TABLECSV_TBLAREA").isEmpty());
  EXPECT_EQ(Section("A01", "TABLECSV_TBLINFO").value(2), "'A','01','一桌','2',4,0,10,20,30,40,''");
  EXPECT_TRUE(Section("A01", "TABLECSV_SHIFT").isEmpty());
  EXPECT_TRUE(Section("A01", "TABLECSV_XXCODE").isEmpty());
}

TEST_P(SSExport, UsageIsLeftOutWithoutMaterials) {
  // With no material rows, both the material list and the usage section are left out.
  chain->db->exec("DELETE FROM MatList");
  SSExportOptions o;
  o.exportMat = true;
  Run({"A01"}, o);
  EXPECT_TRUE(Section("A01", "TABLECSV_MATLIST").isEmpty());
  EXPECT_TRUE(Section("A01", "TABLECSV_MATUSAGE").isEmpty());
}

TEST_P(SSExport, MaterialListIsWrittenEvenWhenNoMaterialIsSent) {
  // Every material row is marked not to send, and A01 gets one more such row. The list section is
  // still written, holding only its section and column lines.
  chain->db->exec("UPDATE MatListSS SET NoSend = 'V'");
  chain->db->exec("INSERT INTO MatListSS (StoreID, MatName, NoSend) VALUES ('A01', '雞蛋', 'V')");
  SSExportOptions o;
  o.exportMat = true;
  Run({"A01"}, o);
  EXPECT_EQ(Section("A01", "TABLECSV_MATLIST").size(), 2);
  // Usage rows are never filtered by the materials left out.
  EXPECT_EQ(Section("A01", "TABLECSV_MATUSAGE").size(), 2 + 2);
}

// A02 fails first, yet A01 is still written, and written with its shift section. The failure gives
// one Sure message with no title and no cancel.
TEST_P(SSExport, UnreachableStoreDatabaseFailsThatStoreOnly) {
  SSExportOptions o;
  o.exportShift = true;
  const SSExportResult r = Run({"A02", "A01"}, o);
  EXPECT_EQ(r.failed, QStringList{FileOf("A02")});
  EXPECT_EQ(r.written, QStringList{FileOf("A01")});
  EXPECT_FALSE(QFile::exists(chain->folder() + FileOf("A02")));
  EXPECT_FALSE(Section("A01", "TABLECSV_SHIFT").isEmpty());

  ASSERT_EQ(SureMessages(), 1);
  const PromptRequest& msg = chain->prompts->asked.back();
  EXPECT_EQ(msg.text, "分店資料庫無法連線:A02\r\n連接A02資料庫失敗");
  EXPECT_EQ(msg.title, "");
  EXPECT_FALSE(msg.askCancel);

  const QString failure = "SSMENU檔轉出失敗,FileName = " + FileOf("A02");
  const QString log = chain->dir->readLog();
  EXPECT_TRUE(log.contains(failure));
  // Two attempts to open A02's database, each with the connection's own retries.
  EXPECT_EQ(log.count("Retry count = 3"), 2) << log.toStdString();
  EXPECT_EQ(AppLogRows(failure), 1);
  EXPECT_EQ(AppLogRows("成功轉出:" + FileOf("A01")), 1);
}

// An ID holding path parts is skipped: it is reported once on screen and once in the log, but its
// start line still appears in the status lines. Nothing is created outside StoreSS.
TEST_P(SSExport, StoreWhoseIDCannotBePartOfAFileNameIsSkipped) {
  const QString bad = "../../B01";
  const SSExportResult r = Run({"A01", bad, "B01"}, SSExportOptions());
  EXPECT_EQ(r.skipped, QStringList{bad});
  EXPECT_EQ(r.written, (QStringList{FileOf("A01"), FileOf("B01")}));
  EXPECT_TRUE(r.failed.isEmpty());
  // Nothing written anywhere but the two stores' files.
  EXPECT_EQ(QDir(chain->folder()).entryList(QDir::Files), (QStringList{FileOf("A01"), FileOf("B01")}));
  EXPECT_EQ(QDir(chain->ftpRoot()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{"StoreSS"});
  const QString message = "分店代號「" + bad + "」含有不能用在檔名的字元, 此分店不轉出";
  ASSERT_EQ(SureMessages(), 1);
  EXPECT_EQ(chain->prompts->asked.back().text, message);
  EXPECT_FALSE(chain->prompts->asked.back().askCancel);
  EXPECT_EQ(chain->dir->readLog().count(message), 1);
  EXPECT_EQ(statuses, (QStringList{"開始轉出檔案,請稍待...", "開始轉出A01的MENU",
                                   "開始轉出" + bad + "的MENU", "開始轉出B01的MENU", "轉檔作業完成"}));

  // Calling the single-store export directly with "x/y" also refuses. It shows a second message
  // and leaves only the two store files in the folder.
  QString fileName;
  EXPECT_FALSE(ExportSSMenuFile(chain->folder(), kUseDate, "x/y", SSExportOptions(), fileName));
  EXPECT_EQ(SureMessages(), 2);
  EXPECT_EQ(QDir(chain->folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

// Materials alone do not need the store database, so A02 is written even though its database is
// missing.
TEST_P(SSExport, StoreDatabaseIsNotOpenedWithoutItsOptions) {
  SSExportOptions o;
  o.exportMat = true;
  const SSExportResult r = Run({"A02"}, o);
  EXPECT_EQ(r.written, QStringList{FileOf("A02")});
  EXPECT_EQ(SureMessages(), 0);
}

// A01's old file must survive a failed export untouched, and B01 is written as usual.
TEST_P(SSExport, TextBig5CannotHoldFailsThatStoreAndKeepsItsOldFile) {
  QDir().mkpath(chain->folder());
  {
    QFile old(chain->folder() + FileOf("A01"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
  }
  // The appended four-byte UTF-8 character has no Big5 code. The log must hold both the character
  // and its U+ code point.
  chain->db->exec("UPDATE MenuSS SET Remark = 'r1\xF0\x9F\x98\x80' WHERE StoreID = 'A01' AND ItemName = '牛肉麵'");
  const SSExportResult r = Run({"A01", "B01"}, SSExportOptions());
  EXPECT_EQ(r.failed, QStringList{FileOf("A01")});
  EXPECT_EQ(r.written, QStringList{FileOf("B01")});
  EXPECT_EQ(chain->fileBytes(FileOf("A01")), QByteArray("old\r\n"));
  EXPECT_TRUE(QDir(chain->folder()).entryList({"*.tmp"}, QDir::Files | QDir::System).isEmpty());  // no temporary file left
  const QString log = chain->dir->readLog();
  EXPECT_TRUE(log.contains("\xF0\x9F\x98\x80")) << log.toStdString();
  EXPECT_TRUE(log.contains("U+1F600")) << log.toStdString();
  EXPECT_TRUE(log.contains("SSMENU檔轉出失敗,FileName = " + FileOf("A01")));
}

// Names holding rare characters of the user-defined areas are written with the codes the
// stores' systems read them by (U+E000 as FA40, U+E311 as 8E40), in the composed sections and in
// those written from a query alike.
TEST_P(SSExport, RareCharactersOfTheUserDefinedAreasAreExported) {
  // Each expectation is anchored on the row's leading values, so the fixed codes are found next to
  // the ordinary Big5 bytes of the same name: the type row 2, the item row 2,1 and the note row
  // 1,1.
  chain->db->exec("UPDATE MenuType SET TypeName = '飲\uE311' WHERE TypeNo = 2");
  chain->db->exec("UPDATE MenuItem SET ItemName = '\uE000茶' WHERE TypeNo = 2 AND ItemNo = 1");
  chain->db->exec("UPDATE MenuNote SET ItemNote = '少\uE000' WHERE TypeNo = 1 AND ListNo = 1");
  const SSExportResult r = Run({"B01"}, SSExportOptions());
  ASSERT_EQ(r.written, QStringList{FileOf("B01")});
  const QByteArray bytes = chain->fileBytes(FileOf("B01"));
  QByteArray big5;
  ASSERT_TRUE(ToBig5(QStringLiteral("飲"), big5));
  EXPECT_TRUE(bytes.contains("2,'" + big5 + "\x8E\x40'")) << bytes.toHex(' ').toStdString();
  ASSERT_TRUE(ToBig5(QStringLiteral("茶"), big5));
  EXPECT_TRUE(bytes.contains("\r\n2,1,'\xFA\x40" + big5 + "'")) << bytes.toHex(' ').toStdString();
  ASSERT_TRUE(ToBig5(QStringLiteral("少"), big5));
  EXPECT_TRUE(bytes.contains("\r\n1,1,'" + big5 + "\xFA\x40'")) << bytes.toHex(' ').toStdString();
}

// With no categories there is no file for the store. It counts as failed, and the failure is
// logged once.
TEST_P(SSExport, MenuWithoutCategoriesGivesNoFile) {
  chain->db->exec("DELETE FROM MenuType");
  const SSExportResult r = Run({"B01"}, SSExportOptions());
  EXPECT_EQ(r.failed, QStringList{FileOf("B01")});
  EXPECT_FALSE(QFile::exists(chain->folder() + FileOf("B01")));
  EXPECT_EQ(AppLogRows("SSMENU檔轉出失敗,FileName = " + FileOf("B01")), 1);
}

// Before exporting, the run deletes SS files dated before today. Today's file and files with other
// prefixes stay.
TEST_P(SSExport, RunRemovesOutdatedFilesAndOrphanItemsFirst) {
  QDir().mkpath(chain->folder());
  const QString today = QDate::currentDate().toString("yyyyMMdd");
  const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyyMMdd");
  for (const QString& name : {"SS" + yesterday + "_A01.txt", "SS" + today + "_A01.txt",
                              "XX" + yesterday + "_A01.txt"}) {
    QFile f(chain->folder() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // An item in category 9, which does not exist, is an orphan. The run deletes it from the
  // database, so it never reaches the file.
  chain->db->exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1) VALUES (9, 1, '孤兒', 'N', 1)");
  Run({"B01"}, SSExportOptions());
  EXPECT_FALSE(QFile::exists(chain->folder() + "SS" + yesterday + "_A01.txt"));
  EXPECT_TRUE(QFile::exists(chain->folder() + "SS" + today + "_A01.txt"));
  EXPECT_TRUE(QFile::exists(chain->folder() + "XX" + yesterday + "_A01.txt"));
  EXPECT_EQ(chain->db->count("SELECT count(*) FROM MenuItem WHERE TypeNo = 9"), 0);
  for (const QString& line : Lines("B01")) EXPECT_FALSE(line.contains("孤兒"));
}

// All files are backdated ten minutes, so age alone cannot decide. Only the SS-date-store
// temporary name is removed, while names that start with SS but do not follow that pattern stay.
TEST_P(SSExport, RunRemovesLeftoversOfAKilledRunButNoForeignFile) {
  QDir().mkpath(chain->folder());
  const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyyMMdd");
  const QString stale = "SS" + yesterday + "_B01.txt.Zq81xP.tmp";
  const QStringList foreign = {"SS1_readme.txt", "SS0_keep.txt", "SS-1_x.txt", "SS 2_x.txt"};
  for (const QString& name : foreign + QStringList{stale}) {
    QFile f(chain->folder() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                              QFileDevice::FileModificationTime));
  }
  Run({"B01"}, SSExportOptions());
  EXPECT_FALSE(QFile::exists(chain->folder() + stale));
  for (const QString& name : foreign) EXPECT_TRUE(QFile::exists(chain->folder() + name)) << name.toStdString();
  EXPECT_TRUE(QFile::exists(chain->folder() + FileOf("B01")));
}

TEST_P(SSExport, FolderThatCannotBeCreatedStopsTheRun) {
  // A plain file at the folder's path makes creating the folder fail. The result carries an error,
  // nothing is written, and no status line appears.
  QFile blocker(chain->ftpRoot() + "/StoreSS");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder belongs
  blocker.close();
  const SSExportResult r = Run({"B01"}, SSExportOptions());
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_TRUE(r.written.isEmpty());
  EXPECT_TRUE(statuses.isEmpty());
}

// Every export test runs once per database backend.
INSTANTIATE_TEST_SUITE_P(Db, SSExport, BothBackends, BackendParamName);

}  // namespace
