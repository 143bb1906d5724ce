// Loading TC files into the menu of pc_files.sql: replaced and deleted categories, NULL values,
// the files refused before anything changes, and a load that fails half-way.
#include <QFile>

#include "pc_file_fixture.h"
#include "pricechange/tc_file_loader.h"

namespace {

using TCFileLoaderTest = PCFileTest;

// The column line of a category section; the loader matches these names without regard to case, as
// the first test writes them in lower case.
const QString kTypeColumns =
    QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark,CtrlFlag");
// The column line of an item section. Its 17 names decide how many values each item row must hold.
const QString kItemColumns = QStringLiteral(
    "TypeNo,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ImgFile,Remark,ItemCode,"
    "AvailTime,CtrlFlag,AvailQty,Price4,Price5");

}  // namespace

// One file holds one category row, one item row and one side-item row, plus a note. Its TypeNo
// 10001 and a Remark naming 商業午餐 mark the side item.
TEST_P(TCFileLoaderTest, CategoryIsReplacedWithItsItemsSideItemsAndNotes) {
  const QString path = WriteFile(
      QStringLiteral("TC20240501.txt"),
      {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns.toLower(),
       QStringLiteral("3,'新套餐','單點','','',0,'',''"), QStringLiteral("TABLECSV_MENUITEM"),
       kItemColumns, QStringLiteral("3,1,'商業午餐','S1',170,0,0,'K','N','','','S01','','',,0,0"),
       QStringLiteral("10001,1,'豆漿','Q1',0,5,0,'B','N','','商業午餐','','','',0,0,0"),
       QStringLiteral("TABLECSV_MENUNOTE"), QStringLiteral("TypeNo,ListNo,ItemNote,Remark"),
       QStringLiteral("3,1,'不要湯',NULL")});
  QString msg;
  // On success the message counts the categories that changed, one here.
  ASSERT_TRUE(fdMENUITEM_ProcTCfile(path, &msg)) << msg.toStdString();
  EXPECT_EQ(msg, QStringLiteral("異動類別數: 1"));
  EXPECT_EQ(db->scalar(QStringLiteral("select TypeName from MenuType where TypeNo = 3")), "新套餐");
  EXPECT_EQ(Item("3", "商業午餐"), QStringLiteral("3|1|170|"));
  // An empty value between two commas, as in AvailQty here, is stored as NULL, not as 0.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo = 3 and AvailQty is NULL")), 1);
  EXPECT_EQ(db->scalar(QStringLiteral("select ItemName from MenuItem where TypeNo > 10000")), "豆漿");
  // The unquoted word NULL in the note row is also stored as a database NULL.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuNote where TypeNo = 3 and Remark is NULL")), 1);
  // A successful load adds one line to the load log, naming the file.
  EXPECT_EQ(LoadLog(), QStringList{QStringLiteral("處理類別更新檔:") + path});
}

// The deleted mark is matched without regard to case, since both '*delete*' and '*DELETE*' remove
// their categories.
TEST_P(TCFileLoaderTest, DeletedCategoryIsRemovedWithItsItemsNotesAndSideItems) {
  const QString path = WriteFile(QStringLiteral("TC20240501.txt"),
                                 {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns,
                                  QStringLiteral("1,'*delete*','','','',0,'',''"),
                                  QStringLiteral("3,'*DELETE*','','','',0,'',''")});
  QString msg;
  ASSERT_TRUE(fdMENUITEM_ProcTCfile(path, &msg)) << msg.toStdString();
  EXPECT_EQ(msg, QStringLiteral("異動類別數: 2"));
  // Only category 2 is left. The items and notes of categories 1 and 3 are removed, and so are the
  // side items, because no MenuItem row other than category 2's remains.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuType")), 1);
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo <> 2")), 0);
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuNote")), 0);
}

// An item section without that category's row in a category section adds its items to the ones
// already there, so category 2 ends up with two items.
TEST_P(TCFileLoaderTest, ItemsOfACategoryNotInTheFileAreAddedBesideTheOthers) {
  const QString path = WriteFile(
      QStringLiteral("TC20240501.txt"),
      {QStringLiteral("TABLECSV_MENUITEM"), kItemColumns,
       QStringLiteral("2,2,'排骨飯','-',95,0,0,'K','N','','','R02','','',0,0,0")});
  ASSERT_TRUE(fdMENUITEM_ProcTCfile(path));
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo = 2")), 2);
}

// Files refused before anything changes.
TEST_P(TCFileLoaderTest, RefusedFilesChangeNothing) {
  struct Case {
    const char* what;
    QStringList lines;
    QString reason;
  };
  const QString type3 = QStringLiteral("3,'新套餐','單點','','',0,'',''");
  const QList<Case> cases{
      {"unknown column",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, type3, QStringLiteral("TABLECSV_MENUITEM"),
        QStringLiteral("TypeNo,ItemNo,ItemName,Price1 ) ; drop table menuitem; --"),
        QStringLiteral("3,1,'a',1")},
       QStringLiteral("類別更新檔欄位名稱錯誤")},
      {"unknown table",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, type3, QStringLiteral("TABLECSV_xxPARAM"),
        QStringLiteral("ParamID,ParamValue"), QStringLiteral("'a','b'")},
       QStringLiteral("類別更新檔資料表錯誤")},
      {"category rows without TypeNo",
       {QStringLiteral("TABLECSV_MENUTYPE"), QStringLiteral("TypeName,Remark"), QStringLiteral("'x',''")},
       QStringLiteral("類別更新檔欄位名稱錯誤")},
      {"injected value",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, type3,
        QStringLiteral("4,'x','','','',1); drop table menuitem; --,'',''")},
       QStringLiteral("類別更新檔資料格式錯誤, Line:4")},
      {"wrong number of values",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, type3, QStringLiteral("4,'x'")},
       QStringLiteral("類別更新檔資料格式錯誤, Line:4")},
      {"rows before a section", {QStringLiteral("3,'x'")}, QStringLiteral("類別更新檔資料格式錯誤, Line:1")},
      // A category row without its number would replace nothing and add a category no
      // number reaches; an item or note without one belongs to no category.
      {"category row with an empty TypeNo",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, type3, QStringLiteral(",'無編號','','','',0,'',''")},
       QStringLiteral("類別更新檔資料格式錯誤, Line:4: TYPENO 空白")},
      {"item row with an empty TypeNo",
       {QStringLiteral("TABLECSV_MENUITEM"), kItemColumns,
        QStringLiteral(",1,'無類別','-',95,0,0,'K','N','','','','','',0,0,0")},
       QStringLiteral("類別更新檔資料格式錯誤, Line:3: TYPENO 空白")},
      {"note section without TypeNo",
       {QStringLiteral("TABLECSV_MENUNOTE"), QStringLiteral("ListNo,ItemNote"), QStringLiteral("1,'x'")},
       QStringLiteral("類別更新檔欄位名稱錯誤: 缺少 TYPENO, Line:2")},
      // Values that do not fit their columns: refused alike on every database.
      {"name longer than its column",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns,
        QStringLiteral("4,'%1','','','',0,'',''").arg(QString(41, QChar(0x9EB5)))},
       QStringLiteral("類別更新檔資料格式錯誤, Line:3: TYPENAME 超過 40 個字")},
      {"text in a number column",
       {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, QStringLiteral("4,'x','','','','多','',''")},
       QStringLiteral("類別更新檔資料格式錯誤, Line:3: DISCOUNT 不是數字: 多")},
      {"fractional item number",
       {QStringLiteral("TABLECSV_MENUITEM"), kItemColumns,
        QStringLiteral("2,1.5,'半號','-',95,0,0,'K','N','','','','','',0,0,0")},
       QStringLiteral("類別更新檔資料格式錯誤, Line:3: ITEMNO 不是整數: 1.5")},
  };
  // The menu is captured once. After each refused case it must be exactly as it was, so a case
  // that changed something would also break the ones after it.
  const QStringList before = MenuRows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString msg;
    // Every case rewrites the same file name, so each load reads only that case's lines.
    EXPECT_FALSE(fdMENUITEM_ProcTCfile(WriteFile(QStringLiteral("TC20240501.txt"), c.lines), &msg));
    EXPECT_TRUE(msg.contains(c.reason)) << msg.toStdString();
    EXPECT_EQ(MenuRows(), before);
    // A refusal is also written to the load log with the same message.
    EXPECT_TRUE(LoadLog().contains(msg));
  }
  // A file that does not exist is refused, and the menu stays as it was.
  EXPECT_FALSE(fdMENUITEM_ProcTCfile(Path(QStringLiteral("missing.txt"))));
  EXPECT_EQ(MenuRows(), before);
  // Lines ending in CR alone would read as one line: the file is refused, not loaded empty.
  QFile f(Path(QStringLiteral("TC20240502.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The lines are encoded as usual, then every CR LF becomes a lone CR, leaving the file with no
  // LF at all.
  f.write(Big5Lines({QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, QStringLiteral("2,'*DELETE*','','','',0,'',''")})
              .replace("\r\n", "\r"));
  f.close();
  const PriceFileLoad load = LoadTCFile(f.fileName());
  EXPECT_FALSE(load.loaded);
  EXPECT_TRUE(load.failure.contains(QStringLiteral("第 1 行含有單獨的 CR 字元"))) << load.failure.toStdString();
  EXPECT_EQ(MenuRows(), before);
}

// SQL text inside a quoted value is kept as a plain name: category 4 gets that exact text as its
// TypeName.
TEST_P(TCFileLoaderTest, QuotedInjectionIsStoredAsText) {
  const QString path = WriteFile(QStringLiteral("TC20240501.txt"),
                                 {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns,
                                  QStringLiteral("4,'1); drop table menuitem; --','','','',0,'',''")});
  ASSERT_TRUE(fdMENUITEM_ProcTCfile(path));
  EXPECT_EQ(db->scalar(QStringLiteral("select TypeName from MenuType where TypeNo = 4")),
            "1); drop table menuitem; --");
  // The item count is still 7, so no statement other than the category insert ran.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem")), 7);
}

TEST_P(TCFileLoaderTest, DatabaseErrorOnALateLineLeavesTheMenuAsItWas) {
  RefuseItem(QStringLiteral("壞品項"));
  const QStringList before = MenuRows();
  const QString path = WriteFile(
      QStringLiteral("TC20240501.txt"),
      {QStringLiteral("TABLECSV_MENUTYPE"), kTypeColumns, QStringLiteral("1,'*DELETE*','','','',0,'',''"),
       QStringLiteral("2,'新飯類','','','',0,'',''"), QStringLiteral("TABLECSV_MENUITEM"), kItemColumns,
       QStringLiteral("2,1,'好品項','-',95,0,0,'K','N','','','','','',0,0,0"),
       QStringLiteral("2,2,'壞品項','-',95,0,0,'K','N','','','','','',0,0,0")});
  QString msg;
  EXPECT_FALSE(fdMENUITEM_ProcTCfile(path, &msg));
  EXPECT_TRUE(msg.contains(QStringLiteral("Line:8"))) << msg.toStdString();
  EXPECT_TRUE(msg.contains(QStringLiteral("檔案內容均未載入")));
  // The menu equals the snapshot taken before the load, so the earlier changes from the same file
  // were undone too.
  EXPECT_EQ(MenuRows(), before);
  EXPECT_TRUE(LoadLog().contains(msg));
  // The database error also goes to the error log under the loader's routine name.
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("fdMENUITEM_ProcTCfile")));
}

INSTANTIATE_TEST_SUITE_P(Db, TCFileLoaderTest, BothBackends, BackendParamName);
