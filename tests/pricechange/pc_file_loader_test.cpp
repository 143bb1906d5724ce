// Loading PC files into the menu of pc_files.sql: item numbers, new and stopped items, set
// contents, the lines and files refused, and a load that fails half-way.
#include <QFile>

#include "pc_file_fixture.h"
#include "pricechange/pc_file_loader.h"

namespace {

using PCFileLoaderTest = PCFileTest;

// Builds one 14-value PC line from the given category, item number, name, item class and Price1.
// The rest is fixed: Price2 and Price3 0, KPtype 'K', OpenCode 'N', ItemCode 'X1', then empty
// Remark, CtrlFlag, AvailTime and ImgFile. Names and classes are passed with their quotes, so a
// test can pass a malformed value exactly as it should appear.
QString Line(const QString& typeNo, const QString& itemNo, const QString& name,
             const QString& price1 = QStringLiteral("99"), const QString& type = QStringLiteral("'-'")) {
  return typeNo + QLatin1Char(',') + itemNo + QLatin1Char(',') + name + QLatin1Char(',') + type +
         QLatin1Char(',') + price1 + QStringLiteral(",0,0,'K','N','X1','','','',''");
}

}  // namespace

// Item 950 is stored with the number given, while the line's 12 for 陽春麵 ends as 2. Both loads
// reach the log table, and the second also reaches the program folder's text log.
TEST_P(PCFileLoaderTest, ItemNumbersBelow900StayAndFrom900OnMove) {
  const QString path = WriteFile(QStringLiteral("PC20240501.txt"),
                                 {PCHeader(), Line("1", "950", "'牛肉麵'", "130"),
                                  Line("1", "12", "'陽春麵'", "65")});
  QString msg;
  ASSERT_TRUE(ProcPCfile(path, &msg)) << msg.toStdString();
  EXPECT_EQ(msg, QStringLiteral("異動品項數: 2"));
  EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|950|130|"));
  EXPECT_EQ(Item("1", "陽春麵"), QStringLiteral("1|2|65|"));
  EXPECT_EQ(LoadLog(), (QStringList{QStringLiteral("處理變價檔:") + path,
                                    QStringLiteral("變價項目:牛肉麵, 類別代號:1"),
                                    QStringLiteral("變價項目:陽春麵, 類別代號:1")}));
  EXPECT_TRUE(dir->readLog().contains(QStringLiteral("變價項目:陽春麵, 類別代號:1")));
}

TEST_P(PCFileLoaderTest, NewItemWhoseNumberIsTakenGetsTheNextFreeNumber) {
  // Moving one item to 905 shows that the next free number is looked for below 900 only; counting
  // 905 would give 906.
  db->exec(QStringLiteral("update MenuItem set ItemNo = 905 where ItemName = '陽春麵'"));
  const QString path = WriteFile(QStringLiteral("PC20240501.txt"),
                                 {PCHeader(), Line("1", "1", "'新麵'"), Line("1", "7", "'素麵'")});
  ASSERT_TRUE(ProcPCfile(path));
  // Taken 1: the highest number below 900 (3) + 1. Free 7: kept.
  EXPECT_EQ(Item("1", "新麵"), QStringLiteral("1|4|99|"));
  EXPECT_EQ(Item("1", "素麵"), QStringLiteral("1|7|99|"));
}

// Item number 0 stops 陽春麵 and removes its row. The 'S1' set line is followed by one content line
// in category 10001, whose Remark names the set. These three lines give a count of 2.
TEST_P(PCFileLoaderTest, StoppedItemIsRemovedAndSetContentsAreReplaced) {
  const QString path = WriteFile(
      QStringLiteral("PC20240501.txt"),
      {PCHeader(), Line("1", "0", "'陽春麵'"), Line("3", "1", "'商業午餐'", "160", "'S1'"),
       QStringLiteral("10001,1,'奶茶','Q1',0,15,0,'B','N','','商業午餐','','',''")});
  QString msg;
  ASSERT_TRUE(ProcPCfile(path, &msg));
  EXPECT_EQ(msg, QStringLiteral("異動品項數: 2"));
  EXPECT_EQ(Item("1", "陽春麵"), QString());
  EXPECT_EQ(Item("3", "商業午餐"), QStringLiteral("3|1|160|"));
  // Only one row above category 10000 remains, so the set's earlier contents were replaced rather
  // than added to.
  EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from MenuItem where TypeNo > 10000")), "1");
  EXPECT_EQ(Item("10001", "奶茶"), QStringLiteral("10001|1|0|"));
  EXPECT_TRUE(LoadLog().contains(QStringLiteral("刪除項目:陽春麵, 類別代號:1")));
}

TEST_P(PCFileLoaderTest, ThirteenColumnFileLoadsAndKeepsTheItemsColour) {
  const QString path = WriteFile(
      QStringLiteral("PC20240501.txt"),
      {PCHeader13(), QStringLiteral("1,1,'牛肉麵','-',135,0,0,'K','N','N01','','',''")});
  ASSERT_TRUE(ProcPCfile(path));
  // The 13-column line carries no ImgFile, so the colour already stored for the item, &H0000FF, is
  // kept while the price changes to 135.
  EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|1|135|&H0000FF"));
}

TEST_P(PCFileLoaderTest, ApostropheOrCommaInANameSurvivesTheTrip) {
  const QString path = WriteFile(QStringLiteral("PC20240501.txt"),
                                 {PCHeader(), Line("1", "3", "'Joe''s 湯'", "52"),
                                  Line("1", "4", "'麵,大碗'", "70")});
  QString msg;
  ASSERT_TRUE(ProcPCfile(path, &msg));
  EXPECT_EQ(msg, QStringLiteral("異動品項數: 2"));
  // The doubled quote in 'Joe''s 湯' is stored as one apostrophe, and the comma inside the quoted
  // '麵,大碗' does not split the value.
  EXPECT_EQ(Item("1", "Joe's 湯"), QStringLiteral("1|3|52|"));
  EXPECT_EQ(Item("1", "麵,大碗"), QStringLiteral("1|4|70|"));
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo = 1")), 4);
}

// Lines that cannot be used are logged with their number and reason and skipped; the others
// load. A value that does not fit its column is refused before any database sees it, so that
// every database skips the same lines.
TEST_P(PCFileLoaderTest, UnusableLinesAreLoggedAndSkipped) {
  struct Case {
    const char* what;
    QString line;
    QString skipped;  // "" when the line loads
  };
  const QString format = QStringLiteral("變價檔資料格式錯誤, Line:2: ");
  // 41 characters, one more than the 40 that the reason says the name column takes.
  const QString longName = QString(41, QChar(0x9EB5));  // 41 x 麵
  // The injected cases check the parsing: an unquoted value that is neither a number nor quoted
  // text is refused, while the same text inside quotes is only a name and loads as item 9.
  const QList<Case> cases{
      {"wrong number of values", QStringLiteral("1,1,'牛肉麵','-',1,0,0"),
       format + QStringLiteral("有 7 個值, 第一行有 14 個欄位")},
      {"missing category", Line("8", "1", "'無類別'"), QStringLiteral("變價檔項目類別無法對應, Line:2: 類別 8")},
      {"unterminated text", Line("1", "1", "'牛肉麵"),
       format + QStringLiteral("第3個值: 引號內有未重複的引號: '牛肉麵,'-',99,0,0,'K','N','X1','','','',''")},
      {"text in a number", Line("1", "'x'", "'牛肉麵'"), format + QStringLiteral("ItemNo 不是整數: x")},
      {"fractional item number", Line("1", "1.5", "'牛肉麵'"), format + QStringLiteral("ItemNo 不是整數: 1.5")},
      {"category number out of range", Line("99999999999", "1", "'牛肉麵'"),
       format + QStringLiteral("TypeNo 超出範圍: 99999999999")},
      {"name longer than its column", Line("1", "1", "'" + longName + "'"),
       format + QStringLiteral("ItemName 超過 40 個字: ") + longName},
      {"item class longer than its column", Line("1", "1", "'牛肉麵'", "99", "'S1X'"),
       format + QStringLiteral("ItemType 超過 2 個字: S1X")},
      {"price with more decimals than kept", Line("1", "1", "'牛肉麵'", "1.23456"),
       format + QStringLiteral("Price1 小數超過 4 位: 1.23456")},
      {"empty item name", Line("1", "1", "''"), format + QStringLiteral("ItemName 空白")},
      {"injected number", Line("1", "1); drop table menuitem; --", "'牛肉麵'"),
       format + QStringLiteral("第2個值: 無法辨識的值: 1); drop table menuitem; --")},
      {"injected bare text", Line("1", "1", "x'); drop table menuitem; --"),
       format + QStringLiteral("第3個值: 無法辨識的值: x'); drop table menuitem; --,'-',99,0,0,'K','N','X1','','','',''")},
      {"injected quoted text", Line("1", "9", "'1); drop table menuitem; --'"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying the log first lets LoadLog show only this case's rows; each case rewrites the same
    // file name.
    db->exec(QStringLiteral("delete from xxAPLOG"));
    const QString path = WriteFile(QStringLiteral("PC20240501.txt"),
                                   {PCHeader(), c.line, Line("2", "1", "'雞腿飯'", "111")});
    const PriceFileLoad load = LoadPCFile(path);
    // loaded stays true when lines are only skipped; summary, skipped and failure carry the rest
    // of the result.
    ASSERT_TRUE(load.loaded) << load.failure.toStdString();
    EXPECT_EQ(Item("2", "雞腿飯"), QStringLiteral("2|1|111|"));
    if (!c.skipped.isEmpty()) {
      // Only the good line is counted when the bad one is skipped.
      EXPECT_EQ(load.summary, QStringLiteral("異動品項數: 1"));
      EXPECT_EQ(load.skipped, QStringList{c.skipped});
      EXPECT_TRUE(LoadLog().contains(c.skipped)) << LoadLog().join('\n').toStdString();
    } else {
      EXPECT_TRUE(load.skipped.isEmpty()) << load.skipped.join('\n').toStdString();
    }
    // The bad lines that name 牛肉麵 must leave it as it was: price 120 and colour &H0000FF.
    EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|1|120|&H0000FF"));
  }
  // After the loop the quoted injection text exists as an ordinary item name with number 9, and no
  // empty name was stored.
  EXPECT_EQ(Item("1", "1); drop table menuitem; --"), QStringLiteral("1|9|99|"));
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where ItemName = ''")), 0);
}

TEST_P(PCFileLoaderTest, RefusedFilesChangeNothing) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString reason;
  };
  // Only the first name differs in case from the expected header, and that alone refuses the file.
  const QString lower = QStringLiteral("typeno,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,"
                                       "OpenCode,ItemCode, Remark, CtrlFlag, AvailTime, ImgFile");
  const QList<Case> cases{
      {"lower-case header", Big5Lines({lower, Line("1", "1", "'牛肉麵'")}),
       QStringLiteral("變價檔第一行欄位名稱錯誤")},
      {"empty file", QByteArray(), QStringLiteral("變價檔第一行欄位名稱錯誤")},
      {"another encoding", Big5Lines({PCHeader()}) + QByteArray("1,1,'\xff\xfe',") + "\r\n",
       QStringLiteral("不是 Big5")},
      // Read as one line, the file would load nothing and say it was done.
      {"lines ending in CR alone",
       Big5Lines({PCHeader()}).replace("\r\n", "\r") + Big5Lines({Line("1", "1", "'牛肉麵'", "1")}).replace("\r\n", "\r"),
       QStringLiteral("第 1 行含有單獨的 CR 字元")},
  };
  // Read once: every refused file, and the missing one, must leave the menu exactly as it was at
  // the start.
  const QStringList before = MenuRows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Raw bytes are written with QFile rather than WriteFile, so that non-Big5 bytes and lone CRs
    // reach the loader as they are.
    QFile f(Path(QStringLiteral("PC20240501.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    QString msg;
    EXPECT_FALSE(ProcPCfile(f.fileName(), &msg));
    EXPECT_TRUE(msg.contains(c.reason)) << msg.toStdString();
    EXPECT_EQ(MenuRows(), before);
  }
  QString msg;
  // A missing file is refused as well, with a message that is not empty.
  EXPECT_FALSE(ProcPCfile(Path(QStringLiteral("missing.txt")), &msg));
  EXPECT_FALSE(msg.isEmpty());
  EXPECT_EQ(MenuRows(), before);
}

TEST_P(PCFileLoaderTest, DatabaseErrorOnALateLineLeavesTheMenuAsItWas) {
  RefuseItem(QStringLiteral("壞品項"));
  const QStringList before = MenuRows();
  const QString path = WriteFile(
      QStringLiteral("PC20240501.txt"),
      {PCHeader(), Line("1", "0", "'陽春麵'"), Line("1", "1", "'牛肉麵'", "999"),
       Line("3", "1", "'商業午餐'", "160", "'S1'"), Line("2", "5", "'壞品項'")});
  QString msg;
  EXPECT_FALSE(ProcPCfile(path, &msg));
  // The message names the failing line and states that nothing was loaded.
  EXPECT_TRUE(msg.contains(QStringLiteral("Line:5"))) << msg.toStdString();
  EXPECT_TRUE(msg.contains(QStringLiteral("檔案內容均未載入"))) << msg.toStdString();
  EXPECT_EQ(MenuRows(), before);
  // The rows telling about the load stay, the failing line included.
  const QStringList log = LoadLog();
  EXPECT_TRUE(log.contains(QStringLiteral("變價檔資料無法新增, Line:5"))) << log.join('\n').toStdString();
  // The failure is also written to the program folder's error log under ProcPCfile.
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("ProcPCfile")));
  // The failure text ends with the file name, CR LF and the nothing-loaded note.
  EXPECT_TRUE(PCLoadFailureText(path).endsWith(QStringLiteral("變價檔名: ") + path +
                                               QStringLiteral("\r\n檔案內容均未載入")));
}

// The category check failing is a failure of the load, not a category that does not exist:
// nothing is applied and no line is reported as skipped.
TEST_P(PCFileLoaderTest, AFailedCategoryCheckIsAFailureNotASkippedLine) {
  const QStringList before = MenuRows();
  const QString path = WriteFile(QStringLiteral("PC20240501.txt"), {PCHeader(), Line("1", "1", "'牛肉麵'", "1")});
  // Renaming MenuType makes the category lookup fail as a query error rather than find no
  // category. The table is renamed back right after the load so that MenuRows can read it.
  db->exec(QStringLiteral("ALTER TABLE MenuType RENAME TO MenuType_away"));
  const PriceFileLoad load = LoadPCFile(path);
  db->exec(QStringLiteral("ALTER TABLE MenuType_away RENAME TO MenuType"));
  EXPECT_FALSE(load.loaded);
  EXPECT_TRUE(load.skipped.isEmpty()) << load.skipped.join('\n').toStdString();
  EXPECT_TRUE(load.failure.startsWith(QStringLiteral("變價檔載入失敗, Line:2, 檔案內容均未載入: ")))
      << load.failure.toStdString();
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("ProcPCfile")));
  EXPECT_EQ(MenuRows(), before);
}

// Each test runs once for each backend in BothBackends, and its name comes from BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, PCFileLoaderTest, BothBackends, BackendParamName);
