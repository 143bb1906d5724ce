// PC and TC files generated from one database and loaded into a second one holding the older
// menu: afterwards both menus hold the same rows.
#include "db/menu_schema.h"
#include "pc_file_fixture.h"
#include "pricechange/pc_file_loader.h"
#include "pricechange/pc_file_writer.h"
#include "pricechange/tc_file_loader.h"
#include "pricechange/tc_file_writer.h"

namespace {

using PCFileRoundTripTest = PCFileTest;

// The rows the two kinds of file carry: categories, items (without AvailQty, Price4 and
// Price5, which PC files do not carry) and notes.
QStringList CarriedRows(Connection& c) {
  QStringList rows;
  for (const QString& sql :
       {QStringLiteral("select TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, Remark "
                       "from MenuType order by TypeNo"),
        QStringLiteral("select TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, "
                       "OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime from MenuItem "
                       "order by TypeNo, ItemNo, ItemName"),
        QStringLiteral("select TypeNo, ListNo, ItemNote, Remark from MenuNote order by TypeNo, ListNo")}) {
    RecordSet rs = c.query(sql);
    EXPECT_TRUE(rs.isOpen());
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.text(i);
      rows << cells.join(QLatin1Char('|'));
    }
  }
  return rows;
}

}  // namespace

TEST_P(PCFileRoundTripTest, SecondDatabaseEndsWithTheMenuOfTheFirst) {
  // The first database: the batch applied, the set's contents changed, category 1 reworked.
  for (const char* sql : {
           "update MenuItem set Price1 = 130, Price2 = 160, Price3 = 190 where ItemName = '牛肉麵'",
           "update MenuItem set Price1 = 50 where ItemName = 'Joe''s 湯'",
           "update MenuItem set Price1 = 110.5 where ItemName = '雞腿飯'",
           "update MenuItem set Price1 = 160, Price2 = 190 where ItemName = '商業午餐'",
           "update MenuItem set ItemName = '奶茶', Price2 = 15 where ItemName = '沙拉'",
           "update MenuType set TypeName = '麵食類', Price3Cap = '特大' where TypeNo = 1",
           "update MenuNote set ItemNote = '不加蔥' where ListNo = 2",
           "INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, "
           "OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime) VALUES (1, 4, '炒麵', '-', 80, "
           "0, 0, 'K', 'N', 'N04', '&H00FFFF', '', 'AN', '11:00-14:00')",
       })
    db->exec(QString::fromUtf8(sql));
  const QList<PCBatchItem> batch{{"1", "-", "牛肉麵"}, {"3", "-", "Joe's 湯"}, {"1", "S1", "商業午餐"}};
  const QString pcName = GenPCFile(files.path(), QDate(2024, 5, 1), true, batch);
  ASSERT_EQ(pcName, QStringLiteral("PC20240501.txt"));
  const QString tcPath = Path(TCFileName(QDate(2024, 5, 1)));
  QString error;
  ASSERT_TRUE(WriteTCFile(tcPath, {{"1", "麵食類"}, {"2", "飯類"}}, &error)) << error.toStdString();
  const QStringList first = CarriedRows(db->conn());

  // The second database holds the older menu.
  db.reset();
  db = std::make_unique<TestDb>(GetParam());
  ASSERT_TRUE(db->ok()) << db->error().toStdString();
  CheckTable(true);
  ASSERT_TRUE(db->runFixture(QStringLiteral("pc_files.sql")));
  ASSERT_NE(CarriedRows(db->conn()), first);

  QString msg;
  ASSERT_TRUE(ProcPCfile(Path(pcName), &msg)) << msg.toStdString();
  EXPECT_EQ(msg, QStringLiteral("異動品項數: 6"));
  ASSERT_TRUE(fdMENUITEM_ProcTCfile(tcPath, &msg)) << msg.toStdString();
  EXPECT_EQ(msg, QStringLiteral("異動類別數: 2"));
  EXPECT_EQ(CarriedRows(db->conn()), first);
}

INSTANTIATE_TEST_SUITE_P(Db, PCFileRoundTripTest, BothBackends, BackendParamName);
