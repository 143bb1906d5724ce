// The tools of the selected rows that change them in place: colour and renumbering; and what
// every selected-row tool does when no row is selected.
#include "db/menu_schema.h"
#include "item_row_tools_fixture.h"

// An empty subclass, so these tests form their own suite, instantiated on both backends at the end
// of the file.
class ItemRowSelectedTest : public ItemRowToolsTest {};

TEST_P(ItemRowSelectedTest, ColourGoesToEverySelectedRow) {
  ShowCategory(QStringLiteral("1"));
  Mark({QStringLiteral("陽春麵"), QStringLiteral("海鮮粥")});
  Choose(QStringLiteral("陽春麵"), 3);
  // Scripts the colour dialog's answer: accepted, with its text and its numeric colour.
  prompts->answer(true, QStringLiteral("&HC0FFFF"), QVariant::fromValue<qlonglong>(0xC0FFFF));
  Click(QStringLiteral("cmdSetColor"));

  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].kind, PromptKind::Colour);
  for (const char* item : {"陽春麵", "海鮮粥"}) {
    SCOPED_TRACE(item);
    const int r = Row(QString::fromUtf8(item));
    // Each marked row stores the text in ImgFile and shows it, with the numeric value as the
    // cell's back colour.
    EXPECT_EQ(Stored(QString::fromUtf8(item), QStringLiteral("ImgFile")), "&HC0FFFF");
    EXPECT_EQ(fg1()->textMatrix(r, 15), "&HC0FFFF");
    EXPECT_EQ(fg1()->cellBackColor(r, 15), 0xC0FFFF);
  }
  EXPECT_EQ(ItemsWritten(), 2);
  // An unmarked row of the same category keeps the fixture's colour.
  EXPECT_EQ(Stored(QStringLiteral("牛肉麵"), QStringLiteral("ImgFile")), "&HFF");
  const QColor button = page->cmdSetColor->palette().color(QPalette::Button);
  // The button takes the chosen colour too; converting its palette colour back gives the same
  // value.
  EXPECT_EQ(FlexGrid::bgrFromColor(button), 0xC0FFFF);
}

TEST_P(ItemRowSelectedTest, CancelledColourClearsTheSelectedRows) {
  ShowCategory(QStringLiteral("1"));
  Mark({QStringLiteral("牛肉麵"), QStringLiteral("炸醬麵")});
  Choose(QStringLiteral("牛肉麵"), 15);
  // Cancelling the dialog still changes the rows: ImgFile is emptied, the cell turns white and
  // UpdDate is stamped.
  prompts->no();
  Click(QStringLiteral("cmdSetColor"));

  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].defaultText, "&HFF");  // the dialog starts from the row's colour
  for (const char* item : {"牛肉麵", "炸醬麵"}) {
    SCOPED_TRACE(item);
    const int r = Row(QString::fromUtf8(item));
    EXPECT_EQ(Stored(QString::fromUtf8(item), QStringLiteral("ImgFile")), "");
    EXPECT_EQ(fg1()->textMatrix(r, 15), "");
    EXPECT_EQ(fg1()->cellBackColor(r, 15), 0xFFFFFF);
    EXPECT_FALSE(Stored(QString::fromUtf8(item), QStringLiteral("UpdDate")).isEmpty());
  }
  EXPECT_EQ(ItemsWritten(), 2);
}

// Renumbering keeps the first marked row's number and counts up by one from it. For example, 紅茶
// and 綠茶 become 4 and 5. A first number of 0 is counted as 1, so the next row becomes 2 while the
// first keeps 0. A hidden row at 912 marked after 小菜 at 12 becomes 13.
TEST_P(ItemRowSelectedTest, SortNumbersTheSelectedRowsOnFromTheFirst) {
  const struct {
    const char* name;
    const char* typeNo;
    QStringList marked;
    QStringList numbers;  // ItemNo of the marked items afterwards, in the same order
  } cases[] = {
      {"gaps closed", "1", {"牛肉麵", "炸醬麵", "滷蛋", "小菜"}, {"1", "2", "3", "4"}},
      {"from a later number", "2", {"紅茶", "綠茶"}, {"4", "5"}},
      {"first number below 1 counts as 1", "2", {"白開水", "綠茶"}, {"0", "2"}},
      {"hidden rows become shown", "1", {"小菜", "停售湯品"}, {"12", "13"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the fixture again, because the previous case's numbers were written.
    RestoreMenu();
    ShowCategory(QString::fromLatin1(c.typeNo));
    Mark(c.marked);
    Click(QStringLiteral("cmdSortSelectedItem"));
    QStringList stored, shown;
    for (const QString& item : c.marked) {
      stored << Stored(item, QStringLiteral("ItemNo"));
      shown << fg1()->textMatrix(Row(item), 2);
    }
    EXPECT_EQ(stored, c.numbers);
    EXPECT_EQ(shown, c.numbers);
    EXPECT_EQ(ItemsWritten(), c.marked.size() - 1);  // the first keeps its number
    // Renumbering asks nothing, so no prompt is recorded.
    EXPECT_TRUE(prompts->asked.isEmpty());
  }
}

// Under CustApp CQB, CJD or CXA the MenuSS row of the same name in category 1 takes the new number
// 2. With an empty CustApp or BLOU it keeps 3.
TEST_P(ItemRowSelectedTest, SortCarriesTheNumbersToTheStoresUnderSomeProfiles) {
  ASSERT_TRUE(AddTable_MenuSS());
  AddField_MenuSS();
  const struct {
    const char* custApp;
    const char* storeItemNo;
  } cases[] = {{"", "3"}, {"CQB", "2"}, {"CJD", "2"}, {"CXA", "2"}, {"BLOU", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.custApp);
    RestoreMenu();
    // Both MenuSS rows are inserted fresh for each case, so every profile starts from the same
    // state.
    db->exec(QStringLiteral("DELETE FROM MenuSS"));
    db->exec(QStringLiteral(
        "INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale) VALUES ('A01', 1, 3, '炸醬麵', '')"));
    db->exec(QStringLiteral(
        "INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale) VALUES ('A01', 2, 3, '炸醬麵', '')"));
    // Set before ShowCategory, which passes it to SetupGrid.
    App().CustApp = QString::fromLatin1(c.custApp);
    ShowCategory(QStringLiteral("1"));
    Mark({QStringLiteral("牛肉麵"), QStringLiteral("炸醬麵")});
    Click(QStringLiteral("cmdSortSelectedItem"));
    EXPECT_EQ(Stored(QStringLiteral("炸醬麵"), QStringLiteral("ItemNo")), "2");
    EXPECT_EQ(db->scalar(QStringLiteral("select ItemNo from MenuSS where TypeNo = 1")),
              QString::fromLatin1(c.storeItemNo));
    // Another category's override of the same name stays.
    EXPECT_EQ(db->scalar(QStringLiteral("select ItemNo from MenuSS where TypeNo = 2")), "3");
  }
}

TEST_P(ItemRowSelectedTest, WithoutASelectedRowTheToolsTellAndWriteNothing) {
  ShowCategory(QStringLiteral("1"));
  Mark({});
  Choose(QStringLiteral("牛肉麵"), 3);  // a current row is not a selection
  for (const char* button : {"cmdSetColor", "cmdSortSelectedItem", "cmdFastAdd"}) {
    SCOPED_TRACE(button);
    // Cleared per button, so each button is checked for exactly one prompt.
    prompts->asked.clear();
    Click(QString::fromLatin1(button));
    ASSERT_EQ(prompts->asked.size(), 1);  // no colour dialog, no pick list
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::SelfClosing);
    EXPECT_EQ(prompts->asked[0].text, "請選擇一個品項");
  }
  EXPECT_EQ(ItemsWritten(), 0);
  // The row count shows that cmdFastAdd added no row, not only that no row was stamped.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem")), 16);
}

INSTANTIATE_TEST_SUITE_P(Db, ItemRowSelectedTest, BothBackends, BackendParamName);
