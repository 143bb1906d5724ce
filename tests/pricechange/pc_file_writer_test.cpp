// PC files written from the batches of pc_files.sql: the exact bytes of the begin and end file,
// the store-only name of a store installation, and a folder that cannot be written.
#include <QDate>
#include <QFileInfo>

#include "common/app_settings.h"
#include "pc_file_fixture.h"
#include "pricechange/pc_file_writer.h"

namespace {

using PCFileWriterTest = PCFileTest;

// The first and last days of the fixture's batch; the file names carry the date as yyyyMMdd, for
// example PC20240501.
const QDate kBegin(2024, 5, 1);
const QDate kEnd(2024, 5, 31);

// The grid rows of the batch 2024/05/01 - 2024/05/31.
QList<PCBatchItem> Batch() {
  // Each row gives item number, item class and name, in that order: 牛肉麵 is item 1 and Joe's 湯 is
  // item 3 of category 1. The stopped-set test sets the first member, ItemNo, to 0.
  return {{QStringLiteral("1"), QStringLiteral("-"), QStringLiteral("牛肉麵")},
          {QStringLiteral("3"), QStringLiteral("-"), QStringLiteral("Joe's 湯")},
          {QStringLiteral("1"), QStringLiteral("S1"), QStringLiteral("商業午餐")}};
}

// The set's two content lines in category 10001, whose Remark names the set; both files expect
// them after the set's own line.
const QStringList kSideItems{
    QStringLiteral("10001,1,'紅茶','Q1',0,10,0,'B','N','','商業午餐','','',''"),
    QStringLiteral("10001,2,'沙拉','Q1',0,20,0,'K','N','','商業午餐','','',''")};

}  // namespace

TEST_P(PCFileWriterTest, BeginFileHoldsTheNewPricesOfEveryBatchOfTheDayAndTheSetContents) {
  // The begin file also holds 雞腿飯 from another batch starting that day, although the grid rows
  // list only three items.
  EXPECT_EQ(GenPCFile(files.path(), kBegin, true, Batch()), QStringLiteral("PC20240501.txt"));
  QStringList expected{
      QStringLiteral("TypeNo,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,OpenCode,"
                     "ItemCode, Remark, CtrlFlag, AvailTime, ImgFile"),
      QStringLiteral("1,1,'牛肉麵','-',130,160,190,'K','N','N01','','','',''"),
      QStringLiteral("1,3,'Joe''s 湯','-',50,0,0,'K','N','N03','','','',''"),
      QStringLiteral("2,1,'雞腿飯','-',110.5,0,0,'K','N','R01','','','',''"),
      QStringLiteral("3,1,'商業午餐','S1',160,190,0,'K','N','S01','','','',''")};
  expected << kSideItems;
  // The comparison is on bytes, so the Big5 encoding, the CR LF endings and the final terminator
  // all count.
  EXPECT_EQ(Bytes(Path(QStringLiteral("PC20240501.txt"))), Big5Lines(expected));
}

TEST_P(PCFileWriterTest, EndFileBringsBackTheOldPricesOfTheBatchesEndingThatDay) {
  // The end file holds the old prices, for example 120/150/180 for 牛肉麵 against 130/160/190 at the
  // start. It leaves out 雞腿飯, whose batch does not end that day.
  EXPECT_EQ(GenPCFile(files.path(), kEnd, false, Batch()), QStringLiteral("PC20240531.txt"));
  QStringList expected{PCHeader(),
                       QStringLiteral("1,1,'牛肉麵','-',120,150,180,'K','N','N01','','','',''"),
                       QStringLiteral("1,3,'Joe''s 湯','-',45.5,0,0,'K','N','N03','','','',''"),
                       QStringLiteral("3,1,'商業午餐','S1',150,180,0,'K','N','S01','','','',''")};
  expected << kSideItems;
  EXPECT_EQ(Bytes(Path(QStringLiteral("PC20240531.txt"))), Big5Lines(expected));
}

TEST_P(PCFileWriterTest, StoppedSetItemIsWrittenWithoutItsContents) {
  // The stop is made in the PriceChange table and in the grid row alike, so both sources agree.
  db->exec(QStringLiteral("update PriceChange set ItemNo = 0 where ItemName = '商業午餐'"));
  QList<PCBatchItem> batch = Batch();
  batch[2].ItemNo = QStringLiteral("0");
  ASSERT_EQ(GenPCFile(files.path(), kBegin, true, batch), QStringLiteral("PC20240501.txt"));
  const QByteArray bytes = Bytes(Path(QStringLiteral("PC20240501.txt")));
  QByteArray stopped;
  // The set is written with number 0, and its content lines are not written after it.
  ASSERT_TRUE(bytes.contains(Big5Lines({QStringLiteral("3,0,'商業午餐','S1',160,190,0,'K','N','S01','','','',''")})));
  EXPECT_FALSE(bytes.contains(Big5Lines({kSideItems[0]})));
}

TEST_P(PCFileWriterTest, StoreInstallationMayNameTheFileForItsStoreOnly) {
  App().APID = QStringLiteral("QJ");
  App().StoreID = QStringLiteral("A01");
  // The scripted answers are yes for the first call and no for the second, so only the begin file
  // gets the _A01 suffix.
  prompts->yes().no();
  EXPECT_EQ(GenPCFile(files.path(), kBegin, true, Batch()), QStringLiteral("PC20240501_A01.txt"));
  EXPECT_EQ(GenPCFile(files.path(), kEnd, false, Batch()), QStringLiteral("PC20240531.txt"));
  ASSERT_EQ(prompts->asked.size(), 2);
  EXPECT_EQ(prompts->asked[0].text, QStringLiteral("是否只設定給本店使用?\r\nA01"));
  EXPECT_EQ(prompts->asked[0].okCaption, QStringLiteral("是"));
  EXPECT_EQ(prompts->asked[0].cancelCaption, QStringLiteral("否"));
  // The prompt is shown without a title.
  EXPECT_TRUE(prompts->asked[0].title.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("PC20240501_A01.txt"))));
}

TEST_P(PCFileWriterTest, MissingFolderGivesNoFileName) {
  // A folder that does not exist yields an empty name and an error-log entry under the writer's
  // name.
  EXPECT_EQ(GenPCFile(Path(QStringLiteral("missing")), kBegin, true, Batch()), QString());
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("fmZRX0103_GenPCFile")));
}

// A text holding a line break would end the file line inside the value: no file is written,
// and the failure names the line.
TEST_P(PCFileWriterTest, TextWithALineBreakWritesNoFile) {
  struct Case {
    const char* what;
    QString sql;
    QString value;
    QString message;
  };
  // Each case puts a line break in a different source: a PriceChange remark, a PriceChange name,
  // and a field of a set content line in MenuItem. message is the failing file line's number and
  // its text up to the break.
  const QList<Case> cases{
      {"LF in a remark", "update PriceChange set Remark = ? where ItemName = '牛肉麵'", "多\n一行",
       "第 2 行 1,1,'牛肉麵','-',130,160,190,'K','N','N01','多"},
      {"CR in a name", "update PriceChange set ItemName = ? where ItemName = '雞腿飯'", "雞腿\r飯",
       "第 4 行 2,1,'雞腿"},
      {"CR LF in a side item", "update MenuItem set AvailTime = ? where ItemName = '沙拉'", "11\r\n14",
       "第 7 行 10001,2,'沙拉','Q1',0,20,0,'K','N','','商業午餐','','11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The value is bound as a parameter, so the break reaches the column unchanged; at least one
    // row must change.
    ASSERT_GE(db->conn().exec(c.sql, {c.value}), 1);
    EXPECT_EQ(GenPCFile(files.path(), kBegin, true, Batch()), QString());
    // No partial file is left behind.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("PC20240501.txt"))));
    EXPECT_TRUE(dir->readErr().contains(QStringLiteral("資料內有跳行碼, 檔案無法產生, 請先修正資料: ") + c.message))
        << dir->readErr().toStdString();
    // Back to the fixture's values for the next case.
    db->exec(QStringLiteral("update PriceChange set Remark = ''"));
    db->exec(QStringLiteral("update PriceChange set ItemName = '雞腿飯' where TypeNo = 2"));
    db->exec(QStringLiteral("update MenuItem set AvailTime = '' where ItemName = '沙拉'"));
  }
  // With the fixture's values restored, the same call succeeds again, which shows the resets were
  // complete.
  EXPECT_EQ(GenPCFile(files.path(), kBegin, true, Batch()), QStringLiteral("PC20240501.txt"));
}

INSTANTIATE_TEST_SUITE_P(Db, PCFileWriterTest, BothBackends, BackendParamName);
