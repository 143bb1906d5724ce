// Copying side items into "CopyS2Temp.txt" and pasting them into another set item, with the
// text added to their names.
#include <QFile>

#include "common/app_settings.h"
#include "common/big5.h"
#include "common/text_file.h"
#include "menu/set_item/set_item_side_copy.h"
#include "set_item_fixture.h"

// Fixture for copying and pasting side items between set items.
class SetItemCopyTest : public SetItemTest {
 protected:
  static QString CopyPath() { return WorkPath("CopyS2Temp.txt"); }
  // Builds the expected file bytes: each line in Big5 followed by CRLF. EXPECT is used because
  // ASSERT needs a void function.
  static QByteArray Big5Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
      QByteArray b;
      EXPECT_TRUE(ToBig5(line, b));
      bytes += b + "\r\n";
    }
    return bytes;
  }
  static QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Every column a paste writes, of one side item of a set item.
  QString PastedRow(const QString& setItem, const QString& name) {
    RecordSet rs = db->conn().query(
        "Select TypeNo, ItemNo, ItemName, Price1, Price2, Price3, KPtype, ItemType, ItemCode, "
        "CtrlFlag, ImgFile, OpenCode, AvailTime From MenuItem Where Remark = '" + setItem +
        "' And ItemName = '" + name + "'");
    QStringList cells;
    if (rs.isOpen() && !rs.eof())
      for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.text(i);
    return cells.join('|');
  }
};

// The old three-line file is replaced, not appended to. Rows are written in grid order (濃湯 first)
// as ItemNo, name, three prices, KPtype, class, ItemCode, CtrlFlag and ImgFile.
TEST_P(SetItemCopyTest, CopyWritesTheSelectedRowsInBig5) {
  db->exec("Update MenuItem Set ItemCode = 'C1', CtrlFlag = 'X', ImgFile = '&H00FF00', "
           "Price3 = 4.5 Where ItemName = '沙拉'");
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  {
    // The block closes the file before the copy writes it.
    QFile old(CopyPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("9,old,0,0,0,K,,,,\r\n9,old,0,0,0,K,,,,\r\n9,old,0,0,0,K,,,,\r\n");
  }
  fg->setSelected(RowOf(fg, "沙拉"), true);
  fg->setSelected(RowOf(fg, "濃湯"), true);
  Page(*w)->cmdCopyS2->click();
  EXPECT_EQ(ReadBytes(CopyPath()),
            Big5Lines({"1,濃湯,0,30,0,K,Q1,,,", "2,沙拉,0,20,4.5,K,Q1,C1,X,&H00FF00"}));
  EXPECT_EQ(w->elaMsg->text(), "複製附餐ok");
  EXPECT_TRUE(w->isEnabled());
}

// Text starting with '>' is added after the name without the '>', so ">(大)" gives "白飯(大)"; other
// text goes before the name, ">" alone adds nothing, and "a>b" goes in front whole.
TEST(SideItemPasteTest, NamesTakeTheTextBeforeOrAfterThem) {
  struct Case {
    QString text, name;
  };
  const Case cases[] = {{">(大)", "白飯(大)"}, {"大", "大白飯"}, {"", "白飯"}, {">", "白飯"},
                        {"a>b", "a>b白飯"}};
  for (const Case& k : cases) EXPECT_EQ(SideItemPaste::PastedName("白飯", k.text), k.name) << k.text.toStdString();
}

// "3號" gives 3 and " 2.5kg" gives 2.5, while "第3", "約10", an empty field and "x" give 0, as do
// missing fields.
TEST(SideItemPasteTest, NumberAndPricesAreTheLeadingNumbersOfTheirFields) {
  struct Case {
    QString line, itemNo, prices;  // prices: Price1|Price2|Price3
  };
  const Case cases[] = {
      {"3,白飯,10,0.5,0,K,Q1,,,", "3", "10|0.5|0"},
      {"3號,白飯,10元,5.5 份, 2.5kg,K,Q1,,,", "3", "10|5.5|2.5"},
      {"第3,白飯,約10,,x,K,Q1,,,", "0", "0|0|0"},
      {"4,白飯", "4", "0|0|0"},  // missing fields
  };
  for (const Case& k : cases) {
    const MenuItemRow item = SideItemPaste::SideItemOfLine(k.line, "10003", "", "兒童餐");
    EXPECT_EQ(item.ItemNo, k.itemNo) << k.line.toStdString();
    EXPECT_EQ(QStringList({item.Price1, item.Price2, item.Price3}).join('|'), k.prices)
        << k.line.toStdString();
  }
}

// Each case clears 兒童餐 and pastes again into category 10003; a cancelled box adds no text but
// still pastes. The line's KPtype "b" and class "12" are kept as written, and OpenCode is set to
// N.
TEST_P(SetItemCopyTest, PasteAddsTheCopiedSideItemsWithTheEnteredText) {
  struct Case {
    bool ok;
    QString text;
    QStringList names;
  };
  const Case cases[] = {
      {true, ">(大)", {"白飯(大)", "湯麵(大)"}},
      {true, "大", {"大白飯", "大湯麵"}},
      {true, "", {"白飯", "湯麵"}},
      {false, "小", {"白飯", "湯麵"}},  // a cancelled box adds nothing to the names
  };
  const QStringList lines = {"1,白飯,10,0,0,K,Q1,R01,X,&H00FF00", "4,湯麵,0,5.5,1,b,12,,,"};
  QString error;
  ASSERT_TRUE(WriteStoreFile(CopyPath(), lines, &error)) << error.toStdString();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text.toStdString());
    db->exec("Delete From MenuItem Where Remark = '兒童餐'");
    auto w = OpenSetItem("3", "兒童餐");
    FlexGrid* fg = Page(*w)->fgSetitems;
    prompts->asked.clear();
    prompts->answer(k.ok, k.text);
    Page(*w)->cmdPasteS2->click();
    ASSERT_EQ(Asked(PromptKind::InputBox),
              QStringList{"請輸入\r\n附加在項目名稱前的文字\r\n(如果第一碼是>, 就附加在項目名稱後)"});
    EXPECT_EQ(SideItems("兒童餐"),
              QStringList({"10003/1/" + k.names[0], "10003/4/" + k.names[1]}));
    EXPECT_EQ(PastedRow("兒童餐", k.names[0]), "10003|1|" + k.names[0] + "|10|0|0|K|Q1|R01|X|&H00FF00|N|");
    EXPECT_EQ(PastedRow("兒童餐", k.names[1]), "10003|4|" + k.names[1] + "|0|5.5|1|b|12||||N|");
    EXPECT_EQ(Column(fg, SetCol::ItemName), k.names);
    EXPECT_EQ(w->elaMsg->text(), "已複製");
    EXPECT_TRUE(w->isEnabled());
  }
  EXPECT_TRUE(QFile::exists(CopyPath()));  // kept for further set items
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemCopyTest, PastedSideItemsOpenTheFirstSideCategoryByApplicationId) {
  QString error;
  ASSERT_TRUE(WriteStoreFile(CopyPath(), {"1,白飯,10,0,0,K,Q1,,,"}, &error));
  db->exec("Delete From MenuItem Where TypeNo > 1101");
  for (const QString& apid : {QStringLiteral("ZRX"), QStringLiteral("ZRQ")}) {
    // Deleting inside the loop lets the second id also start with no side category.
    db->exec("Delete From MenuItem Where TypeNo > 1101");
    App().APID = apid;
    auto w = OpenSetItem("3", "兒童餐");
    prompts->answer(true, "");
    Page(*w)->cmdPasteS2->click();
    EXPECT_EQ(SideItems("兒童餐"), QStringList{(apid == "ZRX" ? "20001" : "10001") + QStringLiteral("/1/白飯")});
  }
}

TEST_P(SetItemCopyTest, ANameWithACommaIsPastedWithItsFieldsShifted) {
  // The comma in the name splits it into two fields in the copy line.
  db->exec("Update MenuItem Set ItemName = '白飯,大' Where ItemName = '沙拉'");
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  fg->setSelected(RowOf(fg, "白飯,大"), true);
  Page(*w)->cmdCopyS2->click();
  // The same window moves to another set item before the paste.
  Enter(*w, "3", "兒童餐");
  prompts->answer(true, "");
  Page(*w)->cmdPasteS2->click();
  // "2,白飯,大,0,20,0,K,Q1,,,": the second half of the name stands in the first price.
  EXPECT_EQ(PastedRow("兒童餐", "白飯"), "10003|2|白飯|0|0|20|0|K|Q1|||N|");
}

TEST_P(SetItemCopyTest, PasteWithoutCopyFileTellsAndWritesNothing) {
  QFile::remove(CopyPath());
  auto w = OpenSetItem("3", "兒童餐");
  Page(*w)->cmdPasteS2->click();
  EXPECT_EQ(w->elaMsg->text(), "請先複製附餐項目");
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_EQ(SideItems("兒童餐"), QStringList());
}

TEST_P(SetItemCopyTest, AFailedWriteEndsThePasteAndKeepsTheRowsBefore) {
  // Only PostgreSQL holds the class column to its two characters.
  if (GetParam() != Backend::PG) GTEST_SKIP() << "SQLite takes any length";
  QString error;
  // The second line's class LONG has more than two characters, so its insert fails: 白飯 stays, 滷蛋
  // is never written, and one error box names the paste handler.
  ASSERT_TRUE(WriteStoreFile(CopyPath(), {"1,白飯,10,0,0,K,Q1,,,", "2,湯麵,0,0,0,K,LONG,,,", "3,滷蛋,0,0,0,K,,,,"},
                             &error));
  auto w = OpenSetItem("3", "兒童餐");
  prompts->answer(true, "");
  Page(*w)->cmdPasteS2->click();
  EXPECT_EQ(SideItems("兒童餐"), QStringList{"10003/1/白飯"});
  EXPECT_EQ(Column(Page(*w)->fgSetitems, SetCol::ItemName), QStringList{"白飯"});
  ASSERT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(prompts->lastText().contains("fmZRX0103_cmdPasteS2_Click"));
  EXPECT_NE(w->elaMsg->text(), "已複製");
  EXPECT_TRUE(w->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Db, SetItemCopyTest, BothBackends, BackendParamName);
