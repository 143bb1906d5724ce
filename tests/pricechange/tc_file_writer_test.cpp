// TC files written from pc_files.sql: whole categories with their items, side items and notes,
// a deleted category, and a file of deleted categories only.
#include "common/text_file.h"
#include "pc_file_fixture.h"
#include "pricechange/tc_file_writer.h"

namespace {

using TCFileWriterTest = PCFileTest;

}  // namespace

TEST_P(TCFileWriterTest, CategoriesWithTheirItemsSideItemsAndNotes) {
  // The file name is TC followed by the date as yyyyMMdd, placed in the fixture's folder.
  const QString path = Path(TCFileName(QDate(2024, 5, 1)));
  EXPECT_TRUE(path.endsWith(QStringLiteral("/TC20240501.txt")));
  QString error;
  // Each chosen category is given as its number and its name.
  ASSERT_TRUE(WriteTCFile(path, {{QStringLiteral("1"), QStringLiteral("麵食")},
                                 {QStringLiteral("3"), QStringLiteral("套餐")}},
                          &error))
      << error.toStdString();
  // The sections come in a fixed order: categories, then items, then notes. Text values are in
  // single quotes with an inner quote doubled, as in 'Joe''s 湯'. Numbers stay unquoted, as in
  // 45.5. The side items, under TypeNo 10001 with a Remark naming 商業午餐, follow category 3's items.
  // Only category 1 has notes, so only its notes appear.
  const QStringList expected{
      QStringLiteral("TABLECSV_MENUTYPE"),
      Columns(QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark,CtrlFlag")),
      QStringLiteral("1,'麵食','小','中','大',0,'',''"),
      QStringLiteral("3,'套餐','單點','套餐','',0,'',''"),
      QStringLiteral("TABLECSV_MENUITEM"),
      Columns(QStringLiteral("TypeNo,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,OpenCode,"
                             "ImgFile,Remark,ItemCode,AvailTime,CtrlFlag,AvailQty,Price4,Price5")),
      QStringLiteral("1,1,'牛肉麵','-',120,150,180,'K','N','&H0000FF','','N01','','',0,0,0"),
      QStringLiteral("1,2,'陽春麵','-',60,70,80,'K','N','','','N02','','',0,0,0"),
      QStringLiteral("1,3,'Joe''s 湯','-',45.5,0,0,'K','N','','','N03','','',0,0,0"),
      QStringLiteral("3,1,'商業午餐','S1',150,180,0,'K','N','','','S01','','',0,0,0"),
      QStringLiteral("10001,1,'紅茶','Q1',0,10,0,'B','N','','商業午餐','','','',0,0,0"),
      QStringLiteral("10001,2,'沙拉','Q1',0,20,0,'K','N','','商業午餐','','','',0,0,0"),
      QStringLiteral("TABLECSV_MENUNOTE"),
      Columns(QStringLiteral("TypeNo,ListNo,ItemNote,Remark")),
      QStringLiteral("1,1,'少鹽',''"),
      QStringLiteral("1,2,'加辣',''")};
  // The file is compared byte for byte with the expected lines encoded by Big5Lines.
  EXPECT_EQ(Bytes(path), Big5Lines(expected));
}

// The deleted category 2 writes only its category row. It keeps its stored values, such as
// Discount 10 and its Remark, and no items of it appear.
TEST_P(TCFileWriterTest, DeletedCategoryTravelsAsItsCategoryRowOnly) {
  db->exec(QStringLiteral("update MenuType set TypeName = '*delete*' where TypeNo = 2"));
  const QString path = Path(QStringLiteral("TC20240501.txt"));
  ASSERT_TRUE(WriteTCFile(path, {{QStringLiteral("2"), QStringLiteral("*delete*")},
                                 {QStringLiteral("3"), QStringLiteral("套餐")}},
                          nullptr));
  const QStringList expected{
      QStringLiteral("TABLECSV_MENUTYPE"),
      Columns(QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark,CtrlFlag")),
      QStringLiteral("2,'*delete*','','','',10,'&H00FF00',''"),
      QStringLiteral("3,'套餐','單點','套餐','',0,'',''"),
      QStringLiteral("TABLECSV_MENUITEM"),
      Columns(QStringLiteral("TypeNo,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,OpenCode,"
                             "ImgFile,Remark,ItemCode,AvailTime,CtrlFlag,AvailQty,Price4,Price5")),
      QStringLiteral("3,1,'商業午餐','S1',150,180,0,'K','N','','','S01','','',0,0,0"),
      QStringLiteral("10001,1,'紅茶','Q1',0,10,0,'B','N','','商業午餐','','','',0,0,0"),
      QStringLiteral("10001,2,'沙拉','Q1',0,20,0,'K','N','','商業午餐','','','',0,0,0")};
  EXPECT_EQ(Bytes(path), Big5Lines(expected));
}

// When every chosen category is deleted, the file ends after the category section; it has no item
// or note section.
TEST_P(TCFileWriterTest, OnlyDeletedCategoriesGiveTheCategorySectionAlone) {
  db->exec(QStringLiteral("update MenuType set TypeName = '*DELETE*' where TypeNo = 1"));
  const QString path = Path(QStringLiteral("TC20240501.txt"));
  ASSERT_TRUE(WriteTCFile(path, {{QStringLiteral("1"), QStringLiteral("*DELETE*")}}, nullptr));
  const QStringList expected{
      QStringLiteral("TABLECSV_MENUTYPE"),
      Columns(QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark,CtrlFlag")),
      QStringLiteral("1,'*DELETE*','小','中','大',0,'',''")};
  EXPECT_EQ(Bytes(path), Big5Lines(expected));
}

// A text holding a line break would end the file line inside the value: no file is written
// (an existing one stays as it was) and the failure names the line.
TEST_P(TCFileWriterTest, TextWithALineBreakWritesNoFile) {
  struct Case {
    const char* what;
    QString sql, value;
    QList<TCCategory> chosen;
    QString line;  // the line named, up to the break
  };
  const QList<Case> cases{
      {"category name", "update MenuType set TypeName = ? where TypeNo = 1", "麵\n食",
       {{"1", "麵\n食"}}, "第 3 行 1,'麵"},
      {"deleted category's remark", "update MenuType set TypeName = '*DELETE*', Remark = ? where TypeNo = 2",
       "a\rb", {{"2", "*DELETE*"}}, "第 3 行 2,'*DELETE*','','','',10,'a"},
      {"item remark", "update MenuItem set Remark = ? where ItemName = '陽春麵'", "x\r\ny",
       {{"1", "麵食"}}, "第 7 行 1,2,'陽春麵','-',60,70,80,'K','N','','x"},
      {"note", "update MenuNote set ItemNote = ? where ListNo = 2", "加\n辣",
       {{"1", "麵食"}}, "第 12 行 1,2,'加"},
  };
  const QString path = Path(QStringLiteral("TC20240501.txt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A file holding "earlier" is written before each case, so the test can check that a refused
    // write leaves it as it was.
    ASSERT_TRUE(WriteStoreFile(path, {QStringLiteral("earlier")}, nullptr));
    // The value is bound as a parameter, so the line break reaches the stored text as it is.
    ASSERT_GE(db->conn().exec(c.sql, {c.value}), 1);
    QString error;
    EXPECT_FALSE(WriteTCFile(path, c.chosen, &error));
    EXPECT_EQ(error, QStringLiteral("資料內有跳行碼, 檔案無法產生, 請先修正資料: ") + c.line);
    EXPECT_EQ(Bytes(path), Big5Lines({QStringLiteral("earlier")}));
    // Back to the fixture's values for the next case.
    db->exec(QStringLiteral("update MenuType set TypeName = '麵食' where TypeNo = 1"));
    db->exec(QStringLiteral("update MenuType set TypeName = '飯類', Remark = '&H00FF00' where TypeNo = 2"));
    db->exec(QStringLiteral("update MenuItem set Remark = '' where ItemName = '陽春麵'"));
    db->exec(QStringLiteral("update MenuNote set ItemNote = '加辣' where ListNo = 2"));
  }
}

INSTANTIATE_TEST_SUITE_P(Db, TCFileWriterTest, BothBackends, BackendParamName);
