// Adding items to the category shown and deleting the selected items.
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

// Tests the item page's add and delete buttons on both backends. The shared item fixture opens a
// category and gives access to grid columns, stored rows, scripted yes/no prompts and the change
// trail. Adding must number the new item after the visible ones, store the defaults, log the add
// and report the number. Deleting must ask first, remove the side items of set items and the
// automatic notes, and keep everything else.
class ItemPageAddDeleteTest : public ItemPageTest {};

TEST_P(ItemPageAddDeleteTest, AddTakesTheNextVisibleNumber) {
  struct Case {
    QString typeNo, itemNo, name;
  };
  const Case cases[] = {
      {"1", "4", "第4項"},  // item 905 is hidden and does not count
      {"4", "1", "第1項"},  // an empty category
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typeNo.toStdString());
    auto w = OpenItems(k.typeNo);
    FlexGrid* fg1 = Grid(*w);
    // The new row is appended and becomes the current row, so r, the last index, is the row under
    // test.
    const int rows = fg1->rows();
    w->itemPage->cmdAddMenuItem->click();
    ASSERT_EQ(fg1->rows(), rows + 1);
    const int r = fg1->rows() - 1;
    EXPECT_EQ(fg1->row(), r);
    EXPECT_EQ(fg1->textMatrix(r, 2), k.itemNo);
    EXPECT_EQ(fg1->textMatrix(r, 3), k.name);
    QStringList shown;
    // Every cell of the new row is compared with the stored row found by the RNo in column 0.
    for (int c = 0; c < fg1->cols(); ++c) shown << fg1->textMatrix(r, c);
    EXPECT_EQ(shown, StoredRow(fg1->textMatrix(r, 0)));
    // One query joins three stored defaults so that they are checked together.
    EXPECT_EQ(Stored(k.typeNo, k.name, "ItemType || KPtype || OpenCode"), "-KN");
    EXPECT_EQ(Stored(k.typeNo, k.name, "ItemNo"), k.itemNo);
    // The newest log row, by RNo descending, must name the category, the new item number and the
    // name.
    EXPECT_EQ(db->scalar("Select LogMsg From xxAPLOG Order By RNo Desc"),
              "類別:" + k.typeNo + " 項次:" + k.itemNo + ". " + k.name);
    EXPECT_EQ(db->scalar("Select ActionID From xxAPLOG Order By RNo Desc"), "新增");
    EXPECT_EQ(w->elaMsg->text(), "編號:" + k.itemNo);
    EXPECT_TRUE(w->isEnabled());
  }
}

// Leaving and coming back through the note tab keeps category 1 listed, so the add goes to 1 even
// though 2 was chosen.
TEST_P(ItemPageAddDeleteTest, AddGoesToTheCategoryShownAfterAnotherWasChosen) {
  auto w = OpenItems("1");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  ChooseCategory(*w, "2");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabNote), fmZRX0103::TabNote);
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  w->itemPage->cmdAddMenuItem->click();
  EXPECT_EQ(Stored("1", "第4項", "ItemNo"), "4");
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where TypeNo = 2 And ItemName Like '第%'"), 0);
}

TEST_P(ItemPageAddDeleteTest, DeleteAsksFirstAndNoKeepsEverything) {
  auto w = OpenItems("3");
  FlexGrid* fg1 = Grid(*w);
  fg1->setRow(RowOf(fg1, "商業午餐"));
  fg1->setSelected(RowOf(fg1, "商業午餐"), true);
  fg1->setSelected(RowOf(fg1, "陽春麵"), true);
  // Answering no to the only yes/no box must leave both rows stored and shown, with no trail line.
  prompts->no();
  w->itemPage->cmdDelMenuItem->click();
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked.front().kind, PromptKind::YesNo);
  EXPECT_EQ(prompts->asked.front().text, "共選取2個項目\r\n確定要刪除嗎?");
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where TypeNo = 3"), 2);
  EXPECT_EQ(Column(fg1, 3), QStringList({"商業午餐", "陽春麵"}));
  EXPECT_TRUE(Trail().isEmpty());
}

TEST_P(ItemPageAddDeleteTest, DeleteRemovesSideItemsOfSetItemsAndAutomaticNotes) {
  // Moving 牛肉麵 into category 3 as item 3 lets one delete cover both a set item and an item with
  // automatic notes.
  db->exec("Update MenuItem Set TypeNo = 3, ItemNo = 3 Where ItemName = '牛肉麵'");
  auto w = OpenItems("3");
  FlexGrid* fg1 = Grid(*w);
  for (const QString& name : {QStringLiteral("商業午餐"), QStringLiteral("牛肉麵")})
    fg1->setSelected(RowOf(fg1, name), true);
  fg1->setRow(1);
  prompts->yes();
  w->itemPage->cmdDelMenuItem->click();
  EXPECT_EQ(Column(fg1, 3), QStringList{"陽春麵"});
  // Side items whose Remark is the deleted set item, and the automatic notes naming 牛肉麵, are gone.
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where Remark = '商業午餐'"), 0);
  EXPECT_EQ(db->count("Select Count(*) From MenuNote Where TypeNo = 1001 And Remark = '牛肉麵'"), 0);
  // Side items of other set items, other automatic notes, store overrides and materials stay.
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where Remark = '炸醬麵'"), 2);
  EXPECT_EQ(db->count("Select Count(*) From MenuNote Where TypeNo = 1001"), 1);
  EXPECT_EQ(db->count("Select Count(*) From MenuSS Where TypeNo = 10001"), 1);
  EXPECT_EQ(db->count("Select Count(*) From MenuSS Where ItemName = '牛肉麵'"), 2);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '牛肉麵'"), 2);
  // The trail has one line per deleted item in grid order, and the last log entry names the
  // category and item number of 牛肉麵.
  EXPECT_EQ(Trail(), QStringList({"品項刪除 原品名:商業午餐", "品項刪除 原品名:牛肉麵"}));
  EXPECT_EQ(db->scalar("Select LogMsg From xxAPLOG Order By RNo Desc"),
            "類別:3 項次:3. 品項刪除 原品名:牛肉麵");
}

// 炸醬麵 is not a set item, so its two side items, found by Remark, survive its deletion.
TEST_P(ItemPageAddDeleteTest, DeleteKeepsSideItemsOfPlainItems) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "炸醬麵");
  fg1->setRow(r);
  fg1->setSelected(r, true);
  prompts->yes();
  w->itemPage->cmdDelMenuItem->click();
  EXPECT_EQ(Column(fg1, 3), QStringList({"牛肉麵", "陽春麵", "停售麵"}));
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where Remark = '炸醬麵'"), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageAddDeleteTest, BothBackends, BackendParamName);
