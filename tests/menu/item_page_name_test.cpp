// Renaming an item: the checks on the new name and what follows the item's name.
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

class ItemPageNameTest : public ItemPageTest {};

TEST_P(ItemPageNameTest, NamesWithLineBreaksAreRefusedInTheConfirmationWindow) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "陽春麵");
  // The row's stored values are kept to prove that no refused attempt writes anything.
  const QStringList before = StoredRow(fg1->textMatrix(r, 0));
  // A CRLF, a bare LF and a trailing CR are each refused.
  for (const QString& name : {QStringLiteral("陽春\r\n麵"), QStringLiteral("陽春\n麵"),
                              QStringLiteral("陽春麵\r")}) {
    prompts->asked.clear();
    EXPECT_FALSE(Type(fg1, r, 3, name));
    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& q = prompts->asked.front();
    EXPECT_EQ(q.kind, PromptKind::Sure);
    EXPECT_EQ(q.text, "品項名稱內有跳行碼. 請檢查");
    // The confirmation has no title and no cancel button, and the cell keeps the old name.
    EXPECT_EQ(q.title, "");
    EXPECT_FALSE(q.askCancel);
    EXPECT_EQ(fg1->textMatrix(r, 3), "陽春麵");
  }
  EXPECT_EQ(StoredRow(fg1->textMatrix(r, 0)), before);
  EXPECT_TRUE(Trail().isEmpty());
}

TEST_P(ItemPageNameTest, NameTakenInTheCategoryIsRefusedButAcceptedElsewhere) {
  // The doubled quote stores 阿'嬤麵, so one case checks the duplicate lookup with an apostrophe in
  // the name.
  db->exec("Update MenuItem Set ItemName = '阿''嬤麵' Where ItemName = '炸醬麵'");
  struct Case {
    QString typeNo, item, typed;
    bool accepted;
  };
  // Spaces around the typed name are trimmed before the check, so " 牛肉麵 " collides. Names need to
  // be unique only within a category, so another category's name is accepted.
  const Case cases[] = {
      {"1", "陽春麵", "牛肉麵", false},
      {"1", "陽春麵", " 牛肉麵 ", false},
      {"1", "陽春麵", "阿'嬤麵", false},
      {"1", "陽春麵", "紅茶", true},      // an item of category 2
      {"2", "奶茶", "牛肉麵", true},      // an item of category 1
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.toStdString());
    prompts->asked.clear();
    auto w = OpenItems(k.typeNo);
    FlexGrid* fg1 = Grid(*w);
    const int r = RowOf(fg1, k.item);
    const QStringList before = StoredRow(fg1->textMatrix(r, 0));
    EXPECT_EQ(Type(fg1, r, 3, k.typed), k.accepted);
    if (k.accepted) {
      EXPECT_EQ(fg1->textMatrix(r, 3), k.typed.trimmed());
      EXPECT_EQ(Stored(k.typeNo, k.typed.trimmed(), "Count(*)"), "1");
      EXPECT_TRUE(Asked(PromptKind::MessageBox).isEmpty());
      // An accepted rename is undone through its RNo, so the next case finds the original item.
      db->exec("Update MenuItem Set ItemName = '" + k.item + "' Where RNo = " + before[0]);
    } else {
      EXPECT_EQ(Asked(PromptKind::MessageBox), QStringList{"同類別內不能有相同名稱的項目, 請再試一次"});
      EXPECT_EQ(prompts->asked.back().icon, MsgIcon::Warning);
      EXPECT_EQ(fg1->textMatrix(r, 3), k.item);
      // A refused name leaves both the cell and every stored column unchanged.
      EXPECT_EQ(StoredRow(before[0]), before);
    }
  }
}

TEST_P(ItemPageNameTest, RenamedSetItemTakesItsSideItemsAlong) {
  auto w = OpenItems("3");
  FlexGrid* fg1 = Grid(*w);
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "商業午餐"), 3, "商業午餐B"));
  // The category 10001 items whose Remark holds the set item's name follow the rename, as does the
  // MenuSS Remark. One trail entry records the old and new names.
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where TypeNo = 10001 And Remark = '商業午餐B'"), 2);
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where Remark = '商業午餐'"), 0);
  EXPECT_EQ(db->scalar("Select Remark From MenuSS Where TypeNo = 10001"), "商業午餐B");
  EXPECT_EQ(Trail(), QStringList{"修改品項名稱:商業午餐->商業午餐B"});
}

TEST_P(ItemPageNameTest, RenamedItemWithAutomaticNotesTakesNotesOverridesAndMaterials) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "牛肉麵"), 3, "紅燒牛肉麵"));
  // The automatic note, the A01 and A02 overrides and both material rows move to the new name, and
  // nothing stays under the old one.
  EXPECT_EQ(db->scalar("Select ItemNote From MenuNote Where TypeNo = 1001 And Remark = '紅燒牛肉麵'"), "附酸菜");
  EXPECT_EQ(StoreValues("1", "紅燒牛肉麵", "StoreID"), QStringList({"A01", "A02"}));
  EXPECT_EQ(StoreValues("1", "牛肉麵", "StoreID"), QStringList());
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '紅燒牛肉麵'"), 2);
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '牛肉麵'"), 0);
  // The side items of 商業午餐 and the notes of other items stay.
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where Remark = '商業午餐'"), 2);
  EXPECT_EQ(db->scalar("Select Remark From MenuNote Where ItemNote = '去冰'"), "紅茶");
}

TEST_P(ItemPageNameTest, AutomaticNotesFollowAControlCodeAN) {
  auto w = OpenItems("2");
  FlexGrid* fg1 = Grid(*w);
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "紅茶"), 3, "冰紅茶"));
  EXPECT_EQ(db->scalar("Select Remark From MenuNote Where ItemNote = '去冰'"), "冰紅茶");
}

TEST_P(ItemPageNameTest, UnchangedNameIsWrittenAgainWithoutTrail) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "牛肉麵");
  ASSERT_TRUE(Type(fg1, r, 3, "牛肉麵"));
  // Retyping the same name still stamps UpdDate, but it writes no trail and leaves the material
  // rows under the name.
  EXPECT_NE(Stored("1", "牛肉麵", "UpdDate"), "");
  EXPECT_EQ(fg1->textMatrix(r, 20), Stored("1", "牛肉麵", "UpdDate"));
  EXPECT_TRUE(Trail().isEmpty());
  EXPECT_EQ(db->count("Select Count(*) From MatUsage Where ItemName = '牛肉麵'"), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageNameTest, BothBackends, BackendParamName);

// PostgreSQL refuses a name longer than the column; the edit is cancelled with a warning.
class ItemPageNamePgTest : public ItemPageTest {};

TEST_P(ItemPageNamePgTest, NameTheDatabaseRefusesIsReported) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "陽春麵");
  // Forty-one copies of one character, enough for PostgreSQL to refuse the value; the failure
  // shows the generic add-failed message.
  const QString tooLong(41, QChar(u'麵'));
  EXPECT_FALSE(Type(fg1, r, 3, tooLong));
  EXPECT_EQ(Asked(PromptKind::MessageBox), QStringList{"新增品項失敗, 請再試一次"});
  EXPECT_EQ(fg1->textMatrix(r, 3), "陽春麵");
  // The store override and the trail stay untouched, so the failed write leaves no partial rename.
  EXPECT_EQ(StoreValues("1", "陽春麵", "StoreID"), QStringList{"A01"});
  EXPECT_TRUE(Trail().isEmpty());
}

// Instantiated for PostgreSQL only, because the refusal depends on that backend.
INSTANTIATE_TEST_SUITE_P(Db, ItemPageNamePgTest, ::testing::Values(Backend::PG), BackendParamName);
