// The keyboard tools of the item grid (Ctrl+C, Ctrl+N, F1) and the quantity keypad.
#include <QFile>

#include "common/app_settings.h"
#include "common/status_line.h"
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

class ItemPageKeysTest : public ItemPageTest {
 protected:
  // An empty array stands for both a file that cannot be opened and an empty file, which is what
  // the no-file case compares against.
  static QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_P(ItemPageKeysTest, CtrlCReplacesTheCopyFileWithTheSelectedRowsInBig5) {
  struct Case {
    QStringList selected;
    QByteArray bytes;  // empty: no file
  };
  const Case cases[] = {
      {{"陽春麵", "牛肉麵"},
       QByteArray("1,\xA4\xFB\xA6\xD7\xC4\xD1,120,150,180,K,-,N01,,\r\n"
                  "2,\xB6\xA7\xAC\x4B\xC4\xD1,60,70,80,K,-,N02,,\r\n")},
      {{}, QByteArray()},
  };
  const QString path = WorkPath("CopyS2Temp.txt");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.selected.join(",").toStdString());
    {
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      // Three stale lines are written first, so each case shows that the copy replaces the file
      // instead of appending to it.
      old.write("9,old,0,0,0,K,-,,,\r\n9,old,0,0,0,K,-,,,\r\n9,old,0,0,0,K,-,,,\r\n");
    }
    auto w = OpenItems("1");
    FlexGrid* fg1 = Grid(*w);
    for (const QString& name : k.selected) fg1->setSelected(RowOf(fg1, name), true);
    Press(fg1, Qt::Key_C, Qt::ControlModifier);
    // With nothing selected the file must not exist afterwards, so the stale file is removed
    // rather than emptied.
    EXPECT_EQ(QFile::exists(path), !k.bytes.isEmpty());
    EXPECT_EQ(ReadBytes(path), k.bytes);
    // The status text is the same whether or not any row was selected.
    EXPECT_EQ(w->elaMsg->text(), "複製附餐ok");
  }
}

TEST_P(ItemPageKeysTest, CtrlCWithATextBig5CannotHoldReportsAndLeavesNoFile) {
  const QString path = WorkPath("CopyS2Temp.txt");
  // An emoji has no Big5 form, so this name cannot be encoded for the copy file.
  db->exec("Update MenuItem Set ItemName = '牛肉麵😀' Where ItemName = '牛肉麵'");
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  fg1->setSelected(RowOf(fg1, "牛肉麵😀"), true);
  Press(fg1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_EQ(ErrorBoxes(), 1);
  // The error box names the fg1_KeyDown handler, and no partial file is left behind.
  EXPECT_TRUE(prompts->lastText().contains("(fg1_KeyDown)"));
  EXPECT_NE(w->elaMsg->text(), "複製附餐ok");
}

TEST_P(ItemPageKeysTest, CtrlNNumbersTheSelectedRowsOnFromTheFirst) {
  struct Case {
    QString firstNo;      // ItemNo of 牛肉麵 before
    QStringList numbers;  // 牛肉麵, 炸醬麵, 停售麵 afterwards
  };
  // In the third case the rows sort by ItemNo as 炸醬麵 3, 牛肉麵 5, 停售麵 905, so numbering starts at 3
  // and the other two get 4 and 5. With 0 the first row keeps 0 while the others still get 2 and
  // 3.
  const Case cases[] = {
      {"1", {"1", "2", "3"}},
      {"0", {"0", "2", "3"}},
      {"5", {"4", "3", "5"}},  // 炸醬麵 (3) is now the first selected row from the top
  };
  const QStringList names = {"牛肉麵", "炸醬麵", "停售麵"};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.firstNo.toStdString());
    // UpdDate is cleared so the comparison on column 20 shows that the write stamped a new date.
    db->exec("Update MenuItem Set ItemNo = " + k.firstNo + ", UpdDate = NULL Where ItemName = '牛肉麵'");
    db->exec("Update MenuItem Set ItemNo = 3, UpdDate = NULL Where ItemName = '炸醬麵'");
    db->exec("Update MenuItem Set ItemNo = 905, UpdDate = NULL Where ItemName = '停售麵'");
    auto w = OpenItems("1");
    FlexGrid* fg1 = Grid(*w);
    for (const QString& name : names) fg1->setSelected(RowOf(fg1, name), true);
    Press(fg1, Qt::Key_N, Qt::ControlModifier);
    for (int i = 0; i < names.size(); ++i) {
      const int r = RowOf(fg1, names[i]);
      EXPECT_EQ(Stored("1", names[i], "ItemNo"), k.numbers[i]) << names[i].toStdString();
      EXPECT_EQ(fg1->textMatrix(r, 2), k.numbers[i]);
      EXPECT_EQ(fg1->textMatrix(r, 20), Stored("1", names[i], "UpdDate"));
    }
    // 陽春麵 is not selected and keeps 2, and the store override rows of 牛肉麵 keep ItemNo 1 whatever
    // number the item gets.
    EXPECT_EQ(Stored("1", "陽春麵", "ItemNo"), "2");
    EXPECT_EQ(StoreValues("1", "牛肉麵", "ItemNo"), QStringList({"1", "1"}));
  }
}

TEST_P(ItemPageKeysTest, F1TogglesTheMarkOfTheCurrentRow) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "陽春麵");
  fg1->setRow(r);
  Press(fg1, Qt::Key_F1);
  EXPECT_TRUE(fg1->isSelected(r));
  Press(fg1, Qt::Key_F1);
  EXPECT_FALSE(fg1->isSelected(r));
}

TEST_P(ItemPageKeysTest, ClickOnTheQuantityOpensTheKeypad) {
  struct Case {
    QString profile;
    bool asked, answered;
    QString typed, stored;
  };
  // Cancelling leaves the quantity empty; under CQB an empty answer stores 0; under CXA no keypad
  // opens at all.
  const Case cases[] = {
      {"", true, true, "8", "8"},
      {"", true, false, "8", ""},
      {"CQB", true, true, "", "0"},
      {"CXA", false, false, "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.profile.toStdString() + (k.answered ? " answered" : " cancelled"));
    // Each case starts with an empty quantity and date, so an empty UpdDate afterwards means
    // nothing was written.
    db->exec("Update MenuItem Set AvailQty = NULL, UpdDate = NULL Where ItemName = '陽春麵'");
    SetProfile(k.profile, "POS1");
    prompts->asked.clear();
    auto w = OpenItems("1");
    FlexGrid* fg1 = Grid(*w);
    const int r = RowOf(fg1, "陽春麵");
    // The answer is queued before the click, which is when the keypad asks.
    if (k.asked) prompts->answer(k.answered, k.typed);
    emit fg1->cellClicked(r, 14);
    ASSERT_EQ(Asked(PromptKind::NumKey).size(), k.asked ? 1 : 0);
    if (k.asked) EXPECT_EQ(prompts->asked.front().title, "輸入當日可售數量");
    EXPECT_EQ(Stored("1", "陽春麵", "AvailQty"), k.stored);
    EXPECT_EQ(fg1->textMatrix(r, 14), k.stored);
    EXPECT_EQ(fg1->textMatrix(r, 20), Stored("1", "陽春麵", "UpdDate"));
    EXPECT_EQ(Stored("1", "陽春麵", "UpdDate").isEmpty(), k.stored.isEmpty());
  }
}

TEST_P(ItemPageKeysTest, ClickOnOtherCellsOpensNothing) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  emit fg1->cellClicked(RowOf(fg1, "陽春麵"), 13);
  // Header row 0 and the -1 position are ignored, just as a column other than 14 is.
  emit fg1->cellClicked(0, 14);
  emit fg1->cellClicked(-1, -1);
  EXPECT_TRUE(prompts->asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageKeysTest, BothBackends, BackendParamName);
