// TC files written from pc_files.sql: whole categories with their items, side items and notes,
// a deleted category, and a file of deleted categories only.
#include "pc_file_fixture.h"
#include "pricechange/tc_file_writer.h"

namespace {

using TCFileWriterTest = PCFileTest;

}  // namespace

TEST_P(TCFileWriterTest, CategoriesWithTheirItemsSideItemsAndNotes) {
  const QString path = Path(TCFileName(QDate(2024, 5, 1)));
  EXPECT_TRUE(path.endsWith(QStringLiteral("/TC20240501.txt")));
  QString error;
  ASSERT_TRUE(WriteTCFile(path, {{QStringLiteral("1"), QStringLiteral("麵食")},
                                 {QStringLiteral("3"), QStringLiteral("套餐")}},
                          &error))
      << error.toStdString();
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
  EXPECT_EQ(Bytes(path), Big5Lines(expected));
}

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

INSTANTIATE_TEST_SUITE_P(Db, TCFileWriterTest, BothBackends, BackendParamName);
